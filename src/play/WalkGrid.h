// Which map cells the hero may enter: a cell is walkable when its tile in the layer "forehead"
// carries the property "accessable" with exactly the text "true". Built once per level, since
// the tiles never change during play; anything outside the map is a wall.
#pragma once

#include <cstdint>
#include <vector>

#include "play/GameMapDataUtil.h"

namespace eng {
class TmxMap;
}

class WalkGrid {
public:
    WalkGrid() = default;
    // All walls.
    WalkGrid(int mw, int mh);
    // From the "forehead" layer of a loaded map; a map without it logs and has only walls.
    static WalkGrid fromMap(const eng::TmxMap& map);

    int width() const { return m_w; }
    int height() const { return m_h; }
    void setWalkable(int col, int row, bool walkable);
    // Map cell, col from the left and row from the top; false outside the map.
    bool isWalkableCell(int col, int row) const;
    // Whether a point of map space lies in a walkable cell.
    bool isAccessable(const MapMetrics& m, const eng::Vec2& point) const;

private:
    int m_w = 0, m_h = 0;
    std::vector<uint8_t> m_cells;
};
