"""Map decorations per theme: still ones (looks 20-39, some swaying) and the moving ones
(UIMoveAnimationConfig rows 1-4: a fish, a camel, a bird and a penguin).

A mover has four animations: NAME_static (resting at the start, facing its way out),
NAME_come (travelling out), NAME_des_static (resting at the far end, facing back) and
NAME_back (travelling back). Movers that travel sideways face back by flipping in x.
"""
import math

from style import OUTLINE, THEMES, circle, doc, ellipse, g, gloss, path, poly, rect, shade, shadow, star_points

S = 64
MOVERS = {"sea": "fish", "desert": "camel", "forest": "bird", "snow": "penguin"}
VERTICAL = {"bird"}  # flies up and down: no flip on the way back
FIRST_LOOK = {"sea": 20, "desert": 25, "forest": 30, "snow": 35}


def sized(body, w=S, h=S):
    return doc(w, h, g(body, f"scale({w / 100:.4f} {h / 100:.4f})"))


def sway(body, k, amount=4):
    return g(body, f"rotate({[0, amount, 0, -amount][k]} 50 96)")


def still(theme, i, k=0):
    """i: 0..4, the theme's five decorations; k: sway phase."""
    if theme == "sea":
        if i == 0:  # seaweed
            return sway(path("M40,96 q-12,-24 0,-44 q12,-20 0,-44 M58,96 q12,-20 0,-36 q-10,-16 4,-30", stroke="#2f9a5a", sw=9), k, 6)
        if i == 1:  # starfish
            return shadow(50, 88, 26) + poly(star_points(50, 56, 36, 15), "#ff8f6b", "#b04a30", 4) + circle(50, 56, 4, "#ffd0b0")
        if i == 2:  # coral
            return sway(path("M50,96 L50,50 M50,70 L30,40 M50,60 L72,32 M30,40 L24,22 M72,32 L80,16", stroke="#ff6f91", sw=10), k, 3)
        if i == 3:  # shell
            return shadow(50, 88, 24) + path("M50,30 L22,76 Q50,92 78,76 Z", fill="#ffd1dc", stroke="#c26c86", sw=4) + \
                path("M50,34 L36,80 M50,34 L50,84 M50,34 L64,80", stroke="#c26c86", sw=3)
        return g("".join(circle(40 + 14 * math.sin(j + k), 84 - j * 18, 6 + j * 1.5, "#dff6ff", "#7fc8e8", 2.5) for j in range(4)))
    if theme == "desert":
        if i == 0:
            from screens import cactus

            return shadow(50, 94, 24) + g(cactus(50, 94), "")
        if i == 1:  # bones-free rock pile
            return shadow(50, 90, 34) + ellipse(36, 76, 20, 14, "#c9a27a", "#8e6a44", 3) + ellipse(62, 72, 24, 18, "#dab48a", "#8e6a44", 3) + \
                ellipse(50, 56, 14, 10, "#e6c49a", "#8e6a44", 3)
        if i == 2:  # palm
            from screens import palm

            return sway(g(palm(46, 98), ""), k, 3)
        if i == 3:  # pot
            return shadow(50, 92, 22) + path("M34,40 h32 l-4,8 q18,14 10,34 q-6,12 -22,12 h-0 q-16,0 -22,-12 q-8,-20 10,-34 z",
                                             fill="#e08a4a", stroke="#8e4a1c", sw=4) + path("M30,66 h40", stroke="#ffd08a", sw=4)
        return shadow(50, 92, 28) + poly([(14, 92), (50, 30), (86, 92)], "#e6b060", "#a8742e", 4) + poly([(50, 30), (86, 92), (60, 92)], "#c98f44")
    if theme == "forest":
        if i == 0:  # mushroom
            return shadow(50, 92, 22) + rect(42, 56, 16, 36, "#fff3d6", 6, "#b08a5a", 3) + \
                path("M18,60 Q18,22 50,22 Q82,22 82,60 Z", fill="#ff5a5a", stroke="#a82a2a", sw=4) + \
                circle(36, 42, 6, "#ffffff") + circle(58, 34, 5, "#ffffff") + circle(66, 50, 4, "#ffffff")
        if i == 1:  # flower bush
            b = circle(50, 66, 28, "#4cb04c", "#23602a", 3)
            return shadow(50, 92, 30) + sway(b + "".join(circle(50 + 18 * math.cos(a), 62 + 14 * math.sin(a), 5, "#ffd447", "#b0700e", 1.5)
                                                         for a in (0.5, 2, 3.4, 4.8)), k, 3)
        if i == 2:  # stump
            return shadow(50, 92, 28) + rect(28, 56, 44, 34, "#a86e3a", 6, "#5e3a1c", 4) + ellipse(50, 56, 22, 9, "#e6b47a", "#5e3a1c", 3)
        if i == 3:  # tree
            from screens import tree

            return sway(g(tree(50, 98, 1.1), ""), k, 2)
        return sway(path("M50,96 L50,56", stroke="#3f8f33", sw=4) + "".join(
            circle(50 + 8 * math.cos(a), 48 + 8 * math.sin(a), 7, "#b48cff") for a in [j * 1.2566 for j in range(5)]) +
            circle(50, 48, 5, "#ffe15a"), k, 6)
    if i == 0:  # snowman
        return shadow(50, 94, 24) + circle(50, 72, 22, "#ffffff", "#7fa8d8", 3) + circle(50, 40, 16, "#ffffff", "#7fa8d8", 3) + \
            poly([(50, 42), (66, 46), (50, 48)], "#ff8a3d") + circle(44, 36, 2.5, OUTLINE) + circle(56, 36, 2.5, OUTLINE) + \
            rect(36, 20, 28, 8, "#e8563f", 3) + rect(42, 6, 16, 16, "#e8563f", 3)
    if i == 1:
        from screens import pine

        return sway(g(pine(50, 98, 1.1), ""), k, 2)
    if i == 2:  # ice crystal
        return shadow(50, 92, 20) + poly([(50, 14), (66, 50), (50, 92), (34, 50)], "#bfe8ff", "#5fa8d8", 4) + gloss(44, 40, 5, 12, 0.7)
    if i == 3:  # present box
        return shadow(50, 92, 28) + rect(24, 48, 52, 44, "#ff6f91", 6, "#a8334e", 4) + rect(45, 48, 10, 44, "#ffd447") + \
            path("M50,48 q-18,-20 -4,-22 q8,0 4,22 q-4,-22 4,-22 q14,2 -4,22", fill="#ffd447", stroke="#b0700e", sw=2.5)
    return shadow(50, 92, 30) + ellipse(50, 78, 34, 16, "#ffffff", "#b7d3f2", 3) + ellipse(36, 66, 16, 10, "#ffffff", "#b7d3f2", 3)


