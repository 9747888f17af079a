// The node of a level's tile map: draws the map's tile layers under everything it holds, and is
// the parent of every level sprite (hero, monsters, pick-ups, exit, decorations).
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace eng {
class TmxMap;
}

class LevelMapNode : public eng::Node {
public:
    // `map` may be null (a map that failed to load): an empty node of the size given later.
    static LevelMapNode* create(const eng::TmxMap* map, const std::string& fullPath);
    bool init(const eng::TmxMap* map, const std::string& fullPath);
};
