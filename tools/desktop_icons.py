#!/usr/bin/env python3
"""Draws the desktop icon of the installed game: the hero in a corridor of the sea maze, from the
game's own drawing code in assets/art.

Writes OUT/glimmer-dash.svg (the scalable icon) and OUT/<N>.png for every size given.
"""
import argparse
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "art")
sys.path.insert(0, ART)

from figures import hero  # noqa: E402
from style import OUTLINE, THEMES, circle, doc, g, linear, path, rect, shade, star_points, poly  # noqa: E402

SIDE = 256


def icon_svg():
    sea = THEMES["sea"]
    body = rect(8, 8, 240, 240, "url(#wall)", 44, shade(sea["wall"], 0.6), 6)
    # The maze: a light corridor turning round a wall block, the way a level reads from above.
    body += path("M40,196 V92 q0,-24 24,-24 H216 V124 H96 V196 z", fill=sea["floor"],
                 stroke=shade(sea["floor"], 0.8), sw=4)
    for x, y in ((58, 178), (120, 92), (190, 100)):
        body += circle(x, y, 3, "#ffffff", extra='opacity="0.8"')
    # A coin waiting further along the corridor.
    body += circle(196, 96, 15, "#ffd23a", "#c98a12", 4)
    body += poly(star_points(196, 96, 8, 3.5), "#fff3b0")
    # The hero, large, in the corridor's bend.
    body += g(hero(), "translate(22 74) scale(1.25)")
    return doc(SIDE, SIDE, body, linear("wall", sea["wall_top"], sea["wall"]))


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--out", required=True)
    ap.add_argument("sizes", nargs="*", type=int)
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    svg_path = os.path.join(args.out, "glimmer-dash.svg")
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n' + icon_svg() + "\n")
    for n in args.sizes:
        subprocess.run(["rsvg-convert", "-w", str(n), "-h", str(n), "-o", os.path.join(args.out, f"{n}.png"),
                        svg_path], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
