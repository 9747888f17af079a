"""The hero and the seven monster kinds: level-size frames and looks, and the big title figures.

Figures are drawn in a 100 x 100 box and scaled to their canvas, so the level figures
(48 px) and the title figures share one drawing.
"""
import math

from style import OUTLINE, circle, doc, ellipse, eyes, g, gloss, path, poly, shade, shadow

FIG = 48  # every level figure's frames and single images share this size
PACK = "animation/animation.xml"
SHEET = "animation/figures.plist"
TITLE_SHEET = "animation/title_figures.plist"


def scaled(size, body):
    return doc(size, size, g(body, f"scale({size / 100:.4f})"))


# ---------------------------------------------------------------- hero
SCARF = "#2f6fe0"  # the hero's own colour: no monster is blue
HERO_LOOKS = {1: ("#ff9a2e", "#52b947"), 2: ("#ffcf3a", "#e8563f"), 3: ("#ff7aa8", "#3aa0e8")}


def hero(body_color="#ff9a2e", leaf="#52b947", squash=0.0, lift=0.0, blink=False, look=(0, 0),
         dizzy=False, tilt=0.0, wave=0.0, mouth="smile"):
    """The orange hero: a round fruit-like buddy with a leaf, big eyes and tiny feet."""
    o = shade(body_color, 0.55)
    cy = 62 - lift
    rx, ry = 31 * (1 + squash * 0.5), 31 * (1 - squash * 0.5)
    out = shadow(50, 93, 26 - lift * 0.3)
    feet = ellipse(38, 90 - lift * 0.6, 9, 5, shade(body_color, 0.7), o, 3) + \
        ellipse(62, 90 - lift * 0.6, 9, 5, shade(body_color, 0.7), o, 3)
    # A white rim round the body and feet and a blue scarf: no monster has either, so the hero
    # reads apart from the orange ghost and the other warm-coloured monsters.
    rim = ellipse(50, cy, rx, ry, "#ffffff", "#ffffff", 13) + \
        ellipse(38, 90 - lift * 0.6, 9, 5, "#ffffff", "#ffffff", 11) + \
        ellipse(62, 90 - lift * 0.6, 9, 5, "#ffffff", "#ffffff", 11)
    body = ellipse(50, cy, rx, ry, body_color, o, 4)
    body += path(f"M{50 - rx * 0.6:.1f},{cy + ry * 0.55:.1f} q{rx * 0.6:.1f},{ry * 0.35:.1f} {rx * 1.2:.1f},0",
                 stroke=shade(body_color, 0.85), sw=3)
    body += gloss(50 - rx * 0.42, cy - ry * 0.45, rx * 0.28, ry * 0.18)
    top = cy - ry
    body += path(f"M50,{top + 2:.1f} q-2,-10 3,-14", stroke=o, sw=4)
    body += path(f"M53,{top - 10:.1f} q12,-10 22,-2 q-8,10 -22,2 z", fill=leaf, stroke=shade(leaf, 0.6), sw=3)
    arm_y = cy + 4
    body += path(f"M{50 - rx + 2:.1f},{arm_y:.1f} q-10,{-4 - wave * 14:.1f} -12,{-10 - wave * 18:.1f}",
                 stroke=o, sw=5)
    body += path(f"M{50 + rx - 2:.1f},{arm_y:.1f} q10,-4 12,-10", stroke=o, sw=5)
    sy = cy + ry * 0.58
    body += path(f"M{50 - rx * 0.9:.1f},{sy - 4:.1f} Q50,{sy + 12:.1f} {50 + rx * 0.9:.1f},{sy - 4:.1f} "
                 f"L{50 + rx * 0.8:.1f},{sy + 5:.1f} Q50,{sy + 20:.1f} {50 - rx * 0.8:.1f},{sy + 5:.1f} Z",
                 fill=SCARF, stroke=shade(SCARF, 0.55), sw=2.5)
    body += poly([(50 + rx * 0.55, sy + 6), (50 + rx * 0.75, sy + 20), (50 + rx * 0.35, sy + 17)],
                 SCARF, shade(SCARF, 0.55), 2.5)
    if dizzy:
        for sx in (-1, 1):
            ex = 50 + sx * 13
            body += path(f"M{ex:.1f},{cy - 6:.1f} m-6,0 a6,6 0 1,1 6,6 a3.5,3.5 0 1,1 -3.5,-3.5", stroke=OUTLINE, sw=2.5)
        body += ellipse(50, cy + 14, 6, 5, "#7a2d1a", OUTLINE, 2)
    else:
        body += eyes(50, cy - 6, 13, 8, look, blink)
        body += ellipse(30, cy + 8, 6, 3.5, "#ff6b6b", extra='opacity="0.55"')
        body += ellipse(70, cy + 8, 6, 3.5, "#ff6b6b", extra='opacity="0.55"')
        if mouth == "open":
            body += path(f"M43,{cy + 10:.1f} q7,10 14,0 z", fill="#7a2d1a", stroke=OUTLINE, sw=2.5)
        else:
            body += path(f"M43,{cy + 10:.1f} q7,7 14,0", stroke=OUTLINE, sw=3)
    return out + g(rim + feet + body, f"rotate({tilt:.1f} 50 {cy:.1f})")


