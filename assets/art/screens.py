"""Full-screen pictures: the title scene and its clouds and grass, the level map (five
stacked images with the road through every level), the theme clouds, the loading picture
and the share icon.
"""
import math
import random

from figures import hero, monster
from level_positions import BANDS, MAP_H, MAP_IMAGES, MAP_W, absolute_positions
from style import THEMES, circle, ellipse, g, gloss, linear, path, poly, rect, shade, star_points

W, H = 768, 1366


def view(w, h, body, defs="", box=None):
    x, y, bw, bh = box or (0, 0, w, h)
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="{x} {y} {bw} {bh}">{d}{body}</svg>')


def cloud_shape(cx, cy, s, fill="#ffffff", o="#b9d3ee", opacity=1.0):
    puffs = [(-0.9, 0.15, 0.45), (-0.45, -0.2, 0.6), (0.15, -0.35, 0.7), (0.7, -0.05, 0.55), (1.0, 0.25, 0.38)]
    b = ellipse(cx + 0.05 * s, cy + 0.3 * s, 1.25 * s, 0.35 * s, o)
    b += "".join(circle(cx + dx * s, cy + dy * s + 0.06 * s, r * s, o) for dx, dy, r in puffs)
    b += "".join(circle(cx + dx * s, cy + dy * s, r * s, fill) for dx, dy, r in puffs)
    b += ellipse(cx + 0.05 * s, cy + 0.22 * s, 1.22 * s, 0.32 * s, fill)
    b += ellipse(cx - 0.2 * s, cy - 0.45 * s, 0.35 * s, 0.14 * s, "#ffffff", extra='opacity="0.7"')
    return g(b, opacity=opacity)


def flower(x, y, s, color):
    b = path(f"M{x},{y} l0,{8 * s}", stroke="#3f8f33", sw=2 * s)
    b += "".join(circle(x + 5 * s * math.cos(a), y + 5 * s * math.sin(a), 3.6 * s, color)
                 for a in [k * math.pi * 2 / 5 for k in range(5)])
    return b + circle(x, y, 2.6 * s, "#ffe15a")


# ---------------------------------------------------------------- title
def title_back():
    rnd = random.Random(7)
    defs = linear("sky", "#6ccff6", "#d8f4ff") + linear("hill", "#8fe05a", "#4fb83a") + \
        linear("hill2", "#b6ec7a", "#7ccd4e")
    b = rect(0, 0, W, H, "url(#sky)")
    b += circle(640, 140, 70, "#fff3a0", extra='opacity="0.9"') + circle(640, 140, 100, "#fff3a0", extra='opacity="0.3"')
    for x, y, s in ((120, 520, 40), (650, 470, 34)):
        b += cloud_shape(x, y, s, opacity=0.8)
    # far hills and a little castle on the horizon
    b += path("M0,640 Q140,540 300,610 Q460,520 620,600 Q700,560 768,590 L768,1366 L0,1366 Z", fill="#a6dfa0")
    b += rect(600, 520, 70, 70, "#ffd9a0", 6, "#c98a4b", 3) + poly([(592, 524), (635, 478), (678, 524)], "#ff7a6b", "#b0473b", 3)
    b += rect(627, 550, 16, 40, "#c98a4b", 6)
    # the main hill the figures stand on
    b += path("M-20,760 Q180,640 380,700 Q560,600 790,690 L790,1366 L-20,1366 Z", fill="url(#hill)", stroke="#3f9a32", sw=5)
    b += path("M420,660 Q515,600 610,650 L610,700 L420,700 Z", fill="url(#hill2)")
    b += path("M-20,900 Q200,840 400,900 Q600,960 790,880 L790,1366 L-20,1366 Z", fill="#5cc84a", extra='opacity="0.55"')
    # winding road
    b += path("M384,1366 Q300,1180 420,1060 Q520,960 380,880 Q300,820 360,720", stroke="#f3dfa2", sw=60,
              extra='opacity="0.9"')
    for _ in range(40):
        x, y = rnd.uniform(10, 758), rnd.uniform(760, 1340)
        b += flower(x, y, rnd.uniform(0.8, 1.5), rnd.choice(["#ff7a9a", "#ffffff", "#ffb347", "#b48cff"]))
    # coins and keys scattered as a hint of the game
    for x, y in ((90, 700), (700, 760), (250, 1000), (540, 1130)):
        b += circle(x, y, 14, "#ffd447", "#a8620e", 3) + poly(star_points(x, y + 1, 7, 3), "#f5b82e")
    return view(W, H, b, defs)


