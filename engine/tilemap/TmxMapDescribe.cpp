// A short text summary of a map for the command line: what loaded, one line per part.
#include <sstream>

#include "engine/tilemap/TmxMap.h"

namespace eng {

bool describeMap(const std::string& path, std::string& out) {
    // The map is local, so nothing of it outlives the call. On failure out carries the loader's
    // error in place of a summary, so a caller can print out in both cases and use the result only
    // as a status.
    TmxMap map;
    if (!map.loadFile(path)) {
        out = map.getError() + "\n";
        return false;
    }
    out = describeMap(map);
    return true;
}

std::string describeMap(const TmxMap& map) {
    std::ostringstream s;
    s << "map size: " << map.getWidth() << " x " << map.getHeight() << " tiles\n";
    s << "tile size: " << map.getTileWidth() << " x " << map.getTileHeight() << " pixels\n";
    for (auto& l : map.getLayers()) {
        size_t used = 0;
        // Each comparison adds 0 or 1, and gid 0 marks an empty cell: gids 0, 5, 5, 0 count as 2
        // set.
        for (uint32_t g : l.gids) used += g != 0;
        s << "layer \"" << l.name << "\": " << l.width << " x " << l.height << " tiles, " << used << " set"
          << (l.visible ? "" : ", hidden") << "\n";
    }
    for (auto& g : map.getObjectGroups())
        s << "object group \"" << g.name << "\": " << g.objects.size()
          << (g.objects.size() == 1 ? " object" : " objects") << (g.visible ? "" : ", hidden") << "\n";
    return s.str();
}

}  // namespace eng
