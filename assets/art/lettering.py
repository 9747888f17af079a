"""Images with lettering, one per language: "ui/<lang>/<key>.png" for lang zh-Hans, zh-Hant, en.

SpritePathConfig maps each key to these paths ("simplified_chinese_path" -> zh-Hans,
"traditional_chinese_path" -> zh-Hant, "English_path" -> en).
"""
from style import LANGS, OUTLINE, circle, doc, ellipse, g, gloss, path, poly, rect, shade, star_points, text
from buttons import switch
from ui_kit import pill

# key -> (zh-Hans, zh-Hant, en)
WORDS = {
    "game_name": ("蓝橙", "藍橙", "Glimmer Dash"),
    "start": ("开始游戏", "開始遊戲", "Start"),
    "open_require": ("还需", "還需", "Need"),
    "open_require_stars": ("颗星解锁", "顆星解鎖", "stars"),
    "pass_success": ("过关啦！", "過關啦！", "Level Clear!"),
    "show_off": ("炫耀一下", "炫耀一下", "Show Off"),
    "new_record_cup": ("新纪录", "新紀錄", "New Best"),
    "reward_coin": ("三星奖励 +10", "三星獎勵 +10", "3 Stars +10"),
    "pass_failure": ("哎呀，失败了", "哎呀，失敗了", "Oh No!"),
    "label_die_1": ("复活或跳过本关都可以哦", "復活或跳過本關都可以哦", "Revive, or skip this level"),
    "label_die_2": ("宝石够复活，跳过还差一点", "寶石夠復活，跳過還差一點", "Enough stones to revive"),
    "label_die_3": ("宝石不够啦，去收集一些吧", "寶石不夠啦，去收集一些吧", "Not enough stones yet"),
    "I_know": ("知道了", "知道了", "Got it"),
    "gonglue": ("攻略", "攻略", "Tips"),
    "provider_title": ("出品", "出品", "Presented by"),
    "skill_slow_title": ("减速", "減速", "Slow"),
    "skill_stop_title": ("定身", "定身", "Freeze"),
    "skill_hide_title": ("隐身", "隱身", "Hide"),
    "set_sound_on": ("开", "開", "ON"),
    "set_sound_off": ("关", "關", "OFF"),
}
KEYS = tuple(WORDS) + ("gonglue_pressed",)


def banner(w, h, words, size, fill, stroke, ribbon=None):
    b = ""
    if ribbon:
        o = shade(ribbon, 0.5)
        b += poly([(0, h * 0.3), (40, h * 0.3), (40, h * 0.9), (0, h * 0.9), (16, h * 0.6)], shade(ribbon, 0.8), o, 3)
        b += poly([(w, h * 0.3), (w - 40, h * 0.3), (w - 40, h * 0.9), (w, h * 0.9), (w - 16, h * 0.6)], shade(ribbon, 0.8), o, 3)
        b += rect(26, h * 0.18, w - 52, h * 0.64, ribbon, 14, o, 4)
        b += rect(36, h * 0.22, w - 72, h * 0.16, "#ffffff", 8, extra='opacity="0.3"')
    b += text(w / 2, h / 2 + size * 0.36, words, size, fill, stroke, size * 0.18)
    return doc(w, h, b)


def fit(words, width, size):
    """Shrinks the font so long words fit the width (CJK glyphs ~1 em, latin ~0.6 em)."""
    em = sum(1.0 if ord(c) > 0x2e80 else 0.6 for c in words)
    return min(size, width / max(em, 1))


def title_logo(words, lang):
    w, h = 620, 260
    size = fit(words, 560, 150) if lang != "en" else 92
    b = text(w / 2 + 6, h / 2 + size * 0.36 + 10, words, size, "#7a3a0a", "#7a3a0a", size * 0.3)
    b += text(w / 2, h / 2 + size * 0.36, words, size, "#ffb02e", "#ffffff", size * 0.26)
    b += text(w / 2, h / 2 + size * 0.36, words, size, "url(#logo)", None)
    for x, y, r in ((40, 50, 22), (580, 70, 18), (560, 220, 14)):
        b += poly(star_points(x, y, r, r * 0.42), "#ffe15a", "#b0700e", 3)
    defs = ('<linearGradient id="logo" x1="0" y1="0" x2="0" y2="1"><stop offset="0.2" stop-color="#ffd447"/>'
            '<stop offset="0.75" stop-color="#ff8a1e"/></linearGradient>')
    return doc(w, h, b, defs)


