/*
 * Builds animations from numbered frames in a sprite sheet, loading the sheet only when its first
 * frame is not cached yet.
 */
#include "action/AtlasSequence.h"

#include <cstdio>

#include "engine/render/Animation.h"
#include "engine/render/SpriteFrameCache.h"

// Uses only the last two parts of the path: "res/hero/run" with 7 gives "hero_run/00007.png". A
// path without a slash has an empty folder, so "run" gives "_run/00007.png".
std::string atlasFrameName(const std::string& path, int i) {
    std::vector<std::string> parts(1);
    for (char c : path) {
        if (c == '/')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    const std::string& name = parts.back();
    const std::string folder = parts.size() > 1 ? parts[parts.size() - 2] : std::string();
    char buf[512];
    std::snprintf(buf, sizeof buf, "%s_%s/%05d.png", folder.c_str(), name.c_str(), i);
    return buf;
}

bool loadPvr(const AnimationResource& resource, std::vector<eng::SpriteFrame*>& frames) {
    eng::SpriteFrameCache& cache = eng::SpriteFrameCache::getInstance();
    // Frame 0 stands for the whole sheet: if it is cached, the plist is not read again.
    if (!cache.hasSpriteFrame(atlasFrameName(resource.path, 0)))
        cache.addSpriteFramesWithFile(resource.path + ".plist");
    // Frames that are not found are left out, so the list may be shorter than frameCount.
    for (int i = 0; i < resource.frameCount; ++i)
        if (eng::SpriteFrame* f = cache.spriteFrameByName(atlasFrameName(resource.path, i)))
            frames.push_back(f);
    return true;
}

eng::Animation* loadAnimation(const AnimationResource& resource, float delay) {
    std::vector<eng::SpriteFrame*> frames;
    loadPvr(resource, frames);
    return eng::Animation::create(frames, delay);
}

eng::Animation* loadAnimation(const char* path, int frameCount, float delay) {
    return loadAnimation(AnimationResource{path ? path : "", frameCount}, delay);
}
