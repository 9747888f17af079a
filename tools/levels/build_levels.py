#!/usr/bin/env python3
"""Builds the sixty levels from their descriptions in tools/levels/src/level_NN.txt.

Writes assets/maps/level_NN.tmx (TMX that Tiled opens, using the theme's .tsx tileset) and the
level rows of assets/luaConfig/STPassConfig.lua, PassMonsterConfig.lua and
MonsterActionConfig.lua. A level's best_time (par time) is its verified route time × 1.2
(tests/fixtures/replays/verified.txt, written by `make verify-levels`). See docs/levels.md.
"""
import os
import re
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SRC = os.path.join(ROOT, "tools", "levels", "src")
MAPS = os.path.join(ROOT, "assets", "maps")
LUA = os.path.join(ROOT, "assets", "luaConfig")
VERIFIED = os.path.join(ROOT, "tests", "fixtures", "replays", "verified.txt")
sys.path.insert(0, os.path.join(ROOT, "assets", "art"))
import level_positions  # noqa: E402  (the icon road drawn on the level map)

THEMES = {"sea": 1, "desert": 2, "forest": 3, "snow": 4}
COLS, LEVEL_ROWS, HIDDEN, MAP_ROWS, TILE = 12, 13, 4, 27, 64
TARGET_LOOK = {1: 16, 2: 17, 3: 18, 4: 19}
STONE_LOOKS = (12, 13, 14, 15)
ARG_FIELD = {1: "line_arg", 2: "circle_arg", 3: "rect_arg", 4: "rad_arg", 5: "closedline_arg",
             6: "delay_time", 7: "combination_ids", 8: "lines_moveBy", 9: "lines_combine_ids"}
KINDS = "ABCDEFG"


class LevelError(Exception):
    pass


def parse(path, level_id):
    lv = {"id": level_id, "motions": {}, "monsters": [], "decos": [], "movers": [], "grid": []}
    lines = open(path, encoding="utf-8").read().splitlines()
    i = 0
    while i < len(lines):
        raw = lines[i]
        if raw.lstrip().startswith("# ") or raw.strip() == "":
            i += 1
            continue
        words = raw.split()
        if words[0] == "theme":
            lv["theme"] = THEMES[words[1]]
        elif words[0] == "map":
            lv["grid"] = [list(r) for r in lines[i + 1:i + 1 + LEVEL_ROWS]]
            i += LEVEL_ROWS
        elif words[0] == "motion":
            head, _, args = raw.partition(":")
            h = head.split()
            local, kind = int(h[1]), int(h[2])
            delay = 0
            for w in h[3:]:
                if w.startswith("delay="):
                    delay = int(w[6:])
            lv["motions"][local] = (kind, delay, [int(a) for a in args.split()])
        elif words[0] == "monster":
            lv["monsters"].append((words[1], int(words[2]), int(words[3]), int(words[4])))
        elif words[0] == "deco":
            lv["decos"].append((int(words[1]), int(words[2]), int(words[3]), len(words) > 4 and words[4] == "up"))
        elif words[0] == "mover":
            lv["movers"].append((int(words[1]), int(words[2]), int(words[3])))
        else:
            raise LevelError(f"{path}:{i + 1}: unknown line {raw!r}")
        i += 1
    check(lv, path)
    return lv


