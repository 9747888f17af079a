"""Coins, stones (gems), the themed key targets and the holes: entrance, exit, its light."""
import math

from style import OUTLINE, THEMES, circle, doc, ellipse, g, gloss, path, poly, rect, shade, shadow, star_points

PACK = "animation/animation.xml"
SHEET = "animation/pickups.plist"
COIN, GEM, HOLE = 40, 44, 64
GEMS = {"blue": "#3fa9f5", "green": "#3ccf6e", "purple": "#b06cf0", "red": "#ff5a6e"}


def sized(size, body):
    return doc(size, size, g(body, f"scale({size / 100:.4f})"))


def sparkle(x, y, r, opacity=1.0):
    return g(poly(star_points(x, y, r, r * 0.28, 4, -90), "#ffffff"), opacity=opacity)


def coin(turn=1.0, shine=None):
    """A gold coin with a star; turn < 1 narrows it as it spins."""
    body = shadow(50, 92, 30 * max(turn, 0.3))
    face = ellipse(50, 50, 40, 40, "#f5b82e", "#a8620e", 5)
    face += ellipse(50, 50, 30, 30, "#ffd447", "#d8901c", 3)
    face += poly(star_points(50, 51, 18, 8), "#f5b82e", "#c47a12", 2.5)
    face += gloss(36, 32, 10, 6, 0.6)
    body += g(face, f"translate(50 0) scale({turn:.3f} 1) translate(-50 0)")
    if shine is not None:
        body += sparkle(*shine, 12)
    return body


def gem(color, phase):
    o = shade(color, 0.45)
    body = shadow(50, 92, 30)
    body += poly([(20, 38), (34, 18), (66, 18), (80, 38), (50, 84)], color, o, 5)
    body += poly([(20, 38), (80, 38), (50, 84)], shade(color, 0.8))
    body += poly([(34, 18), (42, 38), (58, 38), (66, 18)], shade(color, 1.35))
    body += poly([(42, 38), (58, 38), (50, 84)], shade(color, 1.15))
    body += path("M20,38 L80,38 M34,18 L42,38 L50,84 L58,38 L66,18", stroke=o, sw=2.5)
    body += poly([(20, 38), (34, 18), (66, 18), (80, 38), (50, 84)], "none", o, 5)
    spots = [(30, 30), (70, 28), (56, 60), None]
    if spots[phase]:
        body += sparkle(*spots[phase], 11)
    return body


def key_head(theme):
    t = THEMES[theme]
    if theme == "sea":  # scallop shell
        c = "#ff8f80"
        b = path("M50,8 L22,42 Q50,58 78,42 Z", fill=c, stroke=shade(c, 0.5), sw=4)
        for x in (32, 41, 50, 59, 68):
            b += path(f"M50,12 L{x},46", stroke=shade(c, 0.6), sw=2.5)
        return b + gloss(40, 24, 6, 4)
    if theme == "desert":  # sun
        c = "#ffc21a"
        rays = poly(star_points(50, 30, 26, 17, 10), shade(c, 1.1), shade(c, 0.5), 3)
        return rays + circle(50, 30, 15, c, shade(c, 0.5), 3.5) + gloss(45, 24, 5, 3)
    if theme == "forest":  # leaf
        c = "#4cc15a"
        return (path("M50,4 C78,14 78,44 50,54 C22,44 22,14 50,4 Z", fill=c, stroke=shade(c, 0.5), sw=4)
                + path("M50,10 L50,50 M50,24 l-9,-6 M50,34 l9,-6", stroke=shade(c, 0.55), sw=2.5) + gloss(41, 22, 5, 7))
    c = "#8fd0ff"  # snowflake crystal
    b = ""
    for i in range(6):
        a = math.radians(i * 60)
        x, y = 50 + 22 * math.cos(a), 30 + 22 * math.sin(a)
        b += path(f"M50,30 L{x:.1f},{y:.1f}", stroke=shade(c, 0.5), sw=9)
    for i in range(6):
        a = math.radians(i * 60)
        x, y = 50 + 22 * math.cos(a), 30 + 22 * math.sin(a)
        b += path(f"M50,30 L{x:.1f},{y:.1f}", stroke=c, sw=4.5)
    return b + circle(50, 30, 9, "#ffffff", shade(c, 0.5), 3)


def key_target(theme, phase):
    lift = [0, -3, -5, -3][phase]
    gold, o = "#ffcf3f", "#9a5d0c"
    b = shadow(50, 94, 20 - lift)
    k = rect(44, 48, 12, 38, gold, 4, o, 3.5)
    k += rect(54, 66, 14, 8, gold, 2, o, 3) + rect(54, 78, 10, 7, gold, 2, o, 3)
    k += key_head(theme)
    if phase == 2:
        k += sparkle(74, 16, 10)
    return b + g(k, f"translate(0 {lift})")


def hole_ring(inner, spin=0.0, open_=1.0):
    """Round stone rim around a coloured swirl that opens with open_ (0..1)."""
    b = shadow(50, 88, 42, 10)
    b += ellipse(50, 54, 46, 40, "#8e8a9e", "#4d4860", 4)
    b += ellipse(50, 52, 38, 32, shade(inner, 0.5), "#4d4860", 3)
    if open_ > 0:
        sw = ""
        for i in range(3):
            a = spin + i * 120
            sw += path("M50,52 q18,-4 24,10", stroke=shade(inner, 1.4), sw=5, extra=f'transform="rotate({a:.1f} 50 52)"')
        b += g(ellipse(50, 52, 34, 28, inner) + sw + circle(50, 52, 7, "#ffffff", extra='opacity="0.8"'),
               f"translate(50 52) scale({open_:.3f}) translate(-50 -52)")
    for i in range(8):
        a = math.radians(i * 45 + 10)
        b += ellipse(50 + 42 * math.cos(a), 54 + 36 * math.sin(a), 5, 4, "#a9a5b8", "#4d4860", 2)
    return b