def mover(kind, k, moving):
    """k: frame 0..3; moving frames bob and flap, still frames breathe."""
    bob = [0, -3, 0, 3][k] if moving else [0, -1, 0, -1][k]
    if kind == "fish":
        tail = [0, 8, 0, -8][k]
        b = poly([(22, 50), (6, 36 + tail), (6, 64 + tail)], "#ffb347", "#b0641a", 3)
        b += ellipse(50, 50 + bob, 30, 20, "#ff9f2e", "#b0641a", 4) + path(f"M44,{32 + bob} q6,-12 16,-4", fill="#ffd08a", stroke="#b0641a", sw=3)
        b += circle(66, 46 + bob, 5, "#ffffff", OUTLINE, 2) + circle(67, 46 + bob, 2.5, OUTLINE) + gloss(48, 42 + bob, 10, 5)
        return b
    if kind == "camel":
        step = [0, 5, 0, -5][k] if moving else 0
        c, o = "#e0a860", "#8e5a2c"
        b = shadow(50, 92, 32)
        for x, d in ((30, step), (42, -step), (62, step), (74, -step)):
            b += path(f"M{x},70 L{x + d},90", stroke=o, sw=7) + path(f"M{x},70 L{x + d},90", stroke=c, sw=3.5)
        b += ellipse(52, 62 + bob, 30, 14, c, o, 4) + path(f"M40,{52 + bob} q6,-16 12,0 q6,-16 12,0", fill=c, stroke=o, sw=4)
        b += path(f"M80,{60 + bob} q8,-14 4,-28", stroke=o, sw=12) + path(f"M80,{60 + bob} q8,-14 4,-28", stroke=c, sw=7)
        b += ellipse(88, 30 + bob, 10, 7, c, o, 3.5) + circle(90, 28 + bob, 2, OUTLINE)
        b += path(f"M22,{60 + bob} q-8,4 -6,14", stroke=o, sw=3)
        return b
    if kind == "bird":
        flap = [1.0, 0.3, -0.6, 0.3][k] if moving else [0.2, 0.1, 0.2, 0.1][k]
        c, o = "#4fb8f0", "#1f5f8a"
        b = ellipse(50, 58, 22, 18, c, o, 4) + ellipse(54, 64, 12, 9, "#dff3ff")
        b += path(f"M40,52 Q22,{40 - 24 * flap:.1f} 12,{46 - 30 * flap:.1f} Q26,{58 - 6 * flap:.1f} 42,62 Z", fill=shade(c, 0.85), stroke=o, sw=3.5)
        b += circle(62, 50, 4, "#ffffff", OUTLINE, 1.5) + circle(63, 50, 2, OUTLINE)
        b += poly([(70, 54), (82, 58), (70, 62)], "#ffb347", "#b0641a", 2) + poly([(28, 60), (16, 56), (18, 68)], shade(c, 0.7), o, 2.5)
        return g(b, f"translate(0 {bob})")
    waddle = [0, 6, 0, -6][k] if moving else 0  # penguin
    b = shadow(50, 92, 22)
    b += g(ellipse(50, 58, 24, 32, "#2a3a5a", OUTLINE, 3) + ellipse(56, 62, 15, 24, "#ffffff") +
           circle(60, 40, 4, "#ffffff") + circle(61, 40, 2, OUTLINE) + poly([(70, 44), (82, 48), (70, 52)], "#ffb347", "#b0641a", 2) +
           ellipse(44, 90, 9, 4, "#ffb347") + ellipse(60, 90, 9, 4, "#ffb347"), f"rotate({waddle} 50 90)")
    return b