def dizzy_stars(phase):
    out = ""
    for i in range(3):
        a = math.radians(phase * 30 + i * 120)
        x, y = 50 + 30 * math.cos(a), 16 + 7 * math.sin(a)
        out += poly([(x + 6 * math.cos(math.radians(k * 36 - 90)) * (1 if k % 2 == 0 else 0.45),
                      y + 6 * math.sin(math.radians(k * 36 - 90)) * (1 if k % 2 == 0 else 0.45)) for k in range(10)],
                    "#ffd93b", OUTLINE, 1.5)
    return out


# ---------------------------------------------------------------- monsters
# kind key -> (frame base, colour, look id, animation name)
MONSTERS = {
    "red": ("monster_red", "#f0524a", 7),
    "teal": ("monster_teal", "#2fc0b5", 8),
    "purple": ("monster_purple", "#9a63d8", 9),
    "yellow": ("monster_yellow", "#f5c12e", 10),
    "orange": ("monster_orange", "#ff8c3a", 43),
    "pink": ("monster_pink", "#ff7ab8", 44),
    "white": ("monster_white", "#dfefff", 45),
}


def monster(kind, phase, blink=False, big=False):
    """phase 0..3 of a four-frame bob; each kind has its own silhouette."""
    color = MONSTERS[kind][1]
    o = shade(color, 0.5) if kind != "white" else "#5b7aa6"
    bob = [0, -3, -5, -3][phase]
    sq = [0.06, 0, -0.04, 0][phase]
    cy = 58 + bob
    out = shadow(50, 93, 28 + bob * 0.6)
    if kind == "red":  # round horned grump
        b = poly([(28, cy - 22), (22, cy - 44), (40, cy - 30)], "#fff3d6", o, 3)
        b += poly([(72, cy - 22), (78, cy - 44), (60, cy - 30)], "#fff3d6", o, 3)
        b += ellipse(50, cy, 36 * (1 + sq), 32 * (1 - sq), color, o, 4)
        b += gloss(36, cy - 16, 9, 6)
        b += path(f"M30,{cy - 14} l12,5 M70,{cy - 14} l-12,5", stroke=o, sw=4)
        b += eyes(50, cy - 4, 12, 7, (0, 0.3), blink)
        b += path(f"M36,{cy + 14} q14,-8 28,0 z", fill="#7a1f1f", stroke=o, sw=3)
        b += poly([(40, cy + 10), (43, cy + 16), (46, cy + 10)], "#ffffff")
        b += poly([(54, cy + 10), (57, cy + 16), (60, cy + 10)], "#ffffff")
        b += ellipse(34, 90 + bob * 0.3, 8, 5, shade(color, 0.7), o, 3) + ellipse(66, 90 + bob * 0.3, 8, 5, shade(color, 0.7), o, 3)
    elif kind == "teal":  # jelly drop with an antenna
        b = path(f"M50,{cy - 36} C72,{cy - 14} 86,{cy + 4} 82,{cy + 20} Q78,{cy + 34} 50,{cy + 34} "
                 f"Q22,{cy + 34} 18,{cy + 20} C14,{cy + 4} 28,{cy - 14} 50,{cy - 36} Z", fill=color, stroke=o, sw=4)
        b += path(f"M50,{cy - 36} q{[-6, 0, 6, 0][phase]},-6 2,-9", stroke=o, sw=3) + circle(52 + [-6, 0, 6, 0][phase] * 0.6, cy - 46, 4.5, "#ffe66b", o, 2.5)
        b += gloss(36, cy - 6, 7, 10)
        b += eyes(50, cy + 6, 12, 8, (0, 0.2), blink)
        b += path(f"M44,{cy + 22} q6,4 12,0", stroke=o, sw=3)
    elif kind == "purple":  # bat
        flap = [0, 10, 18, 10][phase]
        for sx in (-1, 1):
            b0 = f"M{50 + sx * 18},{cy - 6} Q{50 + sx * 44},{cy - 30 + flap} {50 + sx * 48},{cy - 4 + flap} " \
                 f"Q{50 + sx * 38},{cy - 2 + flap} {50 + sx * 36},{cy + 8 + flap * 0.5} Q{50 + sx * 28},{cy + 2} {50 + sx * 18},{cy + 10} Z"
            out += path(b0, fill=shade(color, 0.75), stroke=o, sw=3.5)
        b = poly([(36, cy - 20), (38, cy - 36), (46, cy - 24)], color, o, 3) + poly([(64, cy - 20), (62, cy - 36), (54, cy - 24)], color, o, 3)
        b += ellipse(50, cy, 24 * (1 + sq), 26 * (1 - sq), color, o, 4)
        b += gloss(41, cy - 12, 6, 5)
        b += eyes(50, cy - 3, 9, 6.5, (0, 0.2), blink)
        b += poly([(44, cy + 10), (46, cy + 15), (48, cy + 10)], "#ffffff", o, 1.2) + poly([(52, cy + 10), (54, cy + 15), (56, cy + 10)], "#ffffff", o, 1.2)
    elif kind == "yellow":  # spiky puffer
        spikes = []
        for i in range(24):
            r = 42 if i % 2 == 0 else 33
            a = math.radians(i * 15 + phase * 4)
            spikes.append((50 + r * math.cos(a) * (1 + sq), cy + r * math.sin(a) * (1 - sq)))
        b = poly(spikes, shade(color, 0.8), o, 3.5)
        b += circle(50, cy, 30, color, o, 3)
        b += gloss(40, cy - 14, 8, 5)
        b += eyes(50, cy - 4, 11, 7, (0, 0.2), blink)
        b += ellipse(50, cy + 13, 6, 4 + [0, 1, 2, 1][phase], "#8a3b12", o, 2.5)
    elif kind == "orange":  # little ghost with a wavy hem
        w = [0, 3, 0, -3][phase]
        b = path(f"M18,{cy + 30} L18,{cy - 6} C18,{cy - 46} 82,{cy - 46} 82,{cy - 6} L82,{cy + 30} "
                 f"q-8,{-8 + w} -16,0 q-8,{8 - w} -16,0 q-8,{-8 + w} -16,0 q-8,{8 - w} -16,0 Z", fill=color, stroke=o, sw=4)
        b += gloss(34, cy - 22, 8, 6)
        b += eyes(50, cy - 8, 12, 8, ([-0.6, 0, 0.6, 0][phase], 0), blink)
        b += ellipse(50, cy + 12, 7, 5, "#7a2d1a", o, 2.5)
        b += ellipse(28, cy + 4, 5, 3, "#ff4d4d", extra='opacity="0.5"') + ellipse(72, cy + 4, 5, 3, "#ff4d4d", extra='opacity="0.5"')
    elif kind == "pink":  # one-eyed cyclops blob on two legs
        b = ellipse(38, 90 + bob * 0.3, 7, 5, shade(color, 0.7), o, 3) + ellipse(62, 90 + bob * 0.3, 7, 5, shade(color, 0.7), o, 3)
        b += path(f"M20,{cy + 22} C14,{cy - 36} 86,{cy - 36} 80,{cy + 22} Q50,{cy + 34} 20,{cy + 22} Z", fill=color, stroke=o, sw=4)
        b += gloss(34, cy - 14, 7, 5)
        if blink:
            b += path(f"M38,{cy - 4} q12,9 24,0", stroke=o, sw=4)
        else:
            b += circle(50, cy - 4, 14, "#ffffff", o, 3) + circle(50, cy - 1, 7, o) + circle(47, cy - 4, 2.5, "#ffffff")
        b += path(f"M40,{cy + 16} q10,6 20,0", stroke=o, sw=3)
        b += path(f"M30,{cy - 24} l-6,-10 M70,{cy - 24} l6,-10", stroke=o, sw=3)
    else:  # white: snow yeti fluffball
        fur = []
        for i in range(20):
            r = 37 if i % 2 == 0 else 32
            a = math.radians(i * 18)
            fur.append((50 + r * math.cos(a) * (1 + sq), cy + r * math.sin(a) * (1 - sq)))
        b = poly(fur, color, o, 3.5)
        b += ellipse(50, cy + 2, 22, 18, "#b9d8f5", o, 2.5)
        b += eyes(50, cy - 2, 9, 6.5, (0, 0.2), blink)
        b += path(f"M42,{cy + 12} q8,6 16,0", stroke=o, sw=3)
        b += poly([(44, cy + 13), (46, cy + 18), (48, cy + 14)], "#ffffff", o, 1.2)
        b += poly([(52, cy + 14), (54, cy + 18), (56, cy + 13)], "#ffffff", o, 1.2)
    return out + b


