"""Packs frames into sprite sheets with an XML property list (format 2) beside them."""
import os

from PIL import Image

from .cache import digest

PAD = 2


def _shelf_pack(sizes, width):
    """Places (w, h) boxes on shelves; returns positions and the used height."""
    x = y = shelf = 0
    pos = []
    for w, h in sizes:
        if x + w + PAD > width and x > 0:
            y += shelf + PAD
            x = shelf = 0
        pos.append((x + PAD, y + PAD))
        x += w + PAD
        shelf = max(shelf, h)
    return pos, y + shelf + 2 * PAD


def _plist(texture, size, frames):
    out = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
        '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
        '<plist version="1.0">',
        "<dict>",
        "  <key>frames</key>",
        "  <dict>",
    ]
    for name, (x, y, w, h) in frames:
        out += [
            f"    <key>{name}</key>",
            "    <dict>",
            f"      <key>frame</key><string>{{{{{x},{y}}},{{{w},{h}}}}}</string>",
            "      <key>offset</key><string>{0,0}</string>",
            "      <key>rotated</key><false/>",
            f"      <key>sourceColorRect</key><string>{{{{0,0}},{{{w},{h}}}}}</string>",
            f"      <key>sourceSize</key><string>{{{w},{h}}}</string>",
            "    </dict>",
        ]
    out += [
        "  </dict>",
        "  <key>metadata</key>",
        "  <dict>",
        "    <key>format</key><integer>2</integer>",
        f"    <key>textureFileName</key><string>{texture}</string>",
        f"    <key>size</key><string>{{{size[0]},{size[1]}}}</string>",
        "  </dict>",
        "</dict>",
        "</plist>",
        "",
    ]
    return "\n".join(out)


def build_sheet(plist_path, frame_pngs, cache, key):
    """frame_pngs: [(frame name, png path)] in declaration order."""
    texture_path = plist_path[: -len(".plist")] + ".png"
    if cache.fresh(plist_path, key) and os.path.exists(texture_path):
        return False
    images = [(name, Image.open(p).convert("RGBA")) for name, p in frame_pngs]
    order = sorted(range(len(images)), key=lambda i: -images[i][1].height)
    sizes = [images[i][1].size for i in order]
    area = sum((w + PAD) * (h + PAD) for w, h in sizes)
    width = max(max(w for w, _ in sizes) + 2 * PAD, 64)
    while width * width < area * 1.15:
        width *= 2
    width = min(width, 2048) if max(w for w, _ in sizes) + 2 * PAD <= 2048 else width
    pos, height = _shelf_pack(sizes, width)
    sheet = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    rects = {}
    for (x, y), i in zip(pos, order):
        name, im = images[i]
        sheet.paste(im, (x, y))
        rects[name] = (x, y, im.width, im.height)
    os.makedirs(os.path.dirname(plist_path), exist_ok=True)
    sheet.save(texture_path, optimize=False)
    with open(plist_path, "w", encoding="utf-8") as f:
        f.write(_plist(os.path.basename(texture_path), (width, height), [(n, rects[n]) for n, _ in images]))
    cache.done(plist_path, key)
    return True


def build_sheets(reg, out_root, cache, work_dir, version):
    """Rasterises every frame, then packs each sheet whose frames changed."""
    from .raster import rasterise

    jobs, per_sheet = {}, {}
    for sheet, frames in reg.frames.items():
        lst = per_sheet.setdefault(sheet, [])
        for name, svg in frames.items():
            png = os.path.join(work_dir, "frames", digest(sheet, name) + ".png")
            jobs[png] = svg
            lst.append((name, png, digest(version, svg)))
    rendered = rasterise(jobs, cache, work_dir, version)
    packed = 0
    for sheet, lst in per_sheet.items():
        key = digest(version, *[n + k for n, _, k in lst])
        if build_sheet(os.path.join(out_root, sheet), [(n, p) for n, p, _ in lst], cache, key):
            packed += 1
    return rendered, packed
