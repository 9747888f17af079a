"""The five music tracks as short scores, rendered with fluidsynth and a General MIDI
soundfont. Each loops: the score is exactly "beats" long and its tail wraps to the start.

Notation: a melody is a string of "PITCH:BEATS" tokens (PITCH like C5, F#4, or "r" for a
rest); chords are given per bar as root names and expanded into bass and comping parts.
"""

NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
DRUMS = 9  # General MIDI percussion channel


def pitch(name):
    base = NOTE[name[0]]
    i = 1
    while i < len(name) and name[i] in "#b":
        base += 1 if name[i] == "#" else -1
        i += 1
    return base + 12 * (int(name[i:]) + 1)


def melody(text, vel=92, start=0.0):
    notes, t = [], start
    for tok in text.split():
        if tok == "|":
            continue
        p, d = tok.split(":")
        d = float(d)
        if p != "r":
            notes.append((t, d * 0.95, pitch(p), vel))
        t += d
    return notes, t


CHORDS = {"": [0, 4, 7], "m": [0, 3, 7], "7": [0, 4, 7, 10], "maj7": [0, 4, 7, 11], "m7": [0, 3, 7, 10],
          "sus": [0, 5, 7]}


def chord(name):
    acc = name[1] if len(name) > 1 and name[1] in "#b" else ""
    quality = name[1 + len(acc):]
    return NOTE[name[0]] + {"#": 1, "b": -1, "": 0}[acc], CHORDS[quality]


def bass(bars, beats_per_bar=4, pattern=(0, 2), octave=2, vel=96):
    out = []
    for b, name in enumerate(bars):
        root, tones = chord(name)
        for k, beat in enumerate(pattern):
            p = 12 * (octave + 1) + root + (tones[2] if k % 2 else 0)
            out.append((b * beats_per_bar + beat, 0.9, p, vel))
    return out


def comp(bars, beats_per_bar=4, hits=(1, 3), octave=4, vel=62, length=0.8):
    out = []
    for b, name in enumerate(bars):
        root, tones = chord(name)
        for beat in hits:
            for t in tones[:3]:
                out.append((b * beats_per_bar + beat, length, 12 * (octave + 1) + root + t, vel))
    return out


def drums(n_bars, kit, beats_per_bar=4):
    """kit: {drum note: [beats within the bar]}."""
    out = []
    for b in range(n_bars):
        for drum, beats in kit.items():
            for beat in beats:
                # Hats and shakers stay soft so they keep time without hissing over the tune.
                out.append((b * beats_per_bar + beat, 0.2, drum, 42 if drum in (42, 70, 82) else 84))
    return out


def track(tempo, bars, lead, lead_prog, bass_prog, comp_prog, kit, bass_pattern=(0, 2), hits=(1, 3),
          counter=None, counter_prog=None):
    mel, length = melody(lead)
    n = len(bars)
    assert abs(length - n * 4) < 1e-6, f"melody is {length} beats, chords {n * 4}"
    parts = [(0, lead_prog, 100, mel), (1, bass_prog, 95, bass(bars, pattern=bass_pattern)),
             (2, comp_prog, 70, comp(bars, hits=hits)), (DRUMS, 0, 64, drums(n, kit))]
    if counter:
        parts.append((3, counter_prog, 70, melody(counter, vel=70)[0]))
    return {"tempo": tempo, "beats": n * 4, "parts": parts, "gain": 0.7}


POP_KIT = {36: [0, 2.5], 38: [1, 3], 42: [0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5]}
SHAKER_KIT = {36: [0, 2], 70: [0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5], 75: [1.5, 3]}
HAND_KIT = {60: [0, 1.5, 2], 61: [1, 3, 3.5], 70: [0.5, 2.5]}
WOOD_KIT = {36: [0, 2], 76: [1, 3], 42: [0.5, 1.5, 2.5, 3.5]}
BELL_KIT = {81: [0, 1, 2, 3], 35: [0, 2]}

