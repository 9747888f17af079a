"""Panels, dialog backs, text boxes, stars, level icons, digits and the small pieces of the UI."""
import math

from style import OUTLINE, circle, doc, ellipse, g, gloss, linear, path, poly, rect, shade, star_points, text
from ui_kit import hand_icon, icon, panel, panel_body

DIGITS = {  # prefix -> (cell w, cell h, fill, outline)
    "ui/digit": (22, 32, "#ffffff", "#5a3512"),
    "ui/pass_digit": (34, 48, "#ffd447", "#a8560e"),
    "ui/score_digit": (24, 34, "#ff9a2e", "#7a3a0a"),
    "ui/passview_digit": (20, 28, "#ffffff", "#7a4a1a"),
}


def digit(d, w, h, fill, o):
    return doc(w, h, text(w / 2, h * 0.84, str(d), h * 0.95, fill, o, h * 0.16, weight="bold"))


def big_star(golden):
    w, h = 130, 124
    if golden:
        b = poly(star_points(65, 66, 60, 28), "#ffd447", "#b0700e", 6) + poly(star_points(65, 66, 40, 18), "#ffe98a")
        b += gloss(48, 40, 12, 7, 0.7)
    else:
        b = poly(star_points(65, 66, 60, 28), "#d9cbb6", "#9c8a70", 6) + poly(star_points(65, 66, 40, 18), "#e6dccb")
    return doc(w, h, b)


def small_star(golden, s=36):
    fill, o = ("#ffd447", "#b0700e") if golden else ("#d9cbb6", "#8c7a60")
    return doc(s, s, g(poly(star_points(50, 53, 44, 20), fill, o, 8), f"scale({s / 100})"))


def level_icon(opened):
    """A round stump-like level base; the number and stars are drawn on top by the code."""
    s = 104
    if opened:
        top, side = "#ffcf5a", "#e08a2e"
    else:
        top, side = "#c9c4d2", "#8e8a9e"
    o = shade(side, 0.5)
    b = ellipse(52, 62, 46, 34, side, o, 4) + ellipse(52, 52, 46, 34, top, o, 4)
    b += ellipse(52, 50, 34, 23, shade(top, 1.15)) + gloss(34, 40, 12, 6, 0.5)
    if not opened:
        b += g(icon("lock"), "translate(64 58) scale(0.34)")
    return doc(s, s, b)


def ing_frame(k):
    """The 'you are here' marker over the current level: a bouncing arrow with a glow."""
    s = 64
    bounce = 8 * abs(math.sin(k * math.pi / 10))
    b = ellipse(32, 58, 14 - bounce * 0.5, 4, "#000000", extra='opacity="0.2"')
    b += circle(32, 26 - bounce, 20, "#fff6b0", extra=f'opacity="{0.35 + 0.3 * abs(math.cos(k * math.pi / 10)):.2f}"')
    b += poly([(18, 14 - bounce), (46, 14 - bounce), (46, 28 - bounce), (56, 28 - bounce), (32, 52 - bounce),
               (8, 28 - bounce), (18, 28 - bounce)], "#ff5a6e", "#8a1f2e", 4)
    b += rect(21, 17 - bounce, 8, 8, "#ffffff", 3, extra='opacity="0.5"')
    return doc(s, s, b)


def text_back(w, h, fill="#e8f6ff", border="#9fd3f0"):
    return doc(w, h, rect(3, 3, w - 6, h - 6, fill, 20, border, 4) +
               rect(12, 9, w - 24, (h - 18) * 0.3, "#ffffff", 12, extra='opacity="0.5"'))


def exchange_back():
    """The exchange box: coins on the left, an arrow, stones on the right, on a row 88 up; the
    numbers (x 95 and 264) and the button (34 up, below the row) are drawn by the code."""
    w, h = 400, 130
    row = h - 88  # the row's centre, counted from the top
    b = rect(3, 3, w - 6, h - 6, "#245a9e", 20, "#9ad2ff", 4)
    b += rect(14, row - 26, w - 28, 52, "#1b4a86", 16)
    b += g(icon("coin"), f"translate(36 {row - 20}) scale(0.4)") + g(icon("gem"), f"translate(205 {row - 20}) scale(0.4)")
    b += poly([(150, row - 8), (176, row - 8), (176, row - 16), (192, row), (176, row + 16), (176, row + 8),
               (150, row + 8)], "#ffd447", OUTLINE, 3)
    return doc(w, h, b)


