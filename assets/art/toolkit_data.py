"""Data files of the animation toolkit: the per-frame interval table and a frame offsets file.

The interval table lists, per id, a resource and the delay of each of its frames; the
offsets file moves a sprite per frame (byte 0 unused, byte 1 the record count, then one
little-endian int16 x, int16 y pair per frame).
"""
import struct

# id -> (resource, per-frame delays in seconds)
INTERVALS = {
    1: ("role", [0.2, 0.2, 0.2, 0.35]),
    2: ("role_die", [0.12, 0.12, 0.12, 0.12]),
    3: ("hero_animation", [0.12, 0.1, 0.16, 0.1, 0.12, 0.3]),
    4: ("hole_import", [0.08, 0.08, 0.08, 0.08, 0.1, 0.14]),
    5: ("hole_export", [0.08, 0.08, 0.08, 0.08, 0.1, 0.14]),
    6: ("coin_animation", [0.12, 0.1, 0.08, 0.1]),
}

# The title hero's hop, one offset per frame of "hero_animation".
HERO_HOP = [(0, 0), (0, 6), (0, 12), (0, 6), (0, 0), (0, 0)]


def interval_table():
    rows = ['<?xml version="1.0" encoding="UTF-8"?>', "<intervals>"]
    for i, (res, delays) in INTERVALS.items():
        d = ",".join(f"{x:g}" for x in delays)
        rows.append(f'  <interval id="{i}" res="{res}" frame_count="{len(delays)}" delays="{d}"/>')
    rows += ["</intervals>", ""]
    return "\n".join(rows)


def offsets(records):
    if len(records) > 64:
        raise ValueError("an offsets file holds at most 64 records")
    return bytes([0, len(records)]) + b"".join(struct.pack("<hh", x, y) for x, y in records)


def build(reg):
    reg.file("res/configure/internal_animation.xml", interval_table())
    reg.file("res/offsets/hero_hop.bin", offsets(HERO_HOP))
