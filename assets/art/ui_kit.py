"""Building blocks of the interface art: chunky pill and round buttons, panels, icons."""
import math

from style import OUTLINE, circle, doc, ellipse, g, gloss, path, poly, rect, shade, star_points, text

WHITE = "#ffffff"


def pill(w, h, color, pressed=False, content="", radius=None):
    """A raised button: body, darker lip below, gloss on top. Pressed sinks and darkens."""
    r = h / 2 if radius is None else radius
    lip = 3 if pressed else 7
    c = shade(color, 0.85) if pressed else color
    o = shade(color, 0.45)
    top = 3 + (7 - lip)
    b = rect(3, top, w - 6, h - 6 - (7 - lip), shade(color, 0.6), r, o, 3)
    b += rect(3, top, w - 6, h - 6 - lip - (7 - lip), c, r, o, 3)
    b += rect(12, top + 5, w - 24, (h - 12) * 0.32, WHITE, r * 0.6, extra='opacity="0.35"')
    if content:
        b += g(content, f"translate(0 {7 - lip:.1f})")
    return doc(w, h, b)


def round_button(size, color, icon, pressed=False):
    """icon: svg drawn in a 100-unit box centred on the button face."""
    s = size
    lip = 2 if pressed else 6
    c = shade(color, 0.85) if pressed else color
    o = shade(color, 0.45)
    cy = s / 2 - 3 + (6 - lip)
    r = s / 2 - 6
    b = circle(s / 2, cy + lip, r, shade(color, 0.6), o, 3)
    b += circle(s / 2, cy, r, c, o, 3)
    b += ellipse(s / 2, cy - r * 0.55, r * 0.62, r * 0.3, WHITE, extra='opacity="0.3"')
    k = r * 1.5 / 100
    b += g(icon, f"translate({s / 2 - 50 * k:.2f} {cy - 50 * k:.2f}) scale({k:.4f})")
    return doc(s, s, b)


def panel_body(w, h, fill="#fff4dc", border="#f0a640", inner="#ffe6b3", radius=36):
    o = shade(border, 0.5)
    b = rect(6, 12, w - 12, h - 14, "#000000", radius, extra='opacity="0.18"')
    b += rect(4, 4, w - 8, h - 14, border, radius, o, 4)
    b += rect(18, 18, w - 36, h - 42, fill, radius * 0.7, shade(border, 0.75), 3)
    b += rect(30, 30, w - 60, (h - 60) * 0.18, inner, radius * 0.5, extra='opacity="0.6"')
    for x, y in ((16, 16), (w - 16, 16), (16, h - 26), (w - 16, h - 26)):
        b += circle(x, y, 6, shade(border, 1.3), o, 2)
    return b


def panel(w, h, **kw):
    return doc(w, h, panel_body(w, h, **kw))