def cup(words):
    w, h = 170, 190
    gold, o = "#ffcf3f", "#a8620e"
    b = path("M40,30 L130,30 L124,86 Q118,118 85,122 Q52,118 46,86 Z", fill=gold, stroke=o, sw=5)
    b += path("M40,40 Q12,40 16,66 Q20,88 46,90 M130,40 Q158,40 154,66 Q150,88 124,90", stroke=o, sw=12)
    b += path("M40,40 Q12,40 16,66 Q20,88 46,90 M130,40 Q158,40 154,66 Q150,88 124,90", stroke=gold, sw=5)
    b += rect(74, 120, 22, 20, gold, 3, o, 4) + rect(50, 138, 70, 16, shade(gold, 0.85), 5, o, 4)
    b += gloss(66, 56, 10, 18, 0.5) + poly(star_points(85, 72, 20, 9), "#fff3b0", o, 3)
    b += text(w / 2, 182, words, fit(words, 160, 30), "#ffffff", "#c0392b", 6)
    return doc(w, h, b)


def round_label(words, pressed):
    s = 96
    lip = 2 if pressed else 6
    c = "#3fa9f5" if not pressed else shade("#3fa9f5", 0.85)
    o = shade("#3fa9f5", 0.45)
    b = circle(s / 2, s / 2 - 3 + lip, s / 2 - 6, shade("#3fa9f5", 0.6), o, 3)
    b += circle(s / 2, s / 2 - 3 + (6 - lip), s / 2 - 6, c, o, 3)
    b += g(text(s / 2, s / 2 + 9, words, fit(words, 72, 30), "#ffffff", o, 5), f"translate(0 {6 - lip})")
    return doc(s, s, b)


def image(key, words, lang):
    if key == "game_name":
        return title_logo(words, lang)
    if key == "start":
        return banner(220, 64, words, fit(words, 210, 40), "#ffffff", "#2f7a2a")
    if key in ("open_require", "open_require_stars"):
        # One row with the missing-star digits between the two; the row takes this height.
        w = 80 if key == "open_require" else (170 if lang != "en" else 96)
        return banner(w, 48, words, 32, "#ffffff", "#4a3a7a")
    if key in ("pass_success", "pass_failure"):
        # The win banner sits between the score (above) and the summary box (below): keep it low.
        ribbon = "#ff7a3d" if key == "pass_success" else "#7fa8d8"
        return banner(440, 76, words, fit(words, 330, 40), "#ffffff", shade(ribbon, 0.45), ribbon)
    if key == "show_off":
        return banner(200, 56, words, fit(words, 190, 34), "#ffffff", "#a8560e")
    if key == "new_record_cup":
        return cup(words)
    if key == "reward_coin":
        b = banner(320, 96, words, fit(words, 230, 36), "#fff3b0", "#a8560e", "#ff9f2e")
        return b
    if key.startswith("label_die"):
        return banner(480, 56, words, fit(words, 470, 30), "#0053a0", "#ffffff", None)
    if key == "I_know":
        return banner(130, 46, words, fit(words, 120, 28), "#ffffff", "#a8560e")
    if key == "gonglue":
        return round_label(words, False)
    if key == "provider_title":
        return banner(320, 64, words, fit(words, 300, 36), "#8a4a05", "#ffffff")
    if key.startswith("set_sound_"):
        return switch(key == "set_sound_on", words)
    if key.startswith("skill_"):
        return banner(240, 64, words, fit(words, 200, 40), "#ffffff", "#5a3a8a", "#a070e8")
    raise KeyError(key)


def build(reg):
    for key, words in WORDS.items():
        for lang, w in zip(LANGS, words):
            reg.image(f"ui/{lang}/{key}.png", image(key, w, lang))
            if key == "gonglue":
                reg.image(f"ui/{lang}/gonglue_pressed.png", round_label(w, True))