def build(reg):
    # Hero looks: the level figure uses look id = player level (1 at the start).
    for look, (body, leaf) in HERO_LOOKS.items():
        reg.image(f"ui/look/hero_{look}.png", scaled(FIG, hero(body, leaf)))
        names = []
        for k, (sq, blink) in enumerate([(0.0, False), (0.05, False), (0.0, False), (0.0, True)], 1):
            name = f"hero_{look}_idle_{k}.png"
            reg.frame(SHEET, name, scaled(FIG, hero(body, leaf, squash=sq, blink=blink)))
            names.append(name)
        reg.anim(PACK, f"hero_{look}_animation", 0.18, names)
    # Standing ("role") and dying ("role_die") of the level hero.
    role = []
    for k, (sq, lift, blink, look) in enumerate(
        [(0.0, 0, False, (0, 0)), (0.06, 0, False, (-0.5, 0)), (0.0, 1, False, (0.5, 0)), (0.0, 0, True, (0, 0))], 1
    ):
        name = f"role_stand_{k}.png"
        reg.frame(SHEET, name, scaled(FIG, hero(squash=sq, lift=lift, blink=blink, look=look)))
        role.append(name)
    reg.anim(PACK, "role", 0.2, role)
    die = []
    for k in range(1, 5):
        name = f"role_die_{k}.png"
        reg.frame(SHEET, name, scaled(FIG, hero("#c9a27a", "#8aa37f", dizzy=True, tilt=[-8, 0, 8, 0][k - 1]) + dizzy_stars(k)))
        die.append(name)
    reg.anim(PACK, "role_die", 0.12, die)
    reg.image("ui/role_yun_1.png", scaled(FIG, hero("#c9a27a", "#8aa37f", dizzy=True) + dizzy_stars(0)))

    # Monsters: a four-frame bob per kind; look images are their first frame.
    for kind, (base, _, look) in MONSTERS.items():
        reg.image(f"ui/look/{base}.png", scaled(FIG, monster(kind, 0)))
        names = []
        for k in range(4):
            name = f"{base}_{k + 1}.png"
            reg.frame(SHEET, name, scaled(FIG, monster(kind, k, blink=(k == 3 and kind != "purple"))))
            names.append(name)
        reg.anim(PACK, f"{base}_animation", 0.15, names)

    # Title figures: the same drawings, big.
    reds = []
    for k in range(4):
        name = f"hongguaiwu_1_{k + 1}.png"
        reg.frame(TITLE_SHEET, name, scaled(150, monster("red", [0, 1, 2, 0][k], blink=(k == 3))))
        reds.append(name)
    reg.anim(PACK, "red_monster_animation", 0.15, reds + reds[::-1])
    blues = []
    for k in range(4):
        name = f"lvguaiwu_{k + 1}.png"
        reg.frame(TITLE_SHEET, name, scaled(124, monster("teal", k, blink=(k == 2))))
        blues.append(name)
    reg.anim(PACK, "blue_monster_animation", 0.15, blues + blues[::-1])
    heroes = []
    poses = [dict(), dict(lift=4, wave=0.5), dict(lift=8, wave=1, mouth="open"), dict(lift=4, wave=0.5),
             dict(squash=0.1), dict(blink=True)]
    for k, pose in enumerate(poses, 1):
        name = f"zhujiao_{k}.png"
        reg.frame(TITLE_SHEET, name, scaled(124, hero(**pose)))
        heroes.append(name)
    reg.anim(PACK, "hero_animation", 0.12, heroes)
