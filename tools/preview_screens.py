#!/usr/bin/env python3
"""Composes preview pictures of the title screen, the level map and a sample level of each
theme from the built assets, placing every image where the screens put it (design
resolution 768 x 1366, y up). A look at the art in place before the screens exist.

usage: preview_screens.py ASSET_DIR OUT_DIR [LANG]
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

from PIL import Image, ImageDraw, ImageFont

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "assets", "art"))
import level_positions  # noqa: E402

W, H = 768, 1366


class Screen:
    def __init__(self, root, w=W, h=H, color=(255, 255, 255, 255)):
        self.root, self.im = root, Image.new("RGBA", (w, h), color)
        self.frames = {}

    def load(self, rel):
        return Image.open(os.path.join(self.root, rel)).convert("RGBA")

    def frame(self, name):
        if not self.frames:
            for dirpath, _, files in os.walk(os.path.join(self.root, "animation")):
                for f in files:
                    if f.endswith(".plist"):
                        text = open(os.path.join(dirpath, f), encoding="utf-8").read()
                        tex = Image.open(os.path.join(dirpath, f[:-6] + ".png")).convert("RGBA")
                        for n, x, y, w, h in re.findall(
                                r"<key>([^<]+)</key>\s*<dict>\s*<key>frame</key><string>\{\{(\d+),(\d+)\},\{(\d+),(\d+)\}\}", text):
                            x, y, w, h = map(int, (x, y, w, h))
                            self.frames[n] = tex.crop((x, y, x + w, y + h))
        return self.frames[name]

    def put(self, img, x, y, ax=0.5, ay=0.5, scale=1.0):
        """Places img with its anchor (ax, ay) at (x, y) in y-up screen coordinates."""
        if isinstance(img, str):
            img = self.load(img)
        if scale != 1.0:
            img = img.resize((max(1, round(img.width * scale)), max(1, round(img.height * scale))), Image.LANCZOS)
        left = round(x - ax * img.width)
        top = round(self.im.height - (y + (1 - ay) * img.height))
        self.im.alpha_composite(img, (left, top)) if 0 <= left and 0 <= top and left + img.width <= self.im.width \
            and top + img.height <= self.im.height else self._paste_clipped(img, left, top)
        return img

    def _paste_clipped(self, img, left, top):
        layer = Image.new("RGBA", self.im.size, (0, 0, 0, 0))
        layer.paste(img, (left, top), img)
        self.im = Image.alpha_composite(self.im, layer)

    def number(self, prefix, n, x, y, ax=0.5, ay=0.5):
        digits = [self.load(f"{prefix}_{d}.png") for d in str(n)]
        w = sum(d.width for d in digits)
        cx = x - ax * w
        for d in digits:
            self.put(d, cx, y, 0, ay)
            cx += d.width


def title(root, lang):
    s = Screen(root)
    bg = s.put("ui/start_back.png", W / 2, H / 2)
    ox, oy = W / 2 - bg.width / 2, H / 2 - bg.height / 2  # background's own coordinates
    s.put("ui/cloud_left_up.png", 138, H / 2 + 300)
    s.put("ui/cloud_left.png", 0, H / 2 + 260)
    s.put("ui/cloud_right.png", W, H / 2 + 280)
    s.put("ui/start_btn_back.png", ox + 395, oy + 557)
    s.put(s.frame("hongguaiwu_1_4.png"), ox + 328, oy + 733)
    s.put(s.frame("lvguaiwu_1.png"), ox + 513, oy + 803)
    s.put(s.frame("zhujiao_1.png"), ox + 356, oy + 727)
    s.put(f"ui/{lang}/game_name.png", W / 2, H / 2 + 350)
    s.put("ui/start.png", W / 2 + 10, H / 2 - 118)
    s.put("ui/setting_btn.png", W / 2 - 250, H / 2 - 250)
    s.put("ui/help_btn.png", W / 2 + 220, H / 2 - 250)
    s.put("ui/grass_left.png", 0, 0, 0, 0)
    s.put("ui/grass_right.png", W, 0, 1, 0)
    return s.im


def level_map(root, lang, stars=5, latest=17, closed=(3, 4)):
    """The whole map (every level, clouds of closed themes) at full height."""
    mh = level_positions.MAP_H
    s = Screen(root, W, mh)
    y = 0
    for name, h in level_positions.MAP_IMAGES:
        s.put(name, W / 2, y, 0.5, 0)
        y += h
    c = (W / 2, mh / 2)
    for i, (dx, dy) in enumerate(level_positions.positions(), 1):
        x, yy = c[0] + dx, c[1] + dy
        opened = i <= latest
        base = s.put("ui/opened_pass.png" if opened else "ui/closed_pass.png", x, yy)
        bw, bh = base.width, base.height
        if i < latest:
            for k, (sx, sy) in enumerate(((-32, 30), (-2, 40), (28, 30)), 1):
                star = "ui/passview_star.png" if k <= 1 + i % 3 else "ui/passview_star_none.png"
                s.put(star, x - bw / 2 + bw / 2 + 8 + sx, yy - bh / 2 + bh / 2 + sy)
        elif i == latest:
            s.put("animation/ing_1.png", x, yy - 5)
        s.number("ui/passview_digit", i, x - bw / 2 + 0.56 * bw, yy - bh / 2 + 0.6 * bh)
    for theme, off in ((2, -1432), (3, 366), (4, 1974)):
        if theme not in closed:
            continue
        cloud = s.put("ui/cloud_1.png", c[0], c[1] + off)
        cx0, cy0 = c[0] - cloud.width / 2, c[1] + off - cloud.height / 2
        need = [s.load(f"ui/{lang}/open_require.png"), None, s.load(f"ui/{lang}/open_require_stars.png")]
        missing = 30 * (theme - 1) - stars
        dw = sum(s.load(f"ui/pass_digit_{d}.png").width for d in str(missing))
        row_w = need[0].width + dw + need[2].width
        x = cx0 + cloud.width / 2 - row_w / 2
        ry = cy0 + 350 - need[0].height / 2  # the row is centred at (w / 2, 350)
        s.put(need[0], x, ry, 0, 0)
        x += need[0].width
        s.number("ui/pass_digit", missing, x, ry, 0, 0)
        x += dw
        s.put(need[2], x, ry, 0, 0)
        s.put("ui/unlock_btn.png", cx0 + 410, cy0 + 397)
    return s.im


def map_screen(root, lang, full):
    """What the player sees: the bottom of the map, the buttons, the top bar."""
    s = Screen(root)
    s.im.alpha_composite(full.crop((0, full.height - H, W, full.height)))
    s.put("ui/wood.png", 0, 0, 0, 0)
    back = s.load("ui/back.png")
    bx, by = back.width / 2 + 20, back.height / 2 + 10
    s.put(back, bx, by)
    shop = s.load("ui/shop.png")
    sx = bx + back.width / 2 + shop.width / 2 + 10
    s.put(shop, sx, by)
    st = s.load("ui/set.png")
    s.put(st, sx + shop.width / 2 + st.width / 2 + 10, by)
    s.put("ui/wechat.png", s.load("ui/wechat.png").width / 2 + 20, H / 2 + 300)
    s.put("ui/stars_back.png", W - 10, H - 10, 1, 1)
    top_bar(s)
    return s.im


def top_bar(s):
    box = s.load("ui/digit_back.png")
    for i, (icon, value) in enumerate((("ui/coins.png", 1280), ("ui/stones.png", 36))):
        x0 = 10 + i * (box.width + 20)
        y0 = H - 60
        s.put(box, x0, y0, 0, 0)
        s.put(icon, x0, y0, 0, 0)
        add = s.put("ui/yellow_add.png", x0 + box.width, y0, 1, 0)
        s.number("ui/digit", value, x0 + box.width - add.width - 14, y0 + add.height / 2 + 4, 1, 0.5)


def level(root, theme):
    tmx = ET.parse(os.path.join(root, f"maps/sample_{theme}.tmx")).getroot()
    tw, th = int(tmx.get("tilewidth")), int(tmx.get("tileheight"))
    mw, mh = int(tmx.get("width")), int(tmx.get("height"))
    tiles = Image.open(os.path.join(root, f"maps/{theme}_tileset.png")).convert("RGBA")
    cols = tiles.width // tw
    layer = tmx.find("layer[@name='forehead']")
    gids = [int(v) for v in layer.find("data").text.replace("\n", "").split(",") if v.strip()]
    m = Image.new("RGBA", (mw * tw, mh * th))
    for i, gid in enumerate(gids):
        if gid:
            t = gid - 1
            m.paste(tiles.crop(((t % cols) * tw, (t // cols) * th, (t % cols + 1) * tw, (t // cols + 1) * th)),
                    ((i % mw) * tw, (i // mw) * th))
    s = Screen(root, color=(30, 30, 40, 255))
    mx0 = W / 2 - 0.5 * m.width  # map placed with anchor (0.5, 0.6888889) at centre + (0, 160)
    my0 = H / 2 + 160 - 0.6888889 * m.height
    s.put(m, mx0, my0, 0, 0)
    Hm = mh * th

    def cell(c, r):  # level cell centre, map space -> screen
        return mx0 + tw / 2 + c * tw, my0 + Hm - (th / 2 + (r + 4) * th)

    first = {"sea": 20, "desert": 25, "forest": 30, "snow": 35}[theme]
    s.put(f"ui/look/deco_{first + 2}.png", *cell(2, 9))
    s.put(f"ui/look/deco_{first}.png", *cell(10, 4))
    ex, ey = cell(9, 8)
    s.put("ui/hole_export.png", ex + tw / 2, ey + th / 2)
    hx, hy = cell(1, 1)
    s.put("ui/hole_import.png", hx - tw / 2, hy - th / 2)
    for c, r in ((2, 1), (3, 1), (7, 1), (8, 1), (3, 3), (5, 3), (6, 5), (2, 7), (3, 7), (8, 9)):
        s.put("ui/look/coin.png", *cell(c, r))
    s.put(f"ui/look/target_{theme}.png", *cell(10, 1))
    s.put(f"ui/look/target_{theme}.png", *cell(1, 9))
    s.put("ui/look/stone_blue.png", *cell(5, 5))
    kinds = {"sea": ("red", "teal"), "desert": ("yellow", "orange"), "forest": ("purple", "pink"), "snow": ("white", "teal")}[theme]
    s.put(f"ui/look/monster_{kinds[0]}.png", *cell(6, 3))
    s.put(f"ui/look/monster_{kinds[1]}.png", *cell(4, 9))
    s.put("ui/look/hero_1.png", hx - tw / 2, hy - th / 2)
    s.put("ui/pause.png", W - 10, H - 10, 1, 1, 0.8)
    up = s.load("ui/go_up.png")
    ux, uy = W / 2, 320 - 0.2 * up.height + 10
    s.put(up, ux, uy)
    dn = s.load("ui/go_down.png")
    dx, dy = ux, uy - up.height / 2 - dn.height / 2
    s.put(dn, dx, dy)
    s.put("ui/go_left.png", dx - dn.width, dy + dn.height / 2)
    s.put("ui/go_right.png", dx + dn.width, dy + dn.height / 2)
    top_bar(s)
    return s.im


FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"


def label(s, words, size, x, y, color=(255, 255, 255), ax=0.5, ay=0.5, stroke=None):
    """A text label as the game's labels draw it (approximately), anchored like a node."""
    font = ImageFont.truetype(FONT, size)
    l, t, r, b = font.getbbox(words)
    img = Image.new("RGBA", (r - l + 8, b - t + 8), (0, 0, 0, 0))
    ImageDraw.Draw(img).text((4 - l, 4 - t), words, font=font, fill=color + (255,),
                             stroke_width=2 if stroke else 0, stroke_fill=(stroke or (0, 0, 0)) + (255,))
    s.put(img, x, y, ax, ay)


