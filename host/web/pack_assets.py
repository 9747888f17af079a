#!/usr/bin/python3
"""Stages the built assets as the page ships them.

Everything in the asset folder is copied (links followed) except the game font, which the
asset build links in twice under two names from a 5 MB Debian CJK collection: the page ships it
once, cut to the characters the game's texts can show (every non-ASCII character in the Lua
tables, layouts, maps and the game's own sources, plus printable ASCII and common CJK
punctuation), and the browser host links the second name at start. Text that arrives later with
other characters (a remote parameter, say) shows those characters as empty boxes.

PNGs are recompressed losslessly with Debian's optipng (a quarter smaller), each once.

Writes <out>.stamp, changed only when the staged folder changed, so the page is relinked only then.
"""
import argparse
import concurrent.futures
import hashlib
import os
import shutil
import subprocess
import sys

FONT_NAME = "FZY4JW--GB1-0.ttf"
FONT_ALIASES = {FONT_NAME, os.path.join("fonts", "default.ttf")}
TEXT_SUFFIXES = (".lua", ".xml", ".plist", ".tmx", ".tsx", ".txt", ".json", ".cpp", ".h")
EXTRA = "".join(chr(c) for c in range(0x20, 0x7F)) + "，。！？、：；“”‘’（）《》【】…—·～％＋－×÷"


def characters(roots):
    chars = set(EXTRA)
    for root in roots:
        for folder, _, files in os.walk(root):
            for name in files:
                if not name.endswith(TEXT_SUFFIXES):
                    continue
                try:
                    with open(os.path.join(folder, name), encoding="utf-8") as f:
                        text = f.read()
                except (UnicodeDecodeError, OSError):
                    continue
                chars.update(c for c in text if ord(c) > 0x7F and c.isprintable())
    return "".join(sorted(chars))


def optimise_pngs(paths):
    optipng = shutil.which("optipng")
    if not optipng:
        print("pack_assets: no optipng; the images ship as built", file=sys.stderr)
        return
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        for p in pool.map(lambda p: subprocess.run([optipng, "-quiet", "-o2", "-strip", "all", p]), paths):
            if p.returncode != 0:
                sys.exit(f"pack_assets: optipng failed on {p.args[-1]}")


def stage(assets, out):
    wanted = set()
    fresh_pngs = []
    for folder, _, files in os.walk(assets, followlinks=True):
        for name in files:
            rel = os.path.relpath(os.path.join(folder, name), assets)
            if rel in FONT_ALIASES:
                continue
            wanted.add(rel)
            dst = os.path.join(out, rel)
            src = os.path.join(folder, name)
            if os.path.exists(dst) and os.path.getmtime(dst) >= os.path.getmtime(src):
                continue
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            shutil.copyfile(src, dst)
            if name.endswith(".png"):
                fresh_pngs.append(dst)
    optimise_pngs(fresh_pngs)
    wanted.add(FONT_NAME)
    for folder, _, files in os.walk(out):
        for name in files:
            rel = os.path.relpath(os.path.join(folder, name), out)
            if rel not in wanted:
                os.remove(os.path.join(folder, name))


def subset_font(assets, sources, out):
    font = os.path.realpath(os.path.join(assets, FONT_NAME))
    text = characters([assets, os.path.join(sources, "src"), os.path.join(sources, "host", "web")])
    text_file = out + ".chars.txt"
    with open(text_file, "w", encoding="utf-8") as f:
        f.write(text)
    dst = os.path.join(out, FONT_NAME)
    key = hashlib.sha256((font + str(os.path.getmtime(font)) + text).encode()).hexdigest()
    key_file = out + ".font-key"
    if os.path.exists(dst) and os.path.exists(key_file) and open(key_file).read() == key:
        return
    subprocess.run([sys.executable, "-m", "fontTools.subset", font, "--font-number=0",
                    "--text-file=" + text_file, "--output-file=" + dst, "--layout-features=*",
                    "--notdef-outline", "--drop-tables+=FFTM"], check=True)
    with open(key_file, "w") as f:
        f.write(key)


def fingerprint(out):
    h = hashlib.sha256()
    for folder, dirs, files in os.walk(out):
        dirs.sort()
        for name in sorted(files):
            p = os.path.join(folder, name)
            st = os.stat(p)
            h.update(f"{os.path.relpath(p, out)} {st.st_size} {st.st_mtime_ns}\n".encode())
    return h.hexdigest()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", required=True)
    ap.add_argument("--sources", required=True)
    ap.add_argument("--out", required=True)
    a = ap.parse_args()
    if not os.path.isfile(os.path.join(a.assets, "manifest.txt")):
        sys.exit(f"pack_assets: {a.assets} holds no built assets (build the gd_assets target first)")
    os.makedirs(a.out, exist_ok=True)
    stage(a.assets, a.out)
    subset_font(a.assets, a.sources, a.out)
    stamp = a.out + ".stamp"
    fp = fingerprint(a.out)
    if not os.path.exists(stamp) or open(stamp).read() != fp:
        with open(stamp, "w") as f:
            f.write(fp)


if __name__ == "__main__":
    main()
