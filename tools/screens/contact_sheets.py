#!/usr/bin/env python3
"""One contact sheet per language from the screen matrix in a folder.

The pictures are named LANG_WxH_SCREEN.png; a sheet has one row per screen and one column
per shape, each picture scaled to the same height, with the names written beside them.
"""
import os
import re
import sys

from PIL import Image, ImageDraw

ROW_HEIGHT = 360
LABEL_WIDTH = 200
GAP = 8


def main(folder):
    pattern = re.compile(r"^(en|zh-Hans|zh-Hant)_(\d+)x(\d+)_(.+)\.png$")
    shots = {}
    for name in sorted(os.listdir(folder)):
        m = pattern.match(name)
        if m:
            lang, w, h, screen = m.group(1), int(m.group(2)), int(m.group(3)), m.group(4)
            shots.setdefault(lang, {}).setdefault(screen, {})[(w, h)] = os.path.join(folder, name)
    if not shots:
        sys.exit("contact_sheets: no screens in " + folder)
    for lang, screens in sorted(shots.items()):
        shapes = sorted({s for per in screens.values() for s in per}, key=lambda s: (s[0], s[1]))
        widths = [round(w * ROW_HEIGHT / h) for (w, h) in shapes]
        sheet_w = LABEL_WIDTH + sum(widths) + GAP * (len(shapes) + 1)
        sheet_h = 30 + (ROW_HEIGHT + GAP) * len(screens) + GAP
        sheet = Image.new("RGB", (sheet_w, sheet_h), (40, 40, 40))
        draw = ImageDraw.Draw(sheet)
        x = LABEL_WIDTH + GAP
        for (w, h), cw in zip(shapes, widths):
            draw.text((x, 8), "%dx%d" % (w, h), fill=(255, 255, 255))
            x += cw + GAP
        y = 30
        for screen, per in sorted(screens.items()):
            draw.text((8, y + ROW_HEIGHT // 2), screen, fill=(255, 255, 255))
            x = LABEL_WIDTH + GAP
            for shape, cw in zip(shapes, widths):
                if shape in per:
                    with Image.open(per[shape]) as im:
                        sheet.paste(im.convert("RGB").resize((cw, ROW_HEIGHT)), (x, y))
                x += cw + GAP
            y += ROW_HEIGHT + GAP
        out = os.path.join(folder, "sheet_%s.png" % lang)
        sheet.save(out)
        print("contact sheet:", out)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build/screens")
