/*
 * Fills a WalkGrid from a loaded map by looking up the properties of each tile in one layer. The
 * grid starts as all walls, so an early return or a skipped cell leaves walls.
 */
#include "engine/base/Log.h"
#include "engine/tilemap/TmxMap.h"
#include "play/WalkGrid.h"

WalkGrid WalkGrid::fromMap(const eng::TmxMap& map) {
    WalkGrid grid(map.getWidth(), map.getHeight());
    const eng::TmxLayer* layer = map.layerNamed("forehead");
    if (!layer) {
        eng::logLine("map %s has no layer \"forehead\": every cell is a wall", map.getPath().c_str());
        return grid;
    }
    for (int row = 0; row < grid.height(); ++row) {
        for (int col = 0; col < grid.width(); ++col) {
            uint32_t gid = layer->gidAt(col, row);
            // Gid 0 means no tile here, so there are no properties to look up.
            if (gid == 0) continue;
            const eng::TmxProperties* props = map.propertiesForGid(gid);
            grid.setWalkable(col, row,
                             props && props->has("accessable") && props->getString("accessable") == "true");
        }
    }
    return grid;
}