def exit_hole(lid=1.0, glow=0.0):
    """Exit: a golden rim whose wooden lid (with a lock) slides away as lid goes 1 -> 0."""
    b = shadow(50, 88, 42, 10)
    b += ellipse(50, 54, 46, 40, "#f2b632", "#9a5d0c", 4)
    b += ellipse(50, 52, 37, 31, "#3a2342", "#9a5d0c", 3)
    if glow > 0:
        b += ellipse(50, 52, 30, 24, "#ffe97a", extra=f'opacity="{glow:.2f}"')
        b += ellipse(50, 52, 16, 12, "#ffffff", extra=f'opacity="{glow:.2f}"')
    if lid > 0:
        dx = (1 - lid) * 60
        lid_svg = ellipse(50 + dx, 52, 36, 30, "#c98a4b", "#6b3f1d", 3.5)
        lid_svg += path(f"M{22 + dx},44 h56 M{20 + dx},58 h60", stroke="#8e5a2c", sw=3)
        lid_svg += rect(42 + dx, 42, 16, 16, "#ffd447", 3, "#9a5d0c", 3) + circle(50 + dx, 48, 3, "#6b3f1d")
        lid_svg += rect(49 + dx, 49, 2.5, 6, "#6b3f1d")
        b += f'<clipPath id="rim"><ellipse cx="50" cy="52" rx="37" ry="31"/></clipPath>'
        b += f'<g clip-path="url(#rim)">{lid_svg}</g>'
    for i in range(8):
        a = math.radians(i * 45 + 10)
        b += circle(50 + 42 * math.cos(a), 54 + 36 * math.sin(a), 3.5, "#fff2b0", "#9a5d0c", 1.5)
    return b


def hole_light():
    rays = ""
    for i in range(12):
        rays += poly([(50, 50), (50 + 50 * math.cos(math.radians(i * 30 - 6)), 50 + 50 * math.sin(math.radians(i * 30 - 6))),
                      (50 + 50 * math.cos(math.radians(i * 30 + 6)), 50 + 50 * math.sin(math.radians(i * 30 + 6)))],
                     "url(#ray)")
    defs = ('<radialGradient id="ray" cx="50" cy="50" r="50" gradientUnits="userSpaceOnUse">'
            '<stop offset="0.2" stop-color="#fff6b0" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#ffd447" stop-opacity="0"/></radialGradient>')
    return doc(112, 112, g(rays, "scale(1.12)"), defs)


def build(reg):
    reg.image("ui/look/coin.png", sized(COIN, coin()))
    frames = []
    for k, (turn, shine) in enumerate([(1.0, (70, 28)), (0.7, None), (0.25, None), (0.7, None)], 1):
        name = f"coin_{k}.png"
        reg.frame(SHEET, name, sized(COIN, coin(turn, shine)))
        frames.append(name)
    reg.anim(PACK, "coin_animation", 0.12, frames)

    for color, c in GEMS.items():
        reg.image(f"ui/look/stone_{color}.png", sized(GEM, gem(c, 3)))
        frames = []
        for k in range(4):
            name = f"stone_{color}_{k + 1}.png"
            reg.frame(SHEET, name, sized(GEM, gem(c, k)))
            frames.append(name)
        reg.anim(PACK, f"stone_{color}_animation", 0.15, frames)

    for theme in THEMES:
        pack = f"animation/{theme}_animation.xml"
        sheet = f"animation/{theme}_items.plist"
        reg.image(f"ui/look/target_{theme}.png", sized(GEM, key_target(theme, 0)))
        frames = []
        for k in range(4):
            name = f"target_{theme}_{k + 1}.png"
            reg.frame(sheet, name, sized(GEM, key_target(theme, k)))
            frames.append(name)
        reg.anim(pack, f"target_{theme}_animation", 0.15, frames)

    # Entrance: the swirl opens, then keeps turning as the still image.
    reg.image("ui/hole_import.png", sized(HOLE, hole_ring("#4fc3f7", 0, 1.0)))
    frames = []
    for k, (spin, op) in enumerate([(0, 0.0), (40, 0.3), (80, 0.6), (120, 0.9), (160, 1.0), (200, 1.0)], 1):
        name = f"hole_import_{k}.png"
        reg.frame(SHEET, name, sized(HOLE, hole_ring("#4fc3f7", spin, op)))
        frames.append(name)
    reg.anim(PACK, "hole_import", 0.08, frames)

    reg.image("ui/hole_export.png", sized(HOLE, exit_hole(1.0, 0.0)))
    reg.image("ui/hole_export_opened.png", sized(HOLE, exit_hole(0.0, 1.0)))
    frames = []
    for k, (lid, glow) in enumerate([(1.0, 0.0), (0.85, 0.2), (0.65, 0.4), (0.45, 0.6), (0.2, 0.8), (0.0, 1.0)], 1):
        name = f"hole_export_{k}.png"
        reg.frame(SHEET, name, sized(HOLE, exit_hole(lid, glow)))
        frames.append(name)
    reg.anim(PACK, "hole_export", 0.08, frames)
    reg.image("ui/hole_light.png", hole_light())