def check(lv, path):
    g = lv["grid"]
    if "theme" not in lv:
        raise LevelError(f"{path}: no theme")
    if len(g) != LEVEL_ROWS or any(len(r) != COLS for r in g):
        raise LevelError(f"{path}: the map must be {LEVEL_ROWS} rows of {COLS} cells")
    found = {ch: [(c, r) for r in range(LEVEL_ROWS) for c in range(COLS) if g[r][c] == ch] for ch in "SEt"}
    if len(found["S"]) != 1 or len(found["E"]) != 1:
        raise LevelError(f"{path}: one S (start) and one E (exit) are needed")
    if not found["t"]:
        raise LevelError(f"{path}: a level needs at least one target")
    # The outer ring stays wall: a level walks rows 1 to 11 and columns 1 to 10 only, so the
    # columns cut off on a 640-wide window are never needed and the rows fit above the controls.
    for r in range(LEVEL_ROWS):
        for c in range(COLS):
            if (r in (0, LEVEL_ROWS - 1) or c in (0, COLS - 1)) and g[r][c] != "#":
                raise LevelError(f"{path}: cell ({c}, {r}) is on the outer ring, which must be wall "
                                 f"(a level may use rows 1-{LEVEL_ROWS - 2} and columns 1-{COLS - 2})")
    sc, sr = found["S"][0]
    for c, r in ((sc, sr), (sc + 1, sr), (sc, sr - 1), (sc + 1, sr - 1)):
        if g[r][c] == "#":
            raise LevelError(f"{path}: the hero starts on a corner: the 2 x 2 cells right of and above S must be open")
    for kind, c, r, m in lv["monsters"]:
        if kind not in KINDS or m not in lv["motions"]:
            raise LevelError(f"{path}: monster {kind} at ({c}, {r}) has an unknown kind or motion {m}")


def walkable(ch):
    return ch != "#"


def tile_gid(level_id, c, map_row, ch):
    h = (level_id * 7919 + c * 104729 + map_row * 1299709) % 1000
    if ch is None:
        return 8  # filler outside the maze
    if walkable(ch):
        return 1 + (0 if h < 700 else 1 + h % 3)
    return 5 + (0 if h < 600 else 1 + h % 2)


def write_tmx(lv):
    theme = [k for k, v in THEMES.items() if v == lv["theme"]][0]
    rows = []
    for mr in range(MAP_ROWS):
        r = mr - HIDDEN
        row = []
        for c in range(COLS):
            ch = lv["grid"][r][c] if 0 <= r < LEVEL_ROWS else None
            row.append(str(tile_gid(lv["id"], c, mr, ch)))
        rows.append(",".join(row))
    objects_down, objects_up = [], []
    oid = 1
    for look, c, mr, up in lv["decos"]:
        # The view puts a decoration at (x + 32, y + 64): centred in its cell, or standing on
        # the cell's floor when its look pulses.
        y = mr * TILE + 32
        (objects_up if up else objects_down).append(
            f'  <object id="{oid}" x="{c * TILE}" y="{y}" width="64" height="64">\n'
            f'   <properties>\n    <property name="animation_tid" type="int" value="{look}"/>\n'
            f'   </properties>\n  </object>')
        oid += 1
    for mover, c, mr in lv["movers"]:
        objects_up.append(
            f'  <object id="{oid}" x="{c * TILE}" y="{mr * TILE + 32}" width="64" height="64">\n'
            f'   <properties>\n    <property name="move_animation_tid" type="int" value="{mover}"/>\n'
            f'   </properties>\n  </object>')
        oid += 1
    body = "\n".join([
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" '
        f'width="{COLS}" height="{MAP_ROWS}" tilewidth="{TILE}" tileheight="{TILE}" infinite="0" '
        f'nextlayerid="4" nextobjectid="{oid}">',
        f' <tileset firstgid="1" source="{theme}_tileset.tsx"/>',
        f' <layer id="1" name="forehead" width="{COLS}" height="{MAP_ROWS}">',
        '  <data encoding="csv">',
        ",\n".join(rows),
        '</data>',
        ' </layer>',
        ' <objectgroup id="2" name="object_down">', *objects_down, ' </objectgroup>',
        ' <objectgroup id="3" name="object_up">', *objects_up, ' </objectgroup>',
        '</map>', ''])
    with open(os.path.join(MAPS, f"level_{lv['id']:02d}.tmx"), "w", encoding="utf-8") as f:
        f.write(body)


def lua_list(xs):
    return "{ " + ", ".join(str(x) for x in xs) + " }" if xs else "{}"