SCORES = {
    # Menus and the map: bright marimba tune over a bouncy bass.
    "theme_music": track(
        124, ["C", "Am", "F", "G", "C", "Am", "F", "G", "F", "G", "Em", "Am", "F", "G", "C", "C"],
        "E5:1 G5:1 A5:1 G5:1 | E5:1.5 D5:0.5 C5:2 | A4:1 C5:1 F5:1 E5:1 | D5:3 r:1 "
        "E5:1 G5:1 A5:1 C6:1 | B5:1.5 A5:0.5 G5:2 | A5:1 G5:1 F5:1 A5:1 | G5:3 r:1 "
        "F5:1 A5:1 C6:1 A5:1 | G5:1 B5:1 D6:2 | E5:1 G5:1 B5:1 G5:1 | A5:3 r:1 "
        "F5:1 E5:1 D5:1 C5:1 | D5:1 E5:1 F5:1 D5:1 | C5:2 E5:1 G5:1 | C5:3 r:1",
        12, 33, 0, POP_KIT, counter="C6:16 | A5:16 | F5:16 | E5:8 G5:8", counter_prog=9),
    # Sea: steel drums and vibraphone, relaxed island groove.
    "sea_music": track(
        104, ["F", "Dm", "Bb", "C", "F", "Dm", "Bb", "C7", "Bb", "C", "Am", "Dm", "Bb", "C", "F", "F"],
        "C5:1 F5:1 A5:1.5 G5:0.5 | F5:2 D5:2 | D5:1 F5:1 Bb5:1.5 A5:0.5 | G5:3 r:1 "
        "A5:1 C6:1 A5:1 F5:1 | D5:1 F5:1 A5:2 | Bb5:1 A5:1 G5:1 F5:1 | G5:3 r:1 "
        "F5:1 G5:1 Bb5:2 | E5:1 G5:1 C6:2 | C6:1 A5:1 E5:2 | F5:1 A5:1 D5:2 "
        "D5:1 F5:1 Bb5:1 D6:1 | C6:1 Bb5:1 G5:2 | A5:1 G5:1 F5:2 | F5:3 r:1",
        114, 32, 11, SHAKER_KIT, bass_pattern=(0, 1.5, 2, 3.5), hits=(0.5, 1.5, 2.5, 3.5)),
    # Desert: a plucked oriental line over hand drums.
    "desert_music": track(
        112, ["Dm", "Dm", "C", "Dm", "Dm", "Bb", "C", "A", "Dm", "Gm", "C", "F", "Bb", "C", "A", "Dm"],
        "D5:0.5 E5:0.5 F5:1 E5:0.5 D5:0.5 C#5:1 | D5:2 A4:2 | C5:0.5 D5:0.5 E5:1 G5:1 E5:1 | D5:3 r:1 "
        "F5:0.5 G5:0.5 A5:1 G5:0.5 F5:0.5 E5:1 | F5:1 D5:1 Bb4:2 | C5:1 E5:1 G5:1 Bb5:1 | A5:3 r:1 "
        "A5:1 F5:1 D5:1 F5:1 | G5:1 Bb5:1 D5:2 | E5:1 G5:1 C6:1 G5:1 | A5:2 F5:2 "
        "D5:1 F5:1 Bb5:1 A5:1 | G5:1 E5:1 C5:2 | C#5:1 E5:1 A5:1 G5:1 | F5:0.5 E5:0.5 D5:3",
        104, 45, 46, HAND_KIT, bass_pattern=(0, 2.5), hits=(1, 3)),
    # Forest: flute and nylon guitar, a walking tune.
    "forest_music": track(
        116, ["G", "Em", "C", "D", "G", "Em", "Am", "D", "C", "D", "Bm", "Em", "C", "D", "G", "G"],
        "D5:1 G5:1 B5:1 A5:1 | G5:1.5 E5:0.5 D5:2 | E5:1 G5:1 C6:1 B5:1 | A5:3 r:1 "
        "B5:1 A5:1 G5:1 B5:1 | D6:1.5 B5:0.5 G5:2 | A5:1 C6:1 E5:1 A5:1 | F#5:3 r:1 "
        "E5:1 G5:1 C6:2 | D5:1 F#5:1 A5:2 | B5:1 A5:1 F#5:1 D5:1 | E5:3 r:1 "
        "C6:1 B5:1 A5:1 G5:1 | A5:1 B5:1 C6:1 A5:1 | G5:2 B5:1 D6:1 | G5:3 r:1",
        73, 32, 24, WOOD_KIT, hits=(1, 2, 3), counter="B5:8 | C6:8 | E6:8 | D6:8", counter_prog=71),
    # Snow: music box and celesta over soft strings.
    "snow_music": track(
        96, ["Eb", "Cm", "Ab", "Bb", "Eb", "Cm", "Ab", "Bb", "Ab", "Bb", "Gm", "Cm", "Ab", "Bb", "Eb", "Eb"],
        "G5:1 Bb5:1 Eb6:1 D6:1 | C6:2 G5:2 | Ab5:1 C6:1 Eb6:1 C6:1 | D6:3 r:1 "
        "Eb6:1 D6:1 C6:1 Bb5:1 | G5:1 C6:1 Eb6:2 | C6:1 Ab5:1 F5:1 Ab5:1 | Bb5:3 r:1 "
        "Ab5:1 C6:1 Eb6:2 | Bb5:1 D6:1 F6:2 | G5:1 Bb5:1 D6:2 | C6:2 G5:2 "
        "Ab5:1 Bb5:1 C6:1 Eb6:1 | D6:1 C6:1 Bb5:2 | G5:1 Bb5:1 Eb6:1 D6:1 | Eb6:3 r:1",
        10, 32, 48, BELL_KIT, hits=(0,), counter="Eb5:8 | Ab5:8 | F5:8 | G5:8", counter_prog=8),
}


def build(reg):
    for name, score in SCORES.items():
        reg.sound(f"sound/{name}.ogg", "music", score)