def start_btn_back():
    """A wooden ring with two leaves, behind the title's start button."""
    w, h = 236, 212
    b = ellipse(118, 196, 84, 12, "#000000", extra='opacity="0.15"')
    for sx in (-1, 1):
        b += path(f"M{118 + sx * 70},150 q{sx * 60},-4 {sx * 66},40 q{sx * -50},6 {sx * -66},-40 z",
                  fill="#5cc84a", stroke="#2f7a2a", sw=4)
    b += circle(118, 104, 98, "#d9995a", "#6b3f1d", 5) + circle(118, 104, 86, "#c4844a", "#8e5a2c", 3)
    b += path("M40,80 q78,-14 156,0 M38,128 q80,12 160,0", stroke="#a86e3a", sw=3)
    return view(w, h, b)


def grass(flip):
    w, h = 320, 190
    rnd = random.Random(3 if flip else 4)
    b = ""
    for i in range(26):
        x = rnd.uniform(0, w)
        hgt = rnd.uniform(60, 170) * (1 - x / w * 0.6)
        lean = rnd.uniform(-20, 30)
        c = rnd.choice(["#4fb83a", "#62c84a", "#3f9a32"])
        b += path(f"M{x - 10:.1f},{h} Q{x + lean * 0.4:.1f},{h - hgt * 0.5:.1f} {x + lean:.1f},{h - hgt:.1f} "
                  f"Q{x + 4:.1f},{h - hgt * 0.5:.1f} {x + 12:.1f},{h} Z", fill=c, stroke="#2f7a2a", sw=2)
    for _ in range(5):
        b += flower(rnd.uniform(20, 200), rnd.uniform(70, 140), 1.6, rnd.choice(["#ff7a9a", "#ffffff", "#ffb347"]))
    if flip:
        b = g(b, f"translate({w} 0) scale(-1 1)")
    return view(w, h, b)


def title_cloud(w, h):
    return view(w, h, cloud_shape(w / 2, h * 0.58, h * 0.36))


