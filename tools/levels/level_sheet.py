#!/usr/bin/env python3
"""Lays the verifier's level entries out as one PNG per theme: each level's opening frame with its
winning route (white, start to finish going from green to gold), the monsters' paths (red) and the
route's figures, so a designer sees a whole theme at a glance.

usage: level_sheet.py ENTRY_DIR OUT_DIR      (entries from `gd_verify_levels --sheet ENTRY_DIR`)
"""
import glob
import json
import os
import sys

from PIL import Image, ImageDraw, ImageFont

THEMES = {1: "sea", 2: "desert", 3: "forest", 4: "snow"}
COLS, THUMB_W, CAPTION = 5, 320, 44
MONSTER_COLOURS = [(255, 60, 60), (255, 140, 40), (220, 60, 220), (255, 220, 60), (60, 200, 255), (255, 255, 255)]


def font(size):
    for path in ("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                 "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"):
        if os.path.exists(path):
            return ImageFont.truetype(path, size)
    return ImageFont.load_default()


def draw_entry(png, entry):
    im = Image.open(png).convert("RGB")
    over = Image.new("RGBA", im.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(over)
    for i, path in enumerate(entry["monsters"]):
        if len(path) > 1:
            d.line([tuple(p) for p in path], fill=MONSTER_COLOURS[i % len(MONSTER_COLOURS)] + (170,), width=5)
    route = [tuple(p) for p in entry["route"]]
    for i in range(1, len(route)):
        t = i / max(1, len(route) - 1)
        colour = (int(60 + 195 * t), int(220 - 20 * t), int(90 - 60 * t), 255)
        d.line([route[i - 1], route[i]], fill=(0, 0, 0, 255), width=9)
        d.line([route[i - 1], route[i]], fill=colour, width=5)
    if route:
        x, y = route[0]
        d.ellipse([x - 10, y - 10, x + 10, y + 10], outline=(0, 255, 0, 255), width=4)
    im = Image.alpha_composite(im.convert("RGBA"), over).convert("RGB")
    scale = THUMB_W / im.width
    return im.resize((THUMB_W, int(im.height * scale)), Image.LANCZOS)


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    src, out = sys.argv[1:]
    os.makedirs(out, exist_ok=True)
    entries = {}
    for path in sorted(glob.glob(os.path.join(src, "level_*.json"))):
        with open(path, encoding="utf-8") as f:
            e = json.load(f)
        png = path[:-5] + ".png"
        if os.path.exists(png):
            entries[e["level"]] = (png, e)
    if not entries:
        print(f"level_sheet: no entries in {src}", file=sys.stderr)
        return 1
    big, small = font(20), font(15)
    for theme, name in THEMES.items():
        ids = [i for i in sorted(entries) if (i - 1) // 15 + 1 == theme]
        if not ids:
            continue
        thumbs = [(i, draw_entry(*entries[i]), entries[i][1]) for i in ids]
        th = max(t.height for _, t, _ in thumbs)
        rows = (len(thumbs) + COLS - 1) // COLS
        sheet = Image.new("RGB", (COLS * THUMB_W, rows * (th + CAPTION) + 40), (40, 40, 48))
        d = ImageDraw.Draw(sheet)
        figures = [e["difficulty"] for _, _, e in thumbs]
        d.text((10, 8), f"{name}: levels {ids[0]}-{ids[-1]}   difficulty {min(figures):.1f} to {max(figures):.1f}",
               fill=(255, 255, 255), font=big)
        for k, (i, t, e) in enumerate(thumbs):
            x, y = (k % COLS) * THUMB_W, 40 + (k // COLS) * (th + CAPTION)
            sheet.paste(t, (x, y))
            margin = "none" if e["tightest"] >= 9999 else f"{e['tightest']:.0f}px"
            fair = "" if e["fair"] else "  UNFAIR START"
            d.text((x + 6, y + th + 2), f"Level {i}   difficulty {e['difficulty']:.1f}{fair}",
                   fill=(255, 230, 120) if e["fair"] else (255, 90, 90), font=big)
            d.text((x + 6, y + th + 24),
                   f"{e['seconds']:.0f}s  {e['close']} close  margin {margin}  wait {e['wait']:.1f}s",
                   fill=(220, 220, 220), font=small)
        target = os.path.join(out, f"theme_{theme}_{name}.png")
        sheet.save(target)
        print(f"{len(thumbs)} levels -> {target}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
