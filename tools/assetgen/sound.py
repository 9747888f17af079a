"""Renders sound effects (sox) and music (fluidsynth) to OGG Vorbis, skipping unchanged ones.

Music is rendered past its loop length; the tail (release and reverb) is then mixed
back onto the start, so the file loops seamlessly without a click.
"""
import concurrent.futures
import os
import subprocess

from .cache import digest
from .midi import write_midi

RATE = 44100
SOUNDFONT_CANDIDATES = ["/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2"]


def _run(cmd):
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def _effect(recipe, wav, tmp):
    """recipe: {"parts": [[sox effect args], ...], "mix": bool, "post": [effect args]}."""
    parts = []
    for i, args in enumerate(recipe["parts"]):
        part = f"{tmp}.p{i}.wav"
        _run(["sox", "-n", "-r", str(RATE), "-c", "1", "-b", "16", part] + list(args))
        parts.append(part)
    combine = ["-m"] if recipe.get("mix") else []
    if len(parts) == 1:
        combine = []
    _run(["sox"] + combine + parts + [wav] + list(recipe.get("post", [])))
    for p in parts:
        os.remove(p)


def _music(score, wav, tmp):
    font = next((f for f in SOUNDFONT_CANDIDATES if os.path.exists(f)), None)
    if font is None:
        raise RuntimeError("no General MIDI soundfont (install timgm6mb-soundfont)")
    mid = tmp + ".mid"
    write_midi(mid, score["tempo"], score["parts"])
    full = tmp + ".full.wav"
    _run(["fluidsynth", "-ni", "-q", "-g", str(score.get("gain", 0.6)), "-r", str(RATE), "-F", full, font, mid])
    seconds = score["beats"] * 60.0 / score["tempo"]
    samples = int(round(seconds * RATE))
    body, tail, padded = tmp + ".body.wav", tmp + ".tail.wav", tmp + ".tailp.wav"
    _run(["sox", full, body, "trim", "0", f"{samples}s"])
    _run(["sox", full, tail, "trim", f"{samples}s", "fade", "0", "-0", "0.5"])
    _run(["sox", tail, padded, "pad", "0", f"{samples}s", "trim", "0", f"{samples}s"])
    _run(["sox", "-m", "-v", "1", body, "-v", "1", padded, wav, "trim", "0", f"{samples}s", "gain", "-n", "-2"])
    for p in (mid, full, body, tail, padded):
        os.remove(p)


def build_sounds(reg, out_root, cache, work_dir, version):
    os.makedirs(work_dir, exist_ok=True)
    todo = []
    for path, (kind, recipe) in reg.sounds.items():
        out = os.path.join(out_root, path)
        key = digest(version, kind, repr(recipe))
        if not cache.fresh(out, key):
            todo.append((out, key, kind, recipe))

    def run(job):
        out, key, kind, recipe = job
        tmp = os.path.join(work_dir, digest(out))
        wav = tmp + ".wav"
        (_music if kind == "music" else _effect)(recipe, wav, tmp)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        quality = "5" if kind == "music" else "4"
        _run(["oggenc", "-Q", "-q", quality, "-o", out, wav])
        os.remove(wav)
        return out, key

    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for out, key in pool.map(run, todo):
            cache.done(out, key)
    return len(todo)