# ---------------------------------------------------------------- level map
def theme_ground(theme, y_top, y_bot, rnd):
    """y in SVG space (top-down) of the band this theme covers."""
    t = THEMES[theme]
    hgt = y_bot - y_top
    if theme == "sea":
        b = rect(0, y_top, MAP_W, hgt, "#49b9ea")
        for _ in range(60):
            x, y = rnd.uniform(0, MAP_W), rnd.uniform(y_top, y_bot)
            b += path(f"M{x:.0f},{y:.0f} q10,-6 20,0 q10,6 20,0", stroke="#8fe0fa", sw=3, extra='opacity="0.8"')
        # sandy islands the road runs over
        b += path(f"M60,{y_bot} Q40,{y_top + hgt * 0.5} 120,{y_top + 60} L650,{y_top + 60} Q730,{y_top + hgt * 0.5} 700,{y_bot} Z",
                  fill=t["ground"], stroke="#e0c47a", sw=6)
        for _ in range(8):
            x, y = rnd.uniform(20, 740), rnd.uniform(y_top + 80, y_bot - 40)
            b += palm(x, y) if rnd.random() < 0.5 else shell(x, y)
        return b
    if theme == "desert":
        b = rect(0, y_top, MAP_W, hgt, "#f6d08a")
        for k in range(7):
            y = y_top + hgt * (k + 0.5) / 7
            b += path(f"M0,{y:.0f} Q200,{y - 70:.0f} 400,{y:.0f} T800,{y:.0f} L800,{y + 90:.0f} L0,{y + 90:.0f} Z",
                      fill=shade("#f6d08a", 0.95 - 0.03 * (k % 2)))
        for _ in range(10):
            x, y = rnd.uniform(20, 740), rnd.uniform(y_top + 60, y_bot - 60)
            b += cactus(x, y) if rnd.random() < 0.6 else pyramid(x, y)
        return b
    if theme == "forest":
        b = rect(0, y_top, MAP_W, hgt, "#8fd36a")
        for _ in range(90):
            x, y = rnd.uniform(0, MAP_W), rnd.uniform(y_top, y_bot)
            b += path(f"M{x:.0f},{y:.0f} l-3,-8 M{x:.0f},{y:.0f} l3,-9", stroke="#5fae46", sw=2.5)
        for _ in range(16):
            x, y = rnd.uniform(10, 758), rnd.uniform(y_top + 60, y_bot - 30)
            b += tree(x, y, rnd.uniform(0.8, 1.3))
        return b
    b = rect(0, y_top, MAP_W, hgt, "#eef6fb")
    for _ in range(70):
        b += circle(rnd.uniform(0, MAP_W), rnd.uniform(y_top, y_bot), rnd.uniform(2, 5), "#ffffff")
    for _ in range(14):
        x, y = rnd.uniform(10, 758), rnd.uniform(y_top + 60, y_bot - 30)
        b += pine(x, y, rnd.uniform(0.8, 1.3))
    return b


def palm(x, y):
    b = path(f"M{x},{y} q-6,-40 6,-70", stroke="#8e5a2c", sw=9)
    for a in (-150, -110, -70, -30):
        r = math.radians(a)
        b += path(f"M{x + 6},{y - 70} q{30 * math.cos(r):.0f},{30 * math.sin(r) - 10:.0f} {50 * math.cos(r):.0f},{50 * math.sin(r) + 14:.0f}",
                  stroke="#3faa3f", sw=10)
    return b


def shell(x, y):
    return path(f"M{x},{y} l-14,-20 q14,-10 28,0 z", fill="#ff9f8a", stroke="#c2604c", sw=2.5)


def cactus(x, y):
    c, o = "#4caf50", "#2e7a32"
    b = rect(x - 9, y - 60, 18, 60, c, 9, o, 3)
    b += path(f"M{x - 9},{y - 30} h-12 v-18", stroke=o, sw=12) + path(f"M{x - 9},{y - 30} h-12 v-18", stroke=c, sw=7)
    b += path(f"M{x + 9},{y - 22} h12 v-20", stroke=o, sw=12) + path(f"M{x + 9},{y - 22} h12 v-20", stroke=c, sw=7)
    return b + circle(x, y - 62, 4, "#ff7ab8")


def pyramid(x, y):
    return poly([(x - 60, y), (x, y - 70), (x + 60, y)], "#e6b060", "#a8742e", 3) + \
        poly([(x, y - 70), (x + 60, y), (x + 20, y)], "#c98f44")


def tree(x, y, s):
    b = rect(x - 6 * s, y - 30 * s, 12 * s, 30 * s, "#8e5a2c", 4)
    b += circle(x, y - 50 * s, 28 * s, "#3f9a3f", "#23602a", 3) + circle(x - 18 * s, y - 36 * s, 18 * s, "#4cb04c", "#23602a", 3)
    b += circle(x + 18 * s, y - 38 * s, 18 * s, "#4cb04c", "#23602a", 3) + gloss(x - 8 * s, y - 62 * s, 9 * s, 5 * s, 0.3)
    return b


