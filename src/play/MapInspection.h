// What `--inspect-map` prints: the map's parts as the engine loaded them, then which cells the
// game lets the hero walk, so a level maker sees what the game will do with a map.
#pragma once

#include <string>

namespace eng {
class TmxMap;
}

// The parts and the walk picture of the map at path; false (with the reason in out) when the
// map does not load.
bool inspectMap(const std::string& path, std::string& out);

// The walkable cells as WalkGrid sees them: a count, then one text row per map row ('.' walkable,
// '#' wall) with the map row and, below the hidden top rows, the level row. Maps wider than
// kWalkPictureMaxSide columns or taller than it rows get the count only.
std::string walkPicture(const eng::TmxMap& map);

constexpr int kWalkPictureMaxSide = 200;