def over(background):
    s = Screen(None)
    s.im = background.copy()
    s.im.alpha_composite(Image.new("RGBA", s.im.size, (0, 0, 0, 120)))
    return s


def content(s, root, image):
    """Places a panel's content image at the window centre; returns its origin and size."""
    s.root = root
    im = s.put(image, W / 2, H / 2)
    return W / 2 - im.width / 2, H / 2 - im.height / 2, im.width, im.height


def start_panel(root, lang, background):
    s = over(background)
    s.root = root
    s.put("ui/ui_back.png", W / 2, H / 2)
    x0, y0, w, h = content(s, root, "ui/ui_dialog_back.png")
    for k, (dx, dy) in enumerate(((-132, -135), (0, -100), (132, -135))):
        s.put("ui/golden_big_star.png" if k < 2 else "ui/big_star_none.png", x0 + w / 2 + dx, y0 + h + dy)
    label(s, "第 17 关" if lang != "en" else "Level 17", 30, x0 + w / 2, y0 + h - 35, (140, 70, 18))
    s.put("ui/close.png", x0 + w - 45, y0 + h - 110)
    fc = s.put("ui/free_coin_icon.png", x0 + w - 45, y0 + h - 30)
    label(s, "领金币" if lang != "en" else "Coins", 20, x0 + w - 45, y0 + h - 30 - fc.height / 2, ax=0.5, ay=0,
          stroke=(140, 70, 18))
    tb = s.put("ui/text_back_3.png", x0 + w / 2, y0 + 415)
    label(s, "收集 3 把钥匙打开出口，关卡里有 12 枚金币。" if lang != "en" else "Find 3 keys to open the exit; 12 coins inside.",
          26 if lang != "en" else 22, x0 + w / 2, y0 + 415, (0, 75, 136))
    btn = s.load("ui/start_game_back.png")
    s.put(btn, x0 + w / 2, y0 + btn.height / 2 + 100)
    s.put(f"ui/{lang}/start.png", x0 + w / 2, y0 + btn.height / 2 + 100 + 4)
    return s.im