def shop_back():
    """The shop: a ribbon for the title at the top, then a page card (424 x 450, its bottom 28 up)
    whose tab the code puts on the card's top edge."""
    w, h = 520, 660
    b = panel_body(w, h, fill="#3c78c8", border="#7fc4ff", inner="#9ad2ff")
    ribbon = "#ff9a2e"
    o = shade(ribbon, 0.5)
    x0, x1, y = 84, 404, 44  # centred at 244, clear of the close button at w - 70
    b += poly([(x0 - 10, y + 14), (x0 + 34, y + 14), (x0 + 34, y + 58), (x0 - 10, y + 58), (x0 + 6, y + 36)],
              shade(ribbon, 0.8), o, 3)
    b += poly([(x1 + 10, y + 14), (x1 - 34, y + 14), (x1 - 34, y + 58), (x1 + 10, y + 58), (x1 - 6, y + 36)],
              shade(ribbon, 0.8), o, 3)
    b += rect(x0 + 16, y, x1 - x0 - 32, 56, ribbon, 14, o, 4)
    b += rect(x0 + 26, y + 5, x1 - x0 - 52, 12, "#ffffff", 6, extra='opacity="0.3"')
    b += rect(48, h - 28 - 450, 424, 450, "#2f64ad", 22, "#9ad2ff", 4)
    return doc(w, h, b)


def halo(w, h):
    """Soft sunburst behind a pop-up panel."""
    rays = ""
    cx, cy = w / 2, h / 2
    for i in range(16):
        a1, a2 = math.radians(i * 22.5 - 5), math.radians(i * 22.5 + 5)
        r = max(w, h)
        rays += poly([(cx, cy), (cx + r * math.cos(a1), cy + r * math.sin(a1)), (cx + r * math.cos(a2), cy + r * math.sin(a2))],
                     "url(#halo)")
    defs = (f'<radialGradient id="halo" cx="{cx}" cy="{cy}" r="{max(w, h) / 2}" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="#fff6c0" stop-opacity="0.75"/>'
            '<stop offset="1" stop-color="#fff6c0" stop-opacity="0"/></radialGradient>')
    return doc(w, h, rays, defs)


def card(w, h):
    """The tutorial card: a panel with the hero waving at its left."""
    from figures import hero

    b = panel_body(w, h, fill="#fffaf0", border="#5cbcf0", inner="#e0f4ff", radius=28)
    b += g(hero(wave=1.0), "translate(14 12) scale(1.3)")
    return doc(w, h, b)


def finger():
    return doc(96, 112, g(hand_icon(), "scale(1.0 1.1) translate(-2 0)"))


def ice(k):
    s = 60
    pts = [(30, 4), (52, 16), (56, 40), (36, 56), (12, 50), (4, 24)] if k == 1 else \
        [(22, 4), (48, 8), (58, 30), (46, 54), (18, 56), (4, 32)]
    b = poly(pts, "#bfe8ff", "#5fa8d8", 3)
    b += path("M18,18 L30,30 L44,20 M30,30 L28,48", stroke="#ffffff", sw=2.5)
    b += gloss(22, 16, 8, 4, 0.8)
    return doc(s, s, g(b, opacity=0.8))


def guide_line():
    w, h = 220, 28
    b = ""
    for x in range(6, 180, 26):
        b += rect(x, 9, 16, 10, "#ffffff", 5, OUTLINE, 2)
    b += poly([(184, 2), (216, 14), (184, 26)], "#ffffff", OUTLINE, 3)
    return doc(w, h, b)


def stars_back():
    # Narrow enough to sit right of the top bar's stones on a 640-wide screen.
    w, h = 128, 62
    b = rect(26, 8, w - 30, h - 16, "#5a3a8a", (h - 16) / 2, "#2e1a4a", 3, 'opacity="0.9"')
    b += poly(star_points(25, 31, 23, 10), "#ffd447", "#b0700e", 4)
    return doc(w, h, b)


def wood():
    w, h = 768, 150
    b = rect(0, 20, w, h - 20, "#b5763f") + rect(0, 20, w, 14, "#d9995a")
    for y in (60, 100):
        b += path(f"M0,{y} H{w}", stroke="#8e5a2c", sw=3)
    for x in range(40, w, 140):
        b += ellipse(x + (x % 3) * 20, 80, 16, 5, "#9a6434")
    b += path(f"M0,20 H{w}", stroke="#6b3f1d", sw=4)
    return doc(w, h, b)


def share_card():
    w, h = 184, 420
    return panel(w, h, fill="#fffaf0", border="#5cbcf0", inner="#e0f4ff", radius=30)


def lightning_sheet_frames():
    half = doc(32, 64, path("M32,0 A32,32 0 0,0 32,64 Z", fill="url(#hc)"),
               '<radialGradient id="hc" cx="32" cy="32" r="32" gradientUnits="userSpaceOnUse">'
               '<stop offset="0" stop-color="#ffffff"/><stop offset="0.45" stop-color="#ffffff" stop-opacity="0.8"/>'
               '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')
    seg = doc(1, 64, rect(0, 0, 1, 64, "url(#sg)"), linear("sg", "#ffffff", "#ffffff").replace(
        '<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#ffffff"/>',
        '<stop offset="0" stop-color="#ffffff" stop-opacity="0"/><stop offset="0.5" stop-color="#ffffff"/>'
        '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/>'))
    return half, seg


