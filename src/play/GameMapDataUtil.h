// Cell and pixel conversions of a level's tile map. Positions are in the map's node space
// (origin bottom-left, y up). Level cells leave out the map's top four rows: level cell
// (col, row) is map cell (col, row + 4).
#pragma once

#include "engine/base/Types.h"

// What the conversions need to know about a loaded map.
struct MapMetrics {
    float tw = 0, th = 0;  // tile size in pixels
    int mw = 0, mh = 0;    // map size in tiles
    float H = 0;           // content height in pixels (mh * th for a well-formed map)
};

class GameMapDataUtil {
public:
    // Rows of the map above the first level row.
    static constexpr int kHiddenRows = 4;

    // Centre of a level cell.
    static eng::Vec2 getPixelPositionWith(const MapMetrics& m, const eng::Vec2& cell);
    // The level cell holding a point, each index truncated towards zero.
    static eng::Vec2 tilePositionForMap(const MapMetrics& m, const eng::Vec2& point);
    // The map cell (col from the left, row from the top) holding a point of map space. A point
    // left of or above the map gives -1 in that index, so it never reads as a border cell.
    static void mapCellOf(const MapMetrics& m, const eng::Vec2& point, int& col, int& row);
};
