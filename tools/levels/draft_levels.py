#!/usr/bin/env python3
"""Drafts level descriptions (tools/levels/src/level_NN.txt) from the difficulty curve below.

A draft is a starting point: the descriptions are what is kept and edited by hand, and
build_levels.py turns them into maps and table rows. Redraft one level with another seed:
    draft_levels.py 17 --seed 3
"""
import argparse
import os
import random
from collections import deque

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "src")
THEMES = ("sea", "desert", "forest", "snow")
W, H = 12, 13
START = (1, 11)

# What each theme teaches, one idea at a time: (first index in the theme, monster kind, motion).
IDEAS = {
    "sea": [(2, "A", "line"), (5, "B", "moveby"), (8, "A", "pause")],
    "desert": [(0, "C", "circle"), (4, "C", "rect"), (8, "B", "moveby")],
    "forest": [(0, "D", "arc"), (4, "E", "closed"), (8, "C", "rect")],
    "snow": [(0, "F", "spawn"), (4, "G", "combo"), (8, "E", "closed")],
}
OLD = [("A", "line"), ("B", "moveby"), ("A", "pause"), ("C", "circle"), ("C", "rect"), ("D", "arc"),
       ("E", "closed"), ("F", "spawn"), ("G", "combo")]


def connected(grid, cells):
    seen = {cells[0]}
    q = deque([cells[0]])
    while q:
        c, r = q.popleft()
        for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            n = (c + dc, r + dr)
            if grid[n[1]][n[0]] != "#" and n not in seen:
                seen.add(n)
                q.append(n)
    return all(c in seen for c in cells)


def maze(rnd, hard):
    while True:
        g = [["#"] * W for _ in range(H)]
        for r in range(1, 12, 2):
            for c in range(1, 11):
                g[r][c] = "."
        for r in range(2, 11, 2):
            links = rnd.sample(range(1, 11), 2 + rnd.randint(0, 1))
            for c in links:
                g[r][c] = "."
        g[10][1] = g[10][2] = "."
        # Wall stubs inside the corridors make a maze of the rows.
        for r in range(1, 12, 2):
            for _ in range(rnd.randint(0, 1 + hard)):
                c = rnd.randint(1, 10)
                if r >= 9 and c <= 3:
                    continue
                g[r][c] = "#"
        g[10][1] = g[10][2] = g[11][1] = g[11][2] = "."
        open_cells = [(c, r) for r in range(H) for c in range(W) if g[r][c] != "#"]
        if connected(g, open_cells):
            return g


def under_controls(c, r):
    """The direction buttons hide the middle of the bottom corridor."""
    return r == 11 and 2 <= c <= 8


def far_cells(g, rnd, n, taken, min_col_row=4):
    cells = [(c, r) for r in range(1, 12) for c in range(1, 11)
             if g[r][c] == "." and (c, r) not in taken and not under_controls(c, r)
             and abs(c - START[0]) + abs(r - START[1]) >= min_col_row]
    rnd.shuffle(cells)
    return cells[:n]


def clamp(v, lo, hi):
    return max(lo, min(hi, v))


