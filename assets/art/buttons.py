"""Every button of the game in its normal and pressed state ("X.png" and "X_pressed.png")."""
from style import OUTLINE, circle, doc, g, path, poly, rect, shade, star_points, text
from ui_kit import icon, pill, round_button

GREEN, ORANGE, BLUE, RED, YELLOW, PURPLE, TEAL, PINK = (
    "#5cc84a", "#ff9f2e", "#3fa9f5", "#ff5a5a", "#ffd02e", "#a070e8", "#2fc0b5", "#ff7ab8")

# name -> (size, colour, icon) for round icon buttons
ROUND = {
    "setting_btn": (112, BLUE, "gear"),
    "help_btn": (112, ORANGE, "question"),
    "back": (96, ORANGE, "back"),
    "shop": (96, PINK, "shop"),
    "set": (96, BLUE, "gear"),
    "wechat": (96, GREEN, "chat"),
    "share": (96, PURPLE, "share"),
    "retry": (110, BLUE, "retry"),
    "home_back": (110, ORANGE, "home"),
    "next": (110, GREEN, "next"),
    "resume": (120, GREEN, "play"),
    "home": (120, ORANGE, "home"),
    "replay": (120, BLUE, "retry"),
    "sound": (120, PURPLE, "sound"),
    "silence": (120, "#9aa3b5", "silence"),
    "close": (76, RED, "close"),
    "dialog_close": (70, RED, "close"),
    "weixin": (100, GREEN, "chat"),
    "QQZone": (100, YELLOW, "star"),
    "weibo": (100, RED, "megaphone"),
    "free_coin_icon": (86, YELLOW, "bag"),
}

# name -> (w, h, colour) for plain pills that carry a label placed by the code
PILLS = {
    "start_game_back": (300, 104, GREEN),
    "button_back": (280, 84, ORANGE),
    "relive_back": (250, 72, GREEN),  # shown at 1.2 above the skip button at 1.5
    "skip": (160, 46, YELLOW),
    "button_back_new": (170, 62, ORANGE),
    "button": (230, 78, GREEN),
    "shop_btn_back": (160, 52, ORANGE),  # below the two numbers of the exchange box
}


def arrow_pad(direction, pressed):
    """The on-screen direction buttons: a big rounded square with a fat arrow."""
    rot = {"up": 0, "right": 90, "down": 180, "left": 270}[direction]
    arrow = g(poly([(50, 16), (84, 54), (62, 54), (62, 84), (38, 84), (38, 54), (16, 54)], "#ffffff", OUTLINE, 6),
              f"rotate({rot} 50 50)")
    color = "#ffb347"
    s = 150
    lip = 3 if pressed else 9
    c = shade(color, 0.82) if pressed else color
    o = shade(color, 0.45)
    top = 4 + 9 - lip
    b = rect(4, top, s - 8, s - 10 - (9 - lip), shade(color, 0.6), 34, o, 3, 'opacity="0.92"')
    b += rect(4, top, s - 8, s - 10 - lip - (9 - lip), c, 34, o, 3, 'opacity="0.92"')
    b += rect(18, top + 8, s - 36, 30, "#ffffff", 18, extra='opacity="0.3"')
    b += g(arrow, f"translate(25 {top + 20}) scale(1.0)")
    return doc(s, s, b)


def title_start(pressed):
    """The title's big round play button (no lettering, so it suits every language)."""
    s = 170
    return round_button(s, GREEN, icon("play"), pressed)


def pause_button():
    return round_button(96, "#ffb347", icon("pause"))


def counter_box(pressed):
    w, h = 200, 56
    return pill(w, h, "#8a5a3a" if not pressed else "#6e4a30", pressed)


def yellow_add():
    return round_button(44, YELLOW, icon("plus"))


def unlock(pressed):
    w, h = 200, 60
    content = g(icon("lock"), "translate(24 8) scale(0.36)") + g(icon("gem"), "translate(140 9) scale(0.34)")
    content += path("M84,28 L116,28 M106,18 L118,28 L106,38", stroke="#ffffff", sw=6)
    return pill(w, h, BLUE, pressed, content)


def tab(on, w=130, h=56):
    color = "#f0a640" if on else "#c9a27a"
    return pill(w, h, color, not on, radius=16)