def checkbox(ticked):
    s = 40
    if not ticked:
        return doc(s, s, rect(3, 3, s - 6, s - 6, "#ffffff", 8, "#9c7a50", 3))
    return doc(s, s, path("M8,20 L17,30 L34,8", stroke=OUTLINE, sw=8) + path("M8,20 L17,30 L34,8", stroke="#5cc84a", sw=4.5))


def build(reg):
    for prefix, (w, h, fill, o) in DIGITS.items():
        for d in range(10):
            reg.image(f"{prefix}_{d}.png", digit(d, w, h, fill, o))
    reg.image("ui/coins.png", doc(40, 40, g(icon("coin"), "scale(0.4)")))
    reg.image("ui/stones.png", doc(40, 40, g(icon("gem"), "scale(0.4)")))
    reg.image("ui/x.png", doc(28, 28, path("M6,6 L22,22 M22,6 L6,22", stroke=OUTLINE, sw=8) +
                              path("M6,6 L22,22 M22,6 L6,22", stroke="#ffffff", sw=4)))
    reg.image("ui/gray_back.png", doc(64, 64, rect(0, 0, 64, 64, "#1a1026", extra='opacity="0.6"')))
    reg.image("ui/ui_back.png", halo(760, 900))
    reg.image("ui/ui_dialog_back.png", panel(600, 720))
    reg.image("ui/failure_back.png", panel(560, 470, fill="#eef4fb", border="#7fa8d8", inner="#dbe8f6"))
    reg.image("ui/dialog_back.png", panel(560, 360))
    reg.image("ui/dialog_back_2.png", panel(560, 420, fill="#eef8ff", border="#5cbcf0", inner="#d8efff"))
    # The dialog centres one at x = 90 and one at W - 90 of its 560-wide box: 130 wide keeps both
    # inside it, clear of a 240-wide title centred on the top edge.
    reg.image("ui/line_top.png", doc(130, 8, rect(0, 1, 130, 6, "#f0a640", 3)))
    reg.image("ui/h_line.png", doc(360, 6, rect(0, 1, 360, 4, "#e0b070", 2)))
    reg.image("ui/set_help_bg.png", panel(520, 400))
    # Deep blue, so that the shop's white title and numbers read on it.
    reg.image("ui/shop_back.png", shop_back())
    reg.image("ui/exchange_back.png", exchange_back())
    reg.image("ui/share_back.png", share_card())
    reg.image("ui/xinshou.png", card(560, 170))
    reg.image("ui/text_back_1.png", text_back(480, 60))
    reg.image("ui/text_back_2.png", text_back(470, 140))  # carries the 455 x 136 win summary
    reg.image("ui/text_back_3.png", text_back(480, 170))
    reg.image("ui/golden_big_star.png", big_star(True))
    reg.image("ui/big_star_none.png", big_star(False))
    reg.image("ui/passview_star.png", small_star(True))
    reg.image("ui/passview_star_none.png", small_star(False))
    reg.image("ui/closed_pass.png", level_icon(False))
    reg.image("ui/opened_pass.png", level_icon(True))
    reg.image("ui/stars_back.png", stars_back())
    reg.image("ui/wood.png", wood())
    reg.image("ui/finger.png", finger())
    reg.image("ui/ice_1.png", ice(1))
    reg.image("ui/ice_2.png", ice(2))
    reg.image("ui/guide_line.png", guide_line())
    # Sits between the tabs and the introduction text of the help page.
    reg.image("ui/help_skill_hide.png", doc(56, 56, g(g(icon("star"), "translate(10 10)") +
                                                      circle(60, 60, 54, "none", "#a070e8", 6), "scale(0.4667)")))
    reg.image("ui/border_none.png", doc(12, 64, rect(2, 0, 8, 64, "#e6d3b3", 4)))
    reg.image("ui/ui_scroll_bar.png", doc(12, 64, rect(1, 0, 10, 64, "#f0a640", 5, "#a8620e", 1.5)))
    for k in range(1, 11):
        reg.image(f"animation/ing_{k}.png", ing_frame(k - 1))
    half, seg = lightning_sheet_frames()
    reg.frame("res/ui/ln.plist", "Half Circle.png", half)
    reg.frame("res/ui/ln.plist", "Lightning Segment.png", seg)
    reg.image("res/ui/strengthen_5.png", checkbox(False))
    reg.image("res/ui/strengthen_6.png", checkbox(True))
