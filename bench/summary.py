#!/usr/bin/env python3
"""Prints the performance table of `make bench`: the medians of the game benchmarks
(Google Benchmark JSON) against their targets, and the peak memory of the ten-level run
(the `/usr/bin/time -v` log, or the run's own peak_rss_kb line)."""
import json
import os
import re
import sys


def medians(path):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    out = {}
    for b in data.get("benchmarks", []):
        if b.get("aggregate_name") != "median" or b.get("error_occurred"):
            continue
        name = b["run_name"].split("/repeats:")[0].split("/iterations:")[0]
        if b["run_name"].startswith("BM_FrameSprites/"):
            name = "BM_FrameSprites/" + b["run_name"].split("/")[1]
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
        out[name] = (b["real_time"] * scale, b)
    return out, data.get("context", {})


def peak_memory_mb(path):
    kb = None
    outcomes = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = re.search(r"Maximum resident set size \(kbytes\): (\d+)", line)
            if m:
                kb = int(m.group(1))
            m = re.match(r"peak_rss_kb (\d+)", line)
            if m and kb is None:
                kb = int(m.group(1))
            if line.startswith("level "):
                outcomes.append(line.strip())
    return (kb / 1024.0 if kb is not None else None), outcomes


def main():
    if len(sys.argv) < 3:
        print("usage: summary.py GAME_BENCH.json TEN_LEVELS.log [LEVELS_BENCH.json VERIFY.log]", file=sys.stderr)
        return 2
    m, ctx = medians(sys.argv[1])
    mem, outcomes = peak_memory_mb(sys.argv[2])

    def ms(name):
        return m[name][0] if name in m else None

    def counter(name, key):
        return m[name][1].get(key) if name in m else None

    rows = []

    def row(what, value, unit, target, ok):
        shown = "n/a" if value is None else (f"{value:.3f}" if value < 10 else f"{value:.1f}")
        verdict = "-" if ok is None else ("holds" if ok else "MISSED")
        rows.append((what, f"{shown} {unit}", target, verdict))

    busiest = counter("BM_FrameLevel", "level")
    level = f" (level {int(busiest)})" if busiest else ""
    logic = ms("BM_PlayLoopLogic")
    row("play-loop logic, one frame" + level, logic, "ms", "<= 0.1 ms", None if logic is None else logic <= 0.1)
    frame = ms("BM_FrameLevel")
    row("whole frame, busiest level" + level, frame, "ms", "<= 4 ms", None if frame is None else frame <= 4)
    row("whole frame, level map", ms("BM_FrameMap"), "ms", "", None)
    row("whole frame, title screen", ms("BM_FrameTitle"), "ms", "", None)
    plain = ms("BM_FrameLevelPlainSdl")
    row("plain SDL2, same sprites" + level, plain, "ms", "", None)
    ratio = frame / plain if frame and plain else None
    row("whole frame / plain SDL2", ratio, "x", "<= 1.3 x", None if ratio is None else ratio <= 1.3)
    largest = counter("BM_BuildLargestLevel", "level")
    build = ms("BM_BuildLargestLevel")
    row("build largest level" + (f" (level {int(largest)})" if largest else ""), build, "ms", "<= 20 ms",
        None if build is None else build <= 20)
    start = ms("BM_StartUp")
    row("start-up to the map's first frame", start, "ms", "<= 500 ms", None if start is None else start <= 500)
    per = {}
    for n in (250, 1000, 4000):
        t = ms(f"BM_FrameSprites/{n}")
        per[n] = t
        row(f"whole frame, {n:,} sprites", t, "ms", "", None)
    linear = None
    if per[1000] and per[4000]:
        # Linear: the cost per added sprite stays put (within 30 %) from 250-1,000 to 1,000-4,000.
        low = (per[1000] - per[250]) / 750.0
        high = (per[4000] - per[1000]) / 3000.0
        linear = high / low if low > 0 else None
        row("cost per added sprite, 1k-4k / 250-1k", linear, "x", "linear (0.7-1.3 x)",
            None if linear is None else 0.7 <= linear <= 1.3)
    row("peak memory, ten levels by replay", mem, "MB", "<= 150 MB", None if mem is None else mem <= 150)
    if len(sys.argv) >= 5:
        lv, _ = medians(sys.argv[3])
        slowest = max(((t, b) for name, (t, b) in lv.items() if name.startswith("BM_VerifyLevel/")),
                      default=None, key=lambda x: x[0])
        if slowest:
            t, b = slowest
            row(f"verify one level, slowest of five (level {int(b.get('level', 0))})", t, "ms", "<= 1000 ms",
                t <= 1000)
        whole = None
        with open(sys.argv[4], encoding="utf-8", errors="replace") as f:
            for line in f:
                found = re.match(r"verify_all_seconds ([0-9.]+)", line)
                if found:
                    whole = float(found.group(1))
        row("verify all sixty levels, in parallel", whole, "s", "<= 60 s", None if whole is None else whole <= 60)

    w = [max(len(r[i]) for r in rows + [("measure", "median", "target", "")]) for i in range(4)]
    print()
    host = ctx.get("host_name", "")
    print(f"Glimmer Dash performance ({ctx.get('num_cpus', '?')} CPUs at {ctx.get('mhz_per_cpu', '?')} MHz, "
          f"load {os.getloadavg()[0]:.1f}, {ctx.get('date', '')}{', ' + host if host else ''})")
    header = ("measure", "median", "target", "")
    print(" | ".join(h.ljust(w[i]) for i, h in enumerate(header)))
    print("-+-".join("-" * w[i] for i in range(4)))
    for r in rows:
        print(" | ".join(c.ljust(w[i]) for i, c in enumerate(r)))
    if outcomes:
        print("ten-level run:")
        for o in outcomes:
            print("  " + o)
    return 0


if __name__ == "__main__":
    sys.exit(main())
