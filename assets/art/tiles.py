"""The four themes' tilesets (64 px tiles): walkable ground and raised maze walls.

Tile ids per tileset (4 columns x 2 rows): 0-3 ground (walkable, "accessable" = "true"
in the .tsx beside the image), 4-6 walls, 7 the theme's impassable filler (water, dunes,
bushes, snowdrift). The .tsx files and sample maps live in assets/maps.
"""
import math
import random

from style import THEMES, circle, doc, ellipse, g, path, poly, rect, shade

T = 64


def ground(theme, variant, rnd):
    t = THEMES[theme]
    base = t["floor"] if variant % 2 == 0 else t["floor2"]
    b = rect(0, 0, T, T, base)
    b += rect(0.5, 0.5, T - 1, T - 1, "none", 0, shade(base, 0.93), 1)
    dots = {"sea": "#ffffff", "desert": shade(t["floor"], 0.85), "forest": shade(t["floor"], 0.8), "snow": "#ffffff"}[theme]
    for _ in range(3 + variant):
        x, y = rnd.uniform(6, 58), rnd.uniform(6, 58)
        if theme == "forest":
            b += path(f"M{x:.1f},{y:.1f} l-2,-5 M{x:.1f},{y:.1f} l2,-6", stroke=dots, sw=1.8)
        elif theme == "desert":
            b += path(f"M{x - 5:.1f},{y:.1f} q5,-3 10,0", stroke=dots, sw=1.6)
        else:
            b += circle(x, y, rnd.uniform(1.2, 2.6), dots, extra='opacity="0.7"')
    if variant == 2:  # a small flourish so long corridors do not look flat
        flourish = {"sea": circle(20, 44, 5, "#ffd1dc", "#d98ca0", 1.5) + path("M16,44 h8 M20,40 v8", stroke="#d98ca0", sw=1),
                    "desert": ellipse(44, 20, 6, 4, "#cfa76a", "#9c7440", 1.5),
                    "forest": circle(44, 20, 3, "#ffe15a") + circle(40, 18, 2.5, "#ffffff") + circle(48, 18, 2.5, "#ffffff"),
                    "snow": path("M40,20 l8,0 M44,16 l0,8 M41,17 l6,6 M47,17 l-6,6", stroke="#b7d3f2", sw=1.5)}[theme]
        b += flourish
    if variant == 3:  # paved path stones
        for x, y in ((16, 18), (44, 26), (22, 46), (48, 50)):
            b += ellipse(x, y, 9, 6, shade(base, 0.9), shade(base, 0.8), 1.2)
    return b


def wall(theme, variant, rnd):
    t = THEMES[theme]
    side, top = t["wall"], t["wall_top"]
    o = shade(side, 0.55)
    b = rect(0, 0, T, T, shade(side, 0.8))
    b += rect(1, 1, T - 2, T - 2, side, 6, o, 2)
    b += rect(4, 3, T - 8, T - 16, top, 6, shade(top, 0.8), 1.5)
    if theme == "sea":  # coral rock with bubbles
        for _ in range(4):
            b += circle(rnd.uniform(12, 52), rnd.uniform(10, 40), rnd.uniform(2, 4.5), shade(top, 1.35))
        if variant == 5:
            b += path("M20,44 q-6,-14 2,-22 M20,34 q8,-6 10,-14", stroke="#ff7f6b", sw=4)
    elif theme == "desert":  # sandstone bricks
        b += path("M4,18 h56 M4,32 h56 M24,3 v15 M40,18 v14 M20,32 v15", stroke=shade(top, 0.78), sw=2)
        if variant == 5:
            b += circle(46, 40, 3, "#3fae5c")
    elif theme == "forest":  # hedge: leafy bumps
        for i in range(5):
            b += circle(10 + i * 11, 12 + (i % 2) * 4, 8, shade(top, 1.1 - (i % 2) * 0.1), shade(top, 0.75), 1.5)
        b += circle(22, 30, 7, shade(top, 1.05), shade(top, 0.75), 1.5) + circle(42, 30, 7, top, shade(top, 0.75), 1.5)
        if variant == 5:
            b += circle(30, 24, 3, "#ff5a6e") + circle(46, 14, 3, "#ff5a6e")
    else:  # snow: ice block with a shine and a snow cap
        b += path("M12,36 L24,10 M22,38 L34,12", stroke="#ffffff", sw=3, extra='opacity="0.6"')
        b += path("M4,8 q10,-8 20,0 q10,-8 20,0 q10,-8 16,0 v-6 h-56 z", fill="#ffffff")
    if variant == 6:
        b += rect(4, 3, T - 8, 8, "#ffffff", 4, extra='opacity="0.25"')
    return b


def filler(theme, rnd):
    if theme == "sea":
        b = rect(0, 0, T, T, "#3fb3e0")
        for y in (14, 34, 54):
            b += path(f"M4,{y} q7,-6 14,0 q7,6 14,0 q7,-6 14,0 q7,6 14,0", stroke="#8fe0fa", sw=3)
        return b
    if theme == "desert":
        return rect(0, 0, T, T, "#e3a95c") + path("M0,40 q32,-30 64,0 v24 h-64 z", fill="#efbd72") + \
            path("M0,40 q32,-30 64,0", stroke="#c98a44", sw=2)
    if theme == "forest":
        b = rect(0, 0, T, T, "#2f7a33")
        for x, y in ((16, 18), (46, 16), (30, 42), (54, 48), (8, 50)):
            b += circle(x, y, 13, "#3f9a3f", "#23602a", 2)
        return b
    b = rect(0, 0, T, T, "#d6e8f7")
    return b + path("M0,36 q16,-14 32,0 q16,-14 32,0 v28 h-64 z", fill="#ffffff") + path("M0,36 q16,-14 32,0 q16,-14 32,0", stroke="#b7d3f2", sw=2)


def tileset_svg(theme):
    rnd = random.Random(theme)
    tiles = [ground(theme, v, rnd) for v in range(4)] + [wall(theme, v, rnd) for v in range(4, 7)] + [filler(theme, rnd)]
    body = ""
    for i, tile in enumerate(tiles):
        body += g(tile, f"translate({(i % 4) * T} {(i // 4) * T})")
    return doc(4 * T, 2 * T, body)


def build(reg):
    for theme in THEMES:
        reg.image(f"maps/{theme}_tileset.png", tileset_svg(theme))
