// What the built asset folder holds: the animation packs' animations and the frames
// of the sheets they list, read straight from the XML files.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace gdtest {

struct PackAnimation {
    std::string pack;
    std::vector<std::string> frames;
};

struct AssetIndex {
    std::map<std::string, PackAnimation> animations;  // by name; a later pack wins
    std::set<std::string> frames;                     // every frame of every listed sheet
    std::vector<std::string> sheets;                  // the listed sheets, relative to the root
    std::vector<std::string> problems;                // missing sheets, textures, ...
};

std::string readFile(const std::string& path, bool* ok = nullptr);

// The frame names of a property-list sheet (the keys of its "frames" dictionary),
// and its "textureFileName".
std::vector<std::string> plistFrames(const std::string& plistText, std::string* texture);

// Loads the given packs (paths relative to root) the way the game does.
AssetIndex indexPacks(const std::string& root, const std::vector<std::string>& packs);

}  // namespace gdtest
