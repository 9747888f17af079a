#!/usr/bin/env python3
"""Draws every image of a built asset folder onto one PNG, for a quick look at the art.

usage: contact_sheet.py ASSET_DIR OUT.png [substring ...]
Sheets are shown whole; each image is scaled to fit its cell and labelled with its name.
"""
import os
import sys

from PIL import Image, ImageDraw

CELL, LABEL, COLS = 150, 14, 10


def main():
    root, out, *filters = sys.argv[1:]
    files = []
    for dirpath, _, names in os.walk(root):
        for n in sorted(names):
            p = os.path.join(dirpath, n)
            rel = os.path.relpath(p, root)
            if n.endswith((".png", ".jpg")) and (not filters or any(f in rel for f in filters)):
                files.append((rel, p))
    files.sort()
    rows = (len(files) + COLS - 1) // COLS
    sheet = Image.new("RGB", (COLS * CELL, rows * (CELL + LABEL)), (120, 120, 130))
    draw = ImageDraw.Draw(sheet)
    for i, (rel, p) in enumerate(files):
        x, y = (i % COLS) * CELL, (i // COLS) * (CELL + LABEL)
        for cx in range(0, CELL, 10):  # checkerboard shows transparency
            for cy in range(0, CELL, 10):
                if (cx // 10 + cy // 10) % 2:
                    draw.rectangle([x + cx, y + cy, x + cx + 9, y + cy + 9], fill=(140, 140, 150))
        im = Image.open(p).convert("RGBA")
        im.thumbnail((CELL - 4, CELL - 4))
        sheet.paste(im, (x + (CELL - im.width) // 2, y + (CELL - im.height) // 2), im)
        draw.text((x + 2, y + CELL), rel[-24:], fill=(255, 255, 255))
    sheet.save(out)
    print(f"{len(files)} images -> {out}")


if __name__ == "__main__":
    main()