def motion_for(kind, rnd, speed, col, row, motions):
    """Adds the motion rows of one monster; returns (col, row, motion id)."""
    def add(kind_no, args, delay=0):
        mid = len(motions) + 1
        motions.append((mid, kind_no, delay, args))
        return mid
    delay = rnd.choice((0, 0, 300, 600, 1000))
    if kind == "line":
        if rnd.random() < 0.5:  # across the corridors
            r2 = clamp(row + rnd.choice((-4, -2, 2, 4)), 1, 7)
            return col, row, add(1, [1, col, r2, speed], delay)
        c2 = clamp(col + rnd.choice((-4, -3, 3, 4)), 4, 10)
        return col, row, add(1, [1, c2, row, speed], delay)
    if kind == "moveby":
        if rnd.random() < 0.5:
            d = rnd.choice((-8, -6, 6, 8)) if 3 < col < 8 else (-6 if col >= 7 else 6)
            return col, row, add(8, [1, d, 0, speed], delay)
        d = -4 if row >= 5 else 4
        return col, row, add(8, [1, 0, d, speed], delay)
    if kind == "pause":
        r2 = clamp(row + rnd.choice((-4, 4)), 1, 7)
        there = add(1, [0, col, r2, speed])
        wait = add(6, [rnd.choice((600, 900, 1200))])
        back = add(1, [0, col, row, speed])
        return col, row, add(7, [there, wait, back, wait], delay)
    if kind == "circle":
        corner = rnd.choice((0, 1, 2, 3, 4))
        # The monster starts one cell below the centre tile and circles it.
        return col, row, add(2, [col, row - 1, corner, rnd.choice((60, 75, 90)) + speed // 4, 0, 0, rnd.randint(0, 1)], delay)
    if kind == "rect":
        w, h = rnd.choice(((2, 2), (3, 2), (2, 4), (4, 2)))
        first = 1 if col + w <= 10 else 2
        up = row - h >= 1
        return col, row, add(3, [w, h, first, 1 if (first == 1) == up else 0, speed, speed, 0, 0], delay)
    if kind == "arc":
        return col, row, add(4, [col, row - 1, 0, 180, rnd.choice((60, 90, 120)), rnd.randint(0, 1), 1], delay)
    if kind == "closed":
        w = 3 if col + 3 <= 10 else -3
        h = -2 if row - 2 >= 1 else 2
        pts = [col + w, row, speed, col + w, row + h, speed, col, row + h, speed, col, row, speed]
        return col, row, add(5, [rnd.randint(0, 1), 1, *pts], delay)
    if kind == "spawn":
        a = add(8, [1, rnd.choice((-4, 4)) if 3 < col < 9 else (4 if col <= 3 else -4), 0, speed])
        b = add(8, [1, 0, -4 if row >= 5 else 4, speed + 20])
        return col, row, add(9, [a, 1, b, 1], delay)
    if kind == "combo":
        c2 = clamp(col + rnd.choice((-3, 3)), 4, 10)
        out = add(1, [0, c2, row, speed])
        turn = add(2, [c2, row - 1, 0, 90, 0, 0, rnd.randint(0, 1)])
        back = add(1, [0, col, row, speed])
        return col, row, add(7, [out, turn, back], delay)
    raise ValueError(kind)


def draft(level_id, seed):
    t, k = divmod(level_id - 1, 15)
    theme = THEMES[t]
    rnd = random.Random(level_id * 1000 + seed)
    if level_id == 1:
        return tutorial()
    hard = min(3, (k + 3 * t) // 6)
    g = maze(rnd, hard)
    taken = {(1, 11), (2, 11), (1, 10), (2, 10)}
    ex = min(rnd.randint(6, 10), 9)  # a corner further right is off a narrow screen
    g[1][ex] = "E"
    taken.add((ex, 1))
    n_targets = 1 + min(3, k // 4 + t // 2)
    for c, r in far_cells(g, rnd, n_targets, taken, 6):
        g[r][c] = "t"
        taken.add((c, r))
    for c, r in far_cells(g, rnd, 6 + k // 2 + t, taken, 2):
        g[r][c] = "c"
        taken.add((c, r))
    if k >= 9:
        for c, r in far_cells(g, rnd, 1 + (k >= 13), taken, 7):
            g[r][c] = "s"
            taken.add((c, r))
    g[11][1] = "S"
    # Monsters: the theme's newest idea alone when it is introduced, then mixed with older ones.
    ideas = [i for i in IDEAS[theme] if i[0] <= k]
    known = OLD[:OLD.index(next(o for o in OLD if o[1] == ideas[-1][2]) if ideas else (0)) + 1] if ideas else OLD[:0]
    if t > 0:
        known = OLD[:max(len(known), 2 + 2 * t)]
    n_mon = 0 if (t == 0 and k < 2) else min(6, 1 + (k - ideas[-1][0] if ideas else 0) // 2 + t + k // 5)
    speed = 60 + 6 * k + 10 * t
    motions, monsters = [], []
    spots = [(c, r) for r in range(1, 9) for c in range(4, 11) if g[r][c] != "E"]
    rnd.shuffle(spots)
    for m in range(n_mon):
        newest = ideas[-1] if ideas else ("A", "line")
        if m == 0 or rnd.random() < 0.4 or not known:
            letter, kind = newest[1], newest[2]
        else:
            letter, kind = rnd.choice(known)
        col, row = spots[m]
        col, row, mid = motion_for(kind, rnd, speed, col, row, motions)
        monsters.append((letter, col, row, mid))
    return theme, g, motions, monsters, decorations(rnd, t, g)


def decorations(rnd, t, g):
    base = 20 + 5 * t
    walls = [(c, r) for r in range(2, 11, 2) for c in range(1, 11) if g[r][c] == "#"]
    rnd.shuffle(walls)
    out = []
    for i, (c, r) in enumerate(walls[:4]):
        look = base + 1 + (i % 4)
        out.append(f"deco {look} {c} {r + 4}")
    c, r = walls[4] if len(walls) > 4 else (5, 12)
    out.append(f"deco {base} {c} {r + 3} up")
    out.append(f"mover {t + 1} {rnd.randint(0, 2)} {rnd.randint(1, 2)}")
    return out


def tutorial():
    g = [["#"] * W for _ in range(H)]
    for c in range(1, 11):
        g[5][c] = g[6][c] = "."
    g[6][1] = "S"
    g[6][9] = "E"
    g[6][5] = "t"
    for c, r in ((3, 5), (4, 6), (6, 5), (7, 6), (8, 5)):
        g[r][c] = "c"
    decos = ["deco 21 3 8", "deco 22 7 11", "deco 23 9 8", "deco 20 5 13 up", "mover 1 1 2"]
    return "sea", g, [], [], decos


def write(level_id, seed):
    theme, g, motions, monsters, decos = draft(level_id, seed)
    lines = [f"# Level {level_id} (drafted with seed {seed})", f"theme {theme}", "map"]
    lines += ["".join(r) for r in g]
    for mid, kind, delay, args in motions:
        lines.append(f"motion {mid} {kind} delay={delay} : " + " ".join(str(a) for a in args))
    for letter, c, r, mid in monsters:
        lines.append(f"monster {letter} {c} {r} {mid}")
    lines += decos
    os.makedirs(SRC, exist_ok=True)
    with open(os.path.join(SRC, f"level_{level_id:02d}.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("levels", nargs="*", type=int)
    ap.add_argument("--seed", type=int, default=0)
    a = ap.parse_args()
    for i in a.levels or range(1, 61):
        write(i, a.seed)


if __name__ == "__main__":
    main()