def content_row(lv):
    g = lv["grid"]
    cells = {ch: [(c, r) for r in range(LEVEL_ROWS) for c in range(COLS) if g[r][c] == ch] for ch in "SEtcs"}
    out = {"start_position": list(cells["S"][0]), "des_target": [0, *cells["E"][0]]}
    for k in KINDS:
        trip = []
        for kind, c, r, m in lv["monsters"]:
            if kind == k:
                trip += [c, r, lv["id"] * 100 + m]
        if trip:
            out["monster_type" + k] = trip
    out["coins"] = [v for cr in cells["c"] for v in cr]
    stone = STONE_LOOKS[lv["id"] % 4]
    out["stones"] = [v for c, r in cells["s"] for v in (stone, c, r)]
    out["targets"] = [v for c, r in cells["t"] for v in (TARGET_LOOK[lv["theme"]], c, r)]
    return out


def motion_rows(lv):
    rows = []
    for local, (kind, delay, args) in sorted(lv["motions"].items()):
        gid = lv["id"] * 100 + local
        if kind == 7:
            args = [lv["id"] * 100 + a for a in args]
        elif kind == 9:
            args = [lv["id"] * 100 + a if i % 2 == 0 else a for i, a in enumerate(args)]
        field = ARG_FIELD[kind]
        value = str(args[0]) if kind == 6 else lua_list(args)
        rows.append(f"    [{gid}] = {{ action_type = {kind}, delay = {delay}, {field} = {value} }},")
    return rows


PAR_SLACK = 1.2  # the verifier's route is frame-perfect; a good player's is about a fifth slower


def par_time(verified_ms):
    """best_time: the verified route time with a good player's slack, up to the half second."""
    return -(-int(verified_ms * PAR_SLACK) // 500) * 500


def verified_times():
    times = {}
    if os.path.exists(VERIFIED):
        for line in open(VERIFIED, encoding="utf-8"):
            if line.startswith("#") or not line.strip():
                continue
            p = line.split()
            times[int(p[0])] = int(p[3])
    return times


def replace_rows(path, rows):
    """Swaps the `local rows = { ... }` block of a table script, keeping its head and tail."""
    text = open(path, encoding="utf-8").read()
    m = re.search(r"^local rows = \{\n.*?^\}\n", text, re.S | re.M)
    if not m:
        raise LevelError(f"{path}: no rows block")
    block = "local rows = {\n" + "\n".join(rows) + "\n}\n"
    text = text[:m.start()] + block + text[m.end():]
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    files = sorted(f for f in os.listdir(SRC) if re.fullmatch(r"level_\d\d\.txt", f))
    levels = [parse(os.path.join(SRC, f), int(f[6:8])) for f in files]
    ids = [lv["id"] for lv in levels]
    if ids != list(range(1, len(ids) + 1)):
        raise LevelError("level ids must run from 1 without gaps")
    positions = level_positions.positions()
    times = verified_times()
    pass_rows, content_rows, motion_lines = [], [], []
    for lv in levels:
        write_tmx(lv)
        i = lv["id"]
        dx, dy = positions[i - 1]
        # Par time: the verified route, rounded up to the next half second.
        best = par_time(times[i]) if i in times else 30000
        exp = 10 + 2 * (i - 1)
        retry = 1 + (i - 1) // 12
        pass_rows.append(
            f'    [{i}] = {{ map_path = "maps/level_{i:02d}.tmx", monster_config_id = {i}, '
            f'retry_cost_stone = {retry}, exp = {exp},\n        best_time = {best}, theme_id = {lv["theme"]}, '
            f'position = {{ {dx}, {dy} }} }},')
        row = content_row(lv)
        content_rows.append(f"    [{i}] = {{")
        for k, v in row.items():
            content_rows.append(f"        {k} = {lua_list(v)},")
        content_rows.append("    },")
        motion_lines.append(f"    -- level {i}")
        motion_lines += motion_rows(lv)
    replace_rows(os.path.join(LUA, "STPassConfig.lua"), pass_rows)
    replace_rows(os.path.join(LUA, "PassMonsterConfig.lua"), content_rows)
    replace_rows(os.path.join(LUA, "MonsterActionConfig.lua"), motion_lines)
    print(f"built {len(levels)} levels")


if __name__ == "__main__":
    try:
        main()
    except LevelError as e:
        sys.exit(f"build_levels: {e}")
