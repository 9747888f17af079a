// Where a level's map node goes on the window. The usual place (anchor (0.5, 0.6888889) at the
// centre + (0, 160)) stays when every cell the hero can reach lies between the controls and the
// top bar; otherwise the map moves up just far enough, at most until its highest reachable row
// meets the top bar, and when even that is not enough it is also scaled down until the reachable
// rows fit exactly. Everything in play is in map space, so routes and speeds do not change.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/Types.h"

class WalkGrid;
struct MapMetrics;

struct MapPlacement {
    eng::Vec2 position;
    float scale = 1;
};

namespace mapPlacement {

// The map cells (col, row from the top) the hero can reach from the level cell it starts on:
// it starts on the corner of that cell, the one to its right and the two above them.
std::vector<std::pair<int, int>> reachableCells(const WalkGrid& walk, int startCol, int startRow);

// The placement of a map node of the given size and anchor, normally at `usual`, so that the map
// space band [lowY, highY] lands between `floor` (the controls' top) and `ceiling` (the top bar).
MapPlacement place(const eng::Size& mapSize, const eng::Vec2& anchor, const eng::Vec2& usual, float lowY,
                   float highY, float floor, float ceiling);

}  // namespace mapPlacement
