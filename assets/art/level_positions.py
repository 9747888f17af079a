"""Where the sixty level icons sit on the level map, and the map's five images.

Positions are offsets from the map layer's centre in pixels (y up), the values that the
level table's "position" entries take; the map art draws its road through them.
"""
MAP_W = 768
# Bottom to top: map1_down, map1_up (sea), map_2 (desert), map_3 (forest), map_4 (snow).
MAP_IMAGES = [("ui/map1_down.jpg", 896), ("ui/map1_up.jpg", 896), ("ui/map_2.jpg", 1798),
              ("ui/map_3.jpg", 1608), ("ui/map_4.jpg", 2450)]
MAP_H = sum(h for _, h in MAP_IMAGES)
# Theme bands (absolute y from the map bottom) in which each theme's fifteen levels lie.
BANDS = {"sea": (230, 1640), "desert": (1990, 3480), "forest": (3760, 5080), "snow": (5400, 6900)}
THEMES = ("sea", "desert", "forest", "snow")


def absolute_positions():
    """[(x, y)] from the bottom-left of the map, level 1 first."""
    out = []
    for t, theme in enumerate(THEMES):
        y0, y1 = BANDS[theme]
        # Five rows of three, the road snaking left-right-left up the band.
        for i in range(15):
            row, col = divmod(i, 3)
            if (row + t) % 2:
                col = 2 - col
            step = (y1 - y0 - 2 * 60) / 4
            y = y0 + row * step + (i % 3) * 60
            x = MAP_W / 2 + (col - 1) * 220
            out.append((round(x), round(y)))
    return out


def positions():
    """[(dx, dy)] from the map layer's centre, level 1 first."""
    return [(x - MAP_W // 2, y - MAP_H // 2) for x, y in absolute_positions()]


if __name__ == "__main__":
    for i, (dx, dy) in enumerate(positions(), 1):
        print(f"{i} {{{dx}, {dy}}}")