def pine(x, y, s):
    b = rect(x - 5 * s, y - 16 * s, 10 * s, 16 * s, "#8e5a2c")
    for k, w in enumerate((34, 26, 18)):
        yy = y - 16 * s - k * 22 * s
        b += poly([(x - w * s, yy), (x, yy - 34 * s), (x + w * s, yy)], "#3f8f6a", "#245e44", 3)
        b += path(f"M{x - w * s * 0.6},{yy - 10 * s} L{x},{yy - 30 * s} L{x + w * s * 0.4},{yy - 14 * s}", stroke="#ffffff", sw=4 * s)
    return b


def road(points):
    """A sandy dotted road through the level positions (SVG coordinates)."""
    d = f"M{points[0][0]},{points[0][1]}"
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        my = (y0 + y1) / 2
        d += f" C{x0},{my} {x1},{my} {x1},{y1}"
    return path(d, stroke="#a8742e", sw=44, extra='opacity="0.35"') + path(d, stroke="#fff1c9", sw=34) + \
        path(d, stroke="#f0c67a", sw=6, extra='stroke-dasharray="14 18"')


def map_svg(box):
    rnd = random.Random(11)
    body = ""
    y = MAP_H
    bands = {}
    edges = {"sea": (0, MAP_IMAGES[0][1] + MAP_IMAGES[1][1])}
    acc = edges["sea"][1]
    for theme, (_, h) in zip(("desert", "forest", "snow"), MAP_IMAGES[2:]):
        edges[theme] = (acc, acc + h)
        acc += h
    for theme, (lo, hi) in edges.items():
        bands[theme] = (MAP_H - hi, MAP_H - lo)
        body += theme_ground(theme, MAP_H - hi, MAP_H - lo, rnd)
    # soft blends between themes
    for theme in ("desert", "forest", "snow"):
        yb = bands[theme][1]
        body += rect(0, yb - 40, MAP_W, 80, "#ffffff", extra='opacity="0.25"')
    pts = [(x, MAP_H - yy) for x, yy in absolute_positions()]
    body += road(pts)
    # the end of the journey: an ice castle above the last level
    end_y = MAP_H - (edges["snow"][0] + 1925)
    body += ice_castle(468, end_y - 60)
    return view(box[2], box[3], body, box=box)


def ice_castle(x, y):
    c, o = "#cfe6fb", "#6f9cd0"
    b = rect(x - 120, y - 120, 240, 140, c, 8, o, 4)
    for dx in (-120, 80):
        b += rect(x + dx, y - 200, 40, 220, c, 6, o, 4) + poly([(x + dx - 8, y - 200), (x + dx + 20, y - 250), (x + dx + 48, y - 200)], "#7fb2ec", o, 3)
    b += rect(x - 30, y - 40, 60, 60, "#6f9cd0", 28)
    b += poly([(x - 40, y - 120), (x, y - 190), (x + 40, y - 120)], "#7fb2ec", o, 3)
    return b + poly(star_points(x, y - 205, 16, 7), "#ffd447", "#b0700e", 3)


def theme_cloud(k):
    """The cloud that covers a closed theme; k 1 is whole, 2..6 drift apart and fade."""
    w, h = 768, 1240  # tall enough to hide the theme, short enough to leave the last level below it in view
    spread = (k - 1) * 80
    fade = 1.0 if k <= 2 else max(0.0, 1.0 - (k - 2) * 0.24)
    rnd = random.Random(5)
    puffs = []
    for row in range(7):  # a jittered grid of puffs, so the cover has no gaps and a soft edge
        for col in range(5):
            x = 90 + col * 147 + rnd.uniform(-30, 30) + (40 if row % 2 else 0)
            y = 150 + row * 157 + rnd.uniform(-30, 30)
            puffs.append((x, y, rnd.uniform(95, 130)))
    b = rect(70, 110, w - 140, h - 200, "#ffffff", 160, extra=f'opacity="{fade:.2f}"') if k <= 2 else ""
    for x, y, r in puffs:  # shade first, then the white tops
        dx = (x - w / 2) / (w / 2) * spread
        dy = (y - h / 2) / (h / 2) * spread * 0.6
        b += circle(x + dx, y + dy + 14, r, "#c9d6ee", extra=f'opacity="{fade:.2f}"')
    for x, y, r in puffs:
        dx = (x - w / 2) / (w / 2) * spread
        dy = (y - h / 2) / (h / 2) * spread * 0.6
        b += circle(x + dx, y + dy, r, "#ffffff", extra=f'opacity="{fade:.2f}"')
        b += ellipse(x + dx - r * 0.3, y + dy - r * 0.45, r * 0.35, r * 0.15, "#ffffff", extra=f'opacity="{0.8 * fade:.2f}"')
    if k == 1:  # a sign board behind the requirement row (centred 350 up) and the unlock button (397 up)
        b += rect(150, h - 450, 468, 150, "#fff4dc", 40, "#f0a640", 5)
        b += rect(170, h - 438, 428, 26, "#ffffff", 13, extra='opacity="0.6"')
    return view(w, h, b)


