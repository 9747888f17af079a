"""Shared drawing vocabulary of the game's art: palette, outlines, SVG building blocks.

One flat, cheerful style: bright fills, a soft darker outline of the fill's own hue,
a white gloss on round things and a faint ground shadow under figures.
"""
import colorsys

FONT = "WenQuanYi Micro Hei"
OUTLINE = "#4a2e1f"
LANGS = ("zh-Hans", "zh-Hant", "en")

# The four themes, told apart by their ground, walls and accents.
THEMES = {
    "sea": dict(floor="#bfe9f2", floor2="#a8dfeb", wall="#2f8fc4", wall_top="#5cc0e8", accent="#ff7f6b",
                sky1="#7fd6f5", sky2="#d9f6ff", ground="#f3dfa2"),
    "desert": dict(floor="#f6dca0", floor2="#efcf88", wall="#c9783e", wall_top="#e6a064", accent="#3fae5c",
                   sky1="#ffc46b", sky2="#fff0c9", ground="#f0c67a"),
    "forest": dict(floor="#c7e89a", floor2="#b6df84", wall="#3d8b3d", wall_top="#62b24f", accent="#ff8a3d",
                   sky1="#8fd37a", sky2="#e4f7c8", ground="#9fd06c"),
    "snow": dict(floor="#eef6fb", floor2="#e0eef7", wall="#7fa8d8", wall_top="#b7d3f2", accent="#ff6f91",
                 sky1="#a9c9f0", sky2="#f2f8ff", ground="#ffffff"),
}
THEME_ORDER = ("sea", "desert", "forest", "snow")


def shade(color, factor):
    """factor < 1 darkens, > 1 lightens, keeping the hue."""
    c = color.lstrip("#")
    r, g, b = (int(c[i : i + 2], 16) / 255 for i in (0, 2, 4))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    l = max(0.0, min(1.0, l * factor if factor < 1 else l + (1 - l) * (factor - 1)))
    r, g, b = colorsys.hls_to_rgb(h, l, s)
    return "#%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255))


def doc(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">{d}{body}</svg>')


def g(body, transform=None, opacity=None):
    attrs = ""
    if transform:
        attrs += f' transform="{transform}"'
    if opacity is not None:
        attrs += f' opacity="{opacity}"'
    return f"<g{attrs}>{body}</g>"


def circle(cx, cy, r, fill, stroke=None, sw=0, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:.2f}" fill="{fill}"{s} {extra}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=0, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<ellipse cx="{cx:.2f}" cy="{cy:.2f}" rx="{rx:.2f}" ry="{ry:.2f}" fill="{fill}"{s} {extra}/>'


def rect(x, y, w, h, fill, r=0, stroke=None, sw=0, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return (f'<rect x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" rx="{r:.2f}" '
            f'fill="{fill}"{s} {extra}/>')


def path(d, fill="none", stroke=None, sw=0, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{s} {extra}/>'


def poly(points, fill, stroke=None, sw=0, extra=""):
    pts = " ".join(f"{x:.2f},{y:.2f}" for x, y in points)
    s = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"' if stroke else ""
    return f'<polygon points="{pts}" fill="{fill}"{s} {extra}/>'


def text(x, y, s, size, fill="#ffffff", stroke=OUTLINE, sw=None, anchor="middle", weight="bold"):
    sw = size * 0.16 if sw is None else sw
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    st = f' stroke="{stroke}" stroke-width="{sw:.1f}" paint-order="stroke" stroke-linejoin="round"' if stroke else ""
    return (f'<text x="{x:.1f}" y="{y:.1f}" font-family="{FONT}" font-size="{size}" font-weight="{weight}" '
            f'text-anchor="{anchor}" fill="{fill}"{st}>{s}</text>')


def gloss(cx, cy, rx, ry, opacity=0.45):
    return ellipse(cx, cy, rx, ry, "#ffffff", extra=f'opacity="{opacity}"')


def shadow(cx, cy, rx, ry=None):
    return ellipse(cx, cy, rx, ry or rx * 0.28, "#000000", extra='opacity="0.18"')


def linear(id_, c1, c2, vertical=True):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    return (f'<linearGradient id="{id_}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/></linearGradient>')


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    import math

    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def eyes(cx, cy, spacing, r, look=(0, 0), blink=False, color=OUTLINE):
    """Two round cartoon eyes with a white sparkle; blink draws closed arcs."""
    out = ""
    for sx in (-1, 1):
        ex = cx + sx * spacing
        if blink:
            out += path(f"M{ex - r:.2f},{cy:.2f} q{r:.2f},{r * 0.8:.2f} {2 * r:.2f},0", stroke=color, sw=r * 0.5)
        else:
            out += ellipse(ex, cy, r * 0.9, r, "#ffffff", stroke=color, sw=r * 0.3)
            out += circle(ex + look[0] * r * 0.35, cy + look[1] * r * 0.35, r * 0.52, color)
            out += circle(ex + look[0] * r * 0.35 - r * 0.2, cy + look[1] * r * 0.35 - r * 0.25, r * 0.18, "#ffffff")
    return out
