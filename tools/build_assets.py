#!/usr/bin/env python3
"""Builds the game's asset folder from the sources in assets/.

Files under assets/ are copied as they are, keeping their relative names
("luaConfig/...", "lua/...", "res/..."), except the source folders listed in
SOURCE_DIRS, which build steps turn into game files: the drawing code in
assets/art (SVG rasterised with rsvg-convert, frames packed into sheets, the
animation packs) and the recipes and scores in assets/sound (sox, fluidsynth,
oggenc). Only what changed is rebuilt: copies compare modification times,
generated files compare a hash of their source with the one stored in the cache.
"""
import argparse
import glob
import hashlib
import importlib.util
import os
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from assetgen.cache import BuildCache  # noqa: E402
from assetgen.packs import build_packs  # noqa: E402
from assetgen.raster import rasterise  # noqa: E402
from assetgen.registry import Registry  # noqa: E402
from assetgen.sheets import build_sheets  # noqa: E402
from assetgen.sound import build_sounds  # noqa: E402

SOURCE_DIRS = {"art", "sound"}
FONT_NAME = "FZY4JW--GB1-0.ttf"
FONT_CANDIDATES = [
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
]
DEFAULT_FONT_NAME = "fonts/default.ttf"


def newer(src, dst):
    return not os.path.exists(dst) or os.path.getmtime(src) > os.path.getmtime(dst)


def copy_tree(src_root, out_root, generated=()):
    """Copies the plain files; a committed copy of a generated file (the tileset images beside
    their .tsx, for Tiled) is left to its build step, so the build never ships a stale copy."""
    generated = {os.path.normpath(p) for p in generated}
    count = 0
    for dirpath, dirnames, filenames in os.walk(src_root):
        rel = os.path.relpath(dirpath, src_root)
        if rel == ".":
            dirnames[:] = [d for d in dirnames if d not in SOURCE_DIRS]
        for name in filenames:
            src = os.path.join(dirpath, name)
            if os.path.normpath(os.path.join(rel, name)) in generated:
                continue
            dst = os.path.normpath(os.path.join(out_root, rel, name))
            if newer(src, dst):
                os.makedirs(os.path.dirname(dst), exist_ok=True)
                shutil.copy2(src, dst)
                count += 1
    return count


def place_font(out_root):
    """The CJK font comes from a Debian package, never from git."""
    font = next((f for f in FONT_CANDIDATES if os.path.exists(f)), None)
    if font is None:
        print("build_assets: no CJK font found (install fonts-wqy-microhei)", file=sys.stderr)
        return False
    for name in (FONT_NAME, DEFAULT_FONT_NAME):
        dst = os.path.join(out_root, name)
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        if os.path.islink(dst) or os.path.exists(dst):
            if os.path.realpath(dst) == os.path.realpath(font):
                continue
            os.remove(dst)
        os.symlink(font, dst)
    return True


def code_version(*names):
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "assetgen")
    h = hashlib.sha1()
    for n in names:
        with open(os.path.join(here, n), "rb") as f:
            h.update(f.read())
    return h.hexdigest()[:12]


def load_sources(src_root):
    """Runs build(reg) of every module in assets/art and assets/sound."""
    reg = Registry()
    for folder in sorted(SOURCE_DIRS):
        path = os.path.join(src_root, folder)
        if path not in sys.path:
            sys.path.insert(0, path)
        for module_path in sorted(glob.glob(os.path.join(path, "*.py"))):
            name = f"gd_{folder}_{os.path.basename(module_path)[:-3]}"
            spec = importlib.util.spec_from_file_location(name, module_path)
            module = importlib.util.module_from_spec(spec)
            spec.loader.exec_module(module)
            if hasattr(module, "build"):
                module.build(reg)
    return reg


def generate(reg, out_root, cache_root):
    out_root = os.path.abspath(out_root)  # cache keys are output paths: one spelling per file
    cache = BuildCache(cache_root)
    try:
        images = {os.path.join(out_root, p): svg for p, svg in reg.images.items()}
        n_img = rasterise(images, cache, cache_root, code_version("raster.py"))
        n_frames, n_sheets = build_sheets(reg, out_root, cache, cache_root, code_version("raster.py", "sheets.py"))
        n_files = build_packs(reg, out_root, cache)
        n_snd = build_sounds(reg, out_root, cache, os.path.join(cache_root, "sound"),
                             code_version("sound.py", "midi.py"))
        removed = cache.prune([out_root, cache_root])
        if removed:
            print(f"build_assets: removed {removed} files no source declares any more")
    finally:
        cache.save()
    return n_img + n_frames + n_sheets + n_files + n_snd


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--src", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--cache", help="work folder for the incremental build (default: beside --out)")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    start = time.monotonic()
    reg = load_sources(args.src)
    copied = copy_tree(args.src, args.out, reg.images)
    ok = place_font(args.out)
    cache_root = args.cache or os.path.join(os.path.dirname(os.path.abspath(args.out)), "asset-cache")
    try:
        made = generate(reg, args.out, cache_root)
    except FileNotFoundError as e:  # a tool of the build is not installed
        print(f"build_assets: {e.filename} not found (scripts/install-deps installs the asset tools)",
              file=sys.stderr)
        return 1
    except subprocess.CalledProcessError as e:
        print(f"build_assets: {' '.join(map(str, e.cmd))} failed: {(e.stderr or b'').decode(errors='replace')}",
              file=sys.stderr)
        return 1
    if copied or made:
        print(f"build_assets: {copied} files copied, {made} generated in {time.monotonic() - start:.1f} s")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