# ---------------------------------------------------------------- loading and share
def load_picture():
    defs = linear("lsky", "#ffb347", "#ffe7b0")
    b = rect(0, 0, W, H, "url(#lsky)")
    for i in range(12):
        a = math.radians(i * 30)
        b += poly([(W / 2, 560), (W / 2 + 900 * math.cos(a - 0.1), 560 + 900 * math.sin(a - 0.1)),
                   (W / 2 + 900 * math.cos(a + 0.1), 560 + 900 * math.sin(a + 0.1))], "#ffffff", extra='opacity="0.18"')
    b += path(f"M-20,1010 Q200,900 400,960 Q600,1020 790,930 L790,{H} L-20,{H} Z", fill="#8fe05a", stroke="#3f9a32", sw=5)
    b += path(f"M-20,1120 Q240,1060 420,1110 Q620,1160 790,1090 L790,{H} L-20,{H} Z", fill="#5cc84a")
    b += g(hero(wave=1.0, mouth="open"), f"translate({W / 2 - 150} 400) scale(3)")
    b += g(monster("red", 1), "translate(70 850) scale(1.5)") + g(monster("teal", 2), "translate(560 842) scale(1.4)")
    rnd = random.Random(9)
    for _ in range(18):
        b += flower(rnd.uniform(20, 748), rnd.uniform(1150, 1340), 1.6, rnd.choice(["#ff7a9a", "#ffffff", "#ffb347"]))
    for x, y in ((160, 300), (610, 360), (120, 660), (650, 700)):
        b += circle(x, y, 22, "#ffd447", "#a8620e", 4) + poly(star_points(x, y + 1, 11, 5), "#f5b82e")
    for i in range(3):
        b += circle(W / 2 - 40 + i * 40, 1180, 12, "#ffffff", "#c46a12", 3)
    return view(W, H, b, defs)


def share_icon():
    s = 256
    defs = linear("sh", "#ffcf5a", "#ff8a1e")
    b = rect(0, 0, s, s, "url(#sh)")
    b += g(hero(wave=1.0, mouth="open"), "translate(18 14) scale(2.2)")
    return view(s, s, b, defs)


def build(reg):
    reg.image("ui/start_back.png", title_back())
    reg.image("ui/start_btn_back.png", start_btn_back())
    reg.image("ui/grass_left.png", grass(False))
    reg.image("ui/grass_right.png", grass(True))
    reg.image("ui/cloud_left_up.png", title_cloud(240, 120))
    reg.image("ui/cloud_left.png", title_cloud(300, 140))
    reg.image("ui/cloud_right.png", title_cloud(300, 140))
    y_bottom = 0
    for name, h in MAP_IMAGES:  # cut from one drawing, so the road runs on across the seams
        reg.image(name, map_svg((0, MAP_H - y_bottom - h, MAP_W, h)))
        y_bottom += h
    reg.image("ui/cloud_1.png", theme_cloud(1))
    for k in range(1, 7):
        reg.image(f"animation/cloud_{k}.png", theme_cloud(k))
    reg.image("ui/load.jpg", load_picture())
    reg.image("ui/share_icon.jpg", share_icon())
