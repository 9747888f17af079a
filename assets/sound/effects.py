"""Sound effects as sox recipes: each is a list of parts (sox effect chains on silence),
concatenated, or mixed when "mix" is set, then the "post" chain. Files: sound/NAME.ogg.
"""


def note(dur, wave, freq, gain=-10, fade_out=None, extra=()):
    fade_out = dur * 0.6 if fade_out is None else fade_out
    tone = [wave, f"{freq}"] if freq != "" else [wave]
    return ["synth", f"{dur}", *tone, "fade", "0.004", f"{dur}", f"{fade_out}", "gain", f"{gain}", *extra]


def seq(*notes, post=()):
    return {"parts": list(notes), "post": ["gain", "-n", "-3", *post]}


def mix(*notes, post=()):
    return {"parts": list(notes), "mix": True, "post": ["gain", "-n", "-3", *post]}


SPARKLE = ["pad", "0", "0.3", "reverb", "30", "50", "60"]

EFFECTS = {
    "click_effect1": seq(note(0.05, "sine", "1500-900", fade_out=0.04)),
    "click_effect2": seq(note(0.04, "triangle", 900), note(0.07, "triangle", 1350, fade_out=0.06)),
    "slow_skill_effect": seq(note(0.7, "sine", "900-220", extra=["tremolo", "7", "60"]), post=SPARKLE),
    "stop_skill_effect": mix(note(0.35, "whitenoise", "", gain=-18, fade_out=0.3, extra=["highpass", "3000"]),
                             note(0.5, "sine", 2637, gain=-12), note(0.5, "sine", 3520, gain=-16), post=SPARKLE),
    "hide_skill_effect": seq(note(0.6, "sine", "300-1400", extra=["tremolo", "12", "50"]), post=SPARKLE),
    "hero_appear_effect": seq(note(0.08, "triangle", 523), note(0.08, "triangle", 659), note(0.08, "triangle", 784),
                              note(0.2, "triangle", 1047), post=SPARKLE),
    "export_open_effect": mix(note(0.9, "pluck", 784, gain=-8), note(0.9, "pluck", 988, gain=-9),
                              note(0.9, "pluck", 1175, gain=-9), note(0.9, "pluck", 1568, gain=-12), post=SPARKLE),
    "hero_over_hole_effect": seq(note(0.5, "sine", "400-700", extra=["tremolo", "18", "80"])),
    "hero_into_hole_effect": seq(note(0.45, "triangle", "1200-150"), post=SPARKLE),
    "hit_coin_effect": seq(note(0.07, "square", 988, gain=-18), note(0.25, "square", 1319, gain=-18, fade_out=0.2)),
    "hit_stone_effect": seq(note(0.06, "triangle", 1760), note(0.06, "triangle", 2217), note(0.3, "triangle", 2637),
                            post=SPARKLE),
    "key_effect": seq(note(0.07, "pluck", 1319), note(0.07, "pluck", 1568), note(0.3, "pluck", 2093), post=SPARKLE),
    "hero_die_effect": seq(note(0.18, "square", "494-466", gain=-18), note(0.18, "square", "440-415", gain=-18),
                           note(0.5, "square", "392-300", gain=-18, extra=["tremolo", "8", "40"])),
    "failure_effect": seq(note(0.3, "sawtooth", 392, gain=-20), note(0.3, "sawtooth", 370, gain=-20),
                          note(0.8, "sawtooth", "349-300", gain=-20, extra=["tremolo", "6", "40"]),
                          post=["lowpass", "1800"]),
    "success_effect": seq(note(0.1, "square", 523, gain=-18), note(0.1, "square", 659, gain=-18),
                          note(0.1, "square", 784, gain=-18), note(0.5, "square", 1047, gain=-18), post=SPARKLE),
    "new_record_cup_hit_effect": mix(note(1.0, "pluck", 523), note(1.0, "pluck", 659), note(1.0, "pluck", 784),
                                     note(1.0, "pluck", 1047), note(0.25, "whitenoise", "", gain=-24,
                                                                    extra=["highpass", "5000"]), post=SPARKLE),
    "get_coins_effect": seq(*[note(0.05, "square", f, gain=-20) for f in (1319, 1568, 1319, 1760, 2093)],
                            note(0.2, "square", 2637, gain=-20)),
    "get_stones_effect": seq(*[note(0.06, "sine", f) for f in (2093, 2637, 3136)], note(0.4, "sine", 4186),
                             post=SPARKLE),
    "skill_unuseable_effect": seq(note(0.12, "square", 180, gain=-16), note(0.2, "square", 150, gain=-16),
                                  post=["lowpass", "1200"]),
    "counter_effect": seq(note(0.03, "square", 2000, gain=-22, fade_out=0.02)),
    "star_hit_effect": mix(note(0.6, "sine", 1568, gain=-8), note(0.6, "sine", 2349, gain=-14), post=SPARKLE),
}


def build(reg):
    for name, recipe in EFFECTS.items():
        reg.sound(f"sound/{name}.ogg", "effect", recipe)