def win_panel(root, lang, background):
    s = over(background)
    s.root = root
    s.put("ui/ui_back.png", W / 2, H / 2)
    x0, y0, w, h = content(s, root, "ui/ui_dialog_back.png")
    slots = ((-132, -135), (0, -100), (132, -135))
    for k, (dx, dy) in enumerate(slots):
        s.put("ui/golden_big_star.png" if k < 3 else "ui/big_star_none.png", x0 + w / 2 + dx, y0 + h + dy)
    s.number("ui/pass_digit", 3645, x0 + w / 2, y0 + h - 100 - 75)
    s.put(f"ui/{lang}/pass_success.png", x0 + w / 2, y0 + 505)
    tb = s.put("ui/text_back_2.png", x0 + w / 2, y0 + 370)
    s.put(f"ui/{lang}/new_record_cup.png", x0 + w / 2 - tb.width / 2 + 435 + 10, y0 + 370 - tb.height / 2 + 116 - 40, scale=0.7)
    label(s, "最高分" if lang != "en" else "Best", 28, x0 + w / 2 - tb.width / 2 + 455 * 0.33, y0 + 370 + 10, (0, 75, 136), 1, 0)
    s.number("ui/score_digit", 3645, x0 + w / 2 - tb.width / 2 + 455 * 0.33 + 6, y0 + 370 + 12, 0, 0)
    s.put("ui/coins.png", x0 + w / 2 - 120, y0 + 340)
    s.put("ui/x.png", x0 + w / 2 - 90, y0 + 340)
    s.number("ui/score_digit", 12, x0 + w / 2 - 60, y0 + 340)
    s.put("ui/stones.png", x0 + w / 2 + 40, y0 + 340)
    s.put("ui/x.png", x0 + w / 2 + 70, y0 + 340)
    s.number("ui/score_digit", 2, x0 + w / 2 + 96, y0 + 340)
    retry = s.load("ui/retry.png")
    rx = x0 + w / 2 - 210 + 214
    s.put(retry, rx, y0 + 223)
    s.put("ui/home_back.png", rx - retry.width - 30, y0 + 223)
    s.put("ui/next.png", rx + retry.width + 30, y0 + 223)
    bb = s.load("ui/button_back.png")
    s.put(bb, x0 + w / 2, y0 + bb.height / 2 + 80)
    s.put(f"ui/{lang}/show_off.png", x0 + w / 2, y0 + bb.height / 2 + 84)
    s.put("ui/free_coin_icon.png", x0 + w - 45, y0 + h - 30)
    return s.im