def build(reg):
    for theme, first in FIRST_LOOK.items():
        pack = f"animation/{theme}_animation.xml"
        sheet = f"animation/{theme}_decorations.plist"
        for i in range(5):
            look = first + i
            reg.image(f"ui/look/deco_{look}.png", sized(still(theme, i)))
            frames = []
            for k in range(4):
                name = f"deco_{look}_{k + 1}.png"
                reg.frame(sheet, name, sized(still(theme, i, k)))
                frames.append(name)
            reg.anim(pack, f"deco_{look}_animation", 0.25, frames)
        kind = MOVERS[theme]
        still_frames, move_frames = [], []
        for k in range(4):
            reg.frame(sheet, f"{kind}_still_{k + 1}.png", sized(mover(kind, k, False), 48, 48))
            reg.frame(sheet, f"{kind}_move_{k + 1}.png", sized(mover(kind, k, True), 48, 48))
            still_frames.append(f"{kind}_still_{k + 1}.png")
            move_frames.append(f"{kind}_move_{k + 1}.png")
        turn = kind not in VERTICAL
        reg.anim(pack, f"{kind}_static", 0.3, still_frames)
        reg.anim(pack, f"{kind}_come", 0.12, move_frames)
        reg.anim(pack, f"{kind}_des_static", 0.3, still_frames, flip_x=turn)
        reg.anim(pack, f"{kind}_back", 0.12, move_frames, flip_x=turn)
