// Small hand-drawn walk grids for the movement tests: '#' wall, anything else walkable,
// rows from the top of the map, 64-pixel tiles.
#pragma once

#include <string>
#include <vector>

#include "play/GameMapDataUtil.h"
#include "play/WalkGrid.h"

struct TestGrid {
    MapMetrics metrics;
    WalkGrid grid;
};

inline TestGrid makeTestGrid(const std::vector<std::string>& rows, float tile = 64) {
    TestGrid t;
    t.metrics.tw = t.metrics.th = tile;
    t.metrics.mh = static_cast<int>(rows.size());
    t.metrics.mw = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    t.metrics.H = t.metrics.mh * tile;
    t.grid = WalkGrid(t.metrics.mw, t.metrics.mh);
    for (int r = 0; r < t.metrics.mh; ++r)
        for (int c = 0; c < t.metrics.mw && c < static_cast<int>(rows[r].size()); ++c)
            t.grid.setWalkable(c, r, rows[r][c] != '#');
    return t;
}

// Four hidden rows, then a 6 x 5 maze inside a wall.
inline TestGrid smallMaze() {
    return makeTestGrid({
        "########",
        "########",
        "########",
        "########",
        "#......#",  // level row 0
        "#.##.#.#",
        "#......#",
        "#.####.#",
        "#......#",
        "########",
    });
}
