"""Rasterises SVG sources with rsvg-convert, in parallel, skipping unchanged ones."""
import concurrent.futures
import os
import subprocess

from PIL import Image

from .cache import digest

RSVG = "rsvg-convert"


def _render(svg_text, svg_path, png_path):
    os.makedirs(os.path.dirname(svg_path), exist_ok=True)
    os.makedirs(os.path.dirname(png_path), exist_ok=True)
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write(svg_text)
    subprocess.run([RSVG, "-o", png_path, svg_path], check=True)


def _to_jpeg(png_path, jpg_path):
    with Image.open(png_path) as im:
        im.convert("RGB").save(jpg_path, "JPEG", quality=88)


def rasterise(jobs, cache, work_dir, version):
    """jobs: {output path: svg text}. Outputs ending in .jpg go through a PNG first."""
    todo = []
    for out, svg in jobs.items():
        key = digest(version, svg)
        if cache.fresh(out, key):
            continue
        name = digest(out)
        svg_path = os.path.join(work_dir, "svg", name + ".svg")
        png_path = out if out.endswith(".png") else os.path.join(work_dir, "png", name + ".png")
        todo.append((out, key, svg, svg_path, png_path))

    def run(job):
        out, key, svg, svg_path, png_path = job
        _render(svg, svg_path, png_path)
        if out.endswith(".jpg"):
            _to_jpeg(png_path, out)
        return out, key

    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for out, key in pool.map(run, todo):
            cache.done(out, key)
    return len(todo)