def loss_panel(root, lang, background):
    s = Screen(root)
    s.im = background.copy()
    g = s.load("ui/gray_back.png").resize((W, H))
    s.put(g, W / 2, H / 2)
    x0, y0, w, h = content(s, root, "ui/failure_back.png")
    s.put("ui/dialog_close.png", x0 + w - 20, y0 + h - 20)
    s.put(f"ui/{lang}/pass_failure.png", x0 + w / 2, y0 + 390)
    s.put(f"ui/{lang}/label_die_1.png", x0 + w / 2, y0 + 278)
    s.put("ui/relive_back.png", x0 + w / 2, y0 + 158, scale=1.2)
    label(s, "购买复活", 36, x0 + w / 2, y0 + 161, (64, 98, 14))
    s.put("ui/skip.png", x0 + w / 2, y0 + 80, scale=1.5)
    label(s, "跳过本关" if lang != "en" else "Skip", 24, x0 + w / 2, y0 + 82, (109, 73, 2))
    s.put("ui/finger.png", x0 + w / 2, y0 + 158, 0.2, 0.8)
    s.put("ui/free_coin_icon.png", x0 + w - 70, y0 + h + 40)
    return s.im


def pause_panel(root, lang, background):
    s = over(background)
    s.root = root
    r = s.load("ui/resume.png")
    s.put(r, r.width / 2 + 50, H - 80 - r.height / 2)
    s.put("ui/home.png", W / 2 - 140, H / 2)
    s.put("ui/replay.png", W / 2, H / 2)
    s.put("ui/sound.png", W / 2 + 140, H / 2)
    card = s.put("ui/xinshou.png", W / 2, H / 2 - 260)
    cx0, cy0 = W / 2 - card.width / 2, H / 2 - 260 - card.height / 2
    label(s, "碰到怪物就失败啦，再试一次吧！" if lang != "en" else "Monsters catch you on touch. Try again!", 20,
          cx0 + 372, cy0 + 104, (0, 83, 152))
    s.put("ui/button_back_new.png", cx0 + 474, cy0 + 27)
    s.put(f"ui/{lang}/I_know.png", cx0 + 474, cy0 + 29)
    return s.im


def main():
    root, out = sys.argv[1], sys.argv[2]
    lang = sys.argv[3] if len(sys.argv) > 3 else "zh-Hans"
    os.makedirs(out, exist_ok=True)
    title(root, lang).save(os.path.join(out, f"title_{lang}.png"))
    full = level_map(root, lang)
    full.save(os.path.join(out, "map_full.png"))
    map_screen(root, lang, full).save(os.path.join(out, "map.png"))
    levels = {}
    for theme in ("sea", "desert", "forest", "snow"):
        levels[theme] = level(root, theme)
        levels[theme].save(os.path.join(out, f"level_{theme}.png"))
    mp = Image.open(os.path.join(out, "map.png")).convert("RGBA")
    start_panel(root, lang, mp).save(os.path.join(out, "panel_start.png"))
    win_panel(root, lang, levels["forest"]).save(os.path.join(out, "panel_win.png"))
    loss_panel(root, lang, levels["desert"]).save(os.path.join(out, "panel_loss.png"))
    pause_panel(root, lang, levels["snow"]).save(os.path.join(out, "panel_pause.png"))
    print("previews in", out)


if __name__ == "__main__":
    main()