# ------------------------------------------------------------- icons (100-unit box)
def icon(name, color=WHITE, o=OUTLINE):
    sw = 7
    if name == "play":
        return poly([(34, 20), (82, 50), (34, 80)], color, o, sw)
    if name == "pause":
        return rect(26, 20, 18, 60, color, 5, o, sw) + rect(56, 20, 18, 60, color, 5, o, sw)
    if name == "gear":
        teeth = []
        for i in range(16):
            r = 42 if i % 2 == 0 else 32
            a = math.radians(i * 22.5)
            teeth.append((50 + r * math.cos(a), 50 + r * math.sin(a)))
        return poly(teeth, color, o, sw) + circle(50, 50, 13, shade(color, 0.7) if color != WHITE else "#9aa3b5", o, sw * 0.7)
    if name == "question":
        return text(50, 80, "?", 84, color, o, 10)
    if name == "back":
        return path("M62,18 L28,50 L62,82", stroke=o, sw=26) + path("M62,18 L28,50 L62,82", stroke=color, sw=13)
    if name == "next":
        return path("M38,18 L72,50 L38,82", stroke=o, sw=26) + path("M38,18 L72,50 L38,82", stroke=color, sw=13)
    if name == "home":
        return poly([(50, 14), (88, 48), (78, 48), (78, 84), (22, 84), (22, 48), (12, 48)], color, o, sw) + \
            rect(42, 58, 16, 26, shade(color, 0.75) if color != WHITE else "#f0a640", 3, o, 4)
    if name == "retry":
        return path("M74,34 A28,28 0 1,0 78,56", stroke=o, sw=24) + path("M74,34 A28,28 0 1,0 78,56", stroke=color, sw=12) + \
            poly([(62, 18), (90, 26), (76, 50)], color, o, 5)
    if name == "shop":
        return path("M20,38 L80,38 L74,84 L26,84 Z", fill=color, stroke=o, sw=sw) + \
            path("M36,40 Q36,16 50,16 Q64,16 64,40", stroke=o, sw=14) + path("M36,40 Q36,16 50,16 Q64,16 64,40", stroke=color, sw=6) + \
            poly(star_points(50, 62, 13, 6), "#ffd447", o, 3)
    if name == "sound":
        b = poly([(16, 38), (34, 38), (54, 18), (54, 82), (34, 62), (16, 62)], color, o, sw)
        return b + path("M66,34 Q76,50 66,66 M76,24 Q92,50 76,76", stroke=o, sw=14) + \
            path("M66,34 Q76,50 66,66 M76,24 Q92,50 76,76", stroke=color, sw=6)
    if name == "silence":
        b = poly([(16, 38), (34, 38), (54, 18), (54, 82), (34, 62), (16, 62)], color, o, sw)
        return b + path("M66,36 L88,64 M88,36 L66,64", stroke=o, sw=16) + path("M66,36 L88,64 M88,36 L66,64", stroke="#ff5a5a", sw=8)
    if name == "chat":
        return path("M50,16 C78,16 90,32 90,48 C90,66 72,78 50,78 C44,78 38,77 33,75 L16,86 L22,68 C14,62 10,55 10,48 C10,32 24,16 50,16 Z",
                    fill=color, stroke=o, sw=sw) + circle(34, 48, 6, o) + circle(50, 48, 6, o) + circle(66, 48, 6, o)
    if name == "share":
        return circle(28, 50, 12, color, o, 6) + circle(72, 26, 12, color, o, 6) + circle(72, 74, 12, color, o, 6) + \
            path("M38,44 L62,30 M38,56 L62,70", stroke=o, sw=8)
    if name == "star":
        return poly(star_points(50, 53, 40, 18), "#ffd447", o, sw)
    if name == "megaphone":
        return poly([(18, 40), (36, 40), (76, 18), (76, 82), (36, 60), (18, 60)], color, o, sw) + \
            rect(30, 60, 14, 22, color, 4, o, 5)
    if name == "close":
        return path("M28,28 L72,72 M72,28 L28,72", stroke=o, sw=26) + path("M28,28 L72,72 M72,28 L28,72", stroke=color, sw=13)
    if name == "plus":
        return path("M50,20 L50,80 M20,50 L80,50", stroke=o, sw=28) + path("M50,20 L50,80 M20,50 L80,50", stroke=color, sw=14)
    if name == "lock":
        return path("M32,46 L32,32 Q32,14 50,14 Q68,14 68,32 L68,46", stroke=o, sw=16) + \
            path("M32,46 L32,32 Q32,14 50,14 Q68,14 68,32 L68,46", stroke="#c4cad6", sw=7) + \
            rect(22, 44, 56, 42, "#ffd447", 8, o, sw) + circle(50, 60, 6, o) + rect(47, 62, 6, 12, o)
    if name == "coin":
        return circle(50, 50, 40, "#f5b82e", "#a8620e", 6) + circle(50, 50, 29, "#ffd447", "#d8901c", 4) + \
            poly(star_points(50, 51, 18, 8), "#f5b82e", "#c47a12", 3) + gloss(36, 30, 10, 6, 0.6)
    if name == "gem":
        c = "#3fa9f5"
        co = shade(c, 0.45)
        return poly([(14, 38), (30, 16), (70, 16), (86, 38), (50, 88)], c, co, 6) + \
            poly([(30, 16), (40, 38), (60, 38), (70, 16)], shade(c, 1.35)) + \
            path("M14,38 L86,38 M40,38 L50,88 L60,38", stroke=co, sw=3) + \
            poly([(14, 38), (30, 16), (70, 16), (86, 38), (50, 88)], "none", co, 6)
    if name == "bag":
        return path("M30,30 L70,30 L86,80 Q86,88 78,88 L22,88 Q14,88 14,80 Z", fill="#d99a4e", stroke=o, sw=sw) + \
            path("M36,30 L30,14 L70,14 L64,30", fill="#e8b36b", stroke=o, sw=sw * 0.8) + \
            circle(50, 60, 16, "#ffd447", "#a8620e", 4) + text(50, 68, "$", 24, "#a8620e", None)
    if name == "hourglass":
        return path("M28,14 H72 M28,86 H72", stroke=o, sw=10) + \
            path("M32,16 L68,16 L68,24 Q68,40 54,50 Q68,60 68,76 L68,84 L32,84 L32,76 Q32,60 46,50 Q32,40 32,24 Z",
                 fill=color, stroke=o, sw=5) + poly([(40, 78), (60, 78), (50, 62)], "#ffd447") + poly([(40, 28), (60, 28), (50, 42)], "#ffd447")
    if name == "snowflake":
        b = ""
        for a in range(0, 180, 60):
            b += path(f"M50,14 L50,86 M42,22 L50,30 L58,22 M42,78 L50,70 L58,78", stroke=o, sw=13, extra=f'transform="rotate({a} 50 50)"')
        for a in range(0, 180, 60):
            b += path(f"M50,14 L50,86 M42,22 L50,30 L58,22 M42,78 L50,70 L58,78", stroke=color, sw=6, extra=f'transform="rotate({a} 50 50)"')
        return b
    if name == "ghost":
        return path("M22,86 L22,46 C22,10 78,10 78,46 L78,86 q-9,-9 -14,0 q-7,-9 -14,0 q-7,-9 -14,0 q-5,-9 -14,0 Z",
                    fill=color, stroke=o, sw=sw, extra='opacity="0.9"') + circle(40, 46, 6, o) + circle(60, 46, 6, o)
    if name == "hand":
        return hand_icon()
    raise KeyError(name)


def hand_icon():
    """A white-gloved pointing hand, finger up-left."""
    o = OUTLINE
    b = path("M38,10 Q46,6 50,14 L54,44 Q60,38 66,44 Q72,40 78,48 Q86,46 88,56 L86,80 Q80,96 60,96 "
             "L46,96 Q34,94 28,80 L18,60 Q16,52 24,50 Q30,50 34,58 L36,62 L30,16 Q32,10 38,10 Z",
             fill="#ffffff", stroke=o, sw=5)
    b += path("M54,44 L56,60 M66,44 L68,62 M78,48 L78,64", stroke=o, sw=4)
    return b


def label(w, h, words, size, fill="#ffffff", stroke=OUTLINE, sw=None, y=None):
    return text(w / 2, (h / 2 + size * 0.36) if y is None else y, words, size, fill, stroke, sw)
