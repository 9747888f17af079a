// Numbered frame sequences from a texture atlas: the sheet path + ".plist" holds frames named
// "<folder>_<name>/00000.png", "<folder>_<name>/00001.png"... after the path's last two parts.
#pragma once

#include <string>
#include <vector>

namespace eng {
class Animation;
class SpriteFrame;
}  // namespace eng

struct AnimationResource {
    std::string path;
    int frameCount = 0;
};

// Appends the sequence's frames (missing ones are logged and left out); true.
bool loadPvr(const AnimationResource& resource, std::vector<eng::SpriteFrame*>& frames);
// An animation of the sequence with that delay per frame.
eng::Animation* loadAnimation(const AnimationResource& resource, float delay);
eng::Animation* loadAnimation(const char* path, int frameCount, float delay);
// The frame name of frame i of a path.
std::string atlasFrameName(const std::string& path, int i);
