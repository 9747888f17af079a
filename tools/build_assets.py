#!/usr/bin/env python3
"""Builds the game's asset folder from the sources in assets/.

Files under assets/ are copied as they are, keeping their relative names
("luaConfig/...", "lua/...", "res/..."), except the source folders listed in
SOURCE_DIRS, which build steps turn into game files. Only what changed is
rebuilt: every output is compared with its inputs' modification times.
"""
import argparse
import os
import shutil
import sys

SOURCE_DIRS = {"art", "sound"}
FONT_NAME = "FZY4JW--GB1-0.ttf"
FONT_CANDIDATES = [
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
]
DEFAULT_FONT_NAME = "fonts/default.ttf"


def newer(src, dst):
    return not os.path.exists(dst) or os.path.getmtime(src) > os.path.getmtime(dst)


def copy_tree(src_root, out_root):
    count = 0
    for dirpath, dirnames, filenames in os.walk(src_root):
        rel = os.path.relpath(dirpath, src_root)
        if rel == ".":
            dirnames[:] = [d for d in dirnames if d not in SOURCE_DIRS]
        for name in filenames:
            src = os.path.join(dirpath, name)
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


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--src", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    copied = copy_tree(args.src, args.out)
    ok = place_font(args.out)
    if copied:
        print(f"build_assets: {copied} files copied")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