def page_tab(on, w=240, h=50):
    """The shop page's tab: rounded on top, open at the bottom, where it joins the page card
    (the selected one in the card's own blue)."""
    fill = "#2f64ad" if on else "#1f4a86"
    b = path(f"M2,{h} L2,16 Q2,2 16,2 L{w - 16},2 Q{w - 2},2 {w - 2},16 L{w - 2},{h}", fill=fill,
             stroke="#9ad2ff", sw=4)
    b += rect(4, h - 3, w - 8, 3, fill)  # covers the card's rim under the tab
    b += rect(14, 8, w - 28, 10, "#ffffff", 5, extra='opacity="0.18"')
    return doc(w, h, b)


def switch(on, words=None):
    """The sound switch, lettered in the language (ON / OFF by default)."""
    w, h = 110, 52
    track = "#5cc84a" if on else "#c4cad6"
    b = rect(3, 3, w - 6, h - 6, track, h / 2 - 3, shade(track, 0.5), 3)
    knob_x = w - h / 2 if on else h / 2
    b += circle(knob_x, h / 2, h / 2 - 8, "#ffffff", shade(track, 0.5), 3)
    b += text(w / 2 + (-14 if on else 14), h / 2 + 7, words or ("ON" if on else "OFF"), 18, "#ffffff", shade(track, 0.45), 3)
    return doc(w, h, b)


# The caption band of a free-coin tile: the code writes the caption on it, 22 up from the bottom.
CAPTION_BAND = rect(6, 52, 76, 26, "#000000", 10, extra='opacity="0.28"')


def offer_icon(letter_index, pressed):
    """Free-coin offers: a coloured tile with a coin, a small badge per offer, and a caption band."""
    colors = [GREEN, ORANGE, BLUE, PINK, PURPLE, TEAL, YELLOW, RED]
    c = colors[letter_index % len(colors)]
    content = g(icon("coin"), "translate(25 6) scale(0.38)")
    content += g(poly(star_points(66, 18, 11, 5), "#ffffff", OUTLINE, 2), "")
    return pill(88, 88, c, pressed, content + CAPTION_BAND, radius=22)


def ask_icon(pressed):
    return pill(88, 88, ORANGE, pressed, g(icon("chat"), "translate(25 6) scale(0.38)") + CAPTION_BAND, radius=22)


SKILLS = {"slow": (TEAL, "hourglass"), "stop": (BLUE, "snowflake"), "hide": (PURPLE, "ghost")}


def build(reg):
    for name, (color, ic) in SKILLS.items():  # skill icons, usable and greyed out
        reg.image(f"ui/skill/{name}.png", round_button(100, color, icon(ic)))
        reg.image(f"ui/skill/{name}_off.png", round_button(100, "#a9adb8", icon(ic, "#e4e6ea")))
    for name, (size, color, ic) in ROUND.items():
        reg.image(f"ui/{name}.png", round_button(size, color, icon(ic)))
        reg.image(f"ui/{name}_pressed.png", round_button(size, color, icon(ic), True))
    for name, (w, h, color) in PILLS.items():
        reg.image(f"ui/{name}.png", pill(w, h, color))
        reg.image(f"ui/{name}_pressed.png", pill(w, h, color, True))
    reg.image("ui/ok_btn.png", pill(230, 78, GREEN, content=text(115, 50, "OK", 36, "#ffffff", "#2f7a2a", 5)))
    for d in ("up", "down", "left", "right"):
        reg.image(f"ui/go_{d}.png", arrow_pad(d, False))
        reg.image(f"ui/go_{d}_pressed.png", arrow_pad(d, True))
    reg.image("ui/start.png", title_start(False))
    reg.image("ui/start_pressed.png", title_start(True))
    reg.image("ui/pause.png", pause_button())
    reg.image("ui/digit_back.png", counter_box(False))
    reg.image("ui/digit_back_pressed.png", counter_box(True))
    reg.image("ui/yellow_add.png", yellow_add())
    reg.image("ui/unlock_btn.png", unlock(False))
    reg.image("ui/wood_on.png", tab(True))
    reg.image("ui/wood_off.png", tab(False))
    reg.image("ui/shop_btn_on.png", page_tab(True))
    reg.image("ui/shop_btn_off.png", page_tab(False))
    reg.image("ui/jifen_ios.png", offer_icon(0, False))
    reg.image("ui/jifen_ios_pressed.png", offer_icon(0, True))
    reg.image("ui/suoqu.png", ask_icon(False))
    reg.image("ui/suoqu_pressed.png", ask_icon(True))
    for i in range(8):
        c = chr(ord("a") + i)
        reg.image(f"ui/free_coin_{c}.png", offer_icon(i, False))
        reg.image(f"ui/free_coin_{c}_pressed.png", offer_icon(i, True))
