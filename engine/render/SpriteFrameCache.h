// The shared sprite-frame cache: frames by name, filled from property-list sprite sheets (the
// sheet's texture is found beside the plist) or one by one; a later frame of a name replaces the
// earlier one.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrame.h"

namespace eng {

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // Adds every frame of a sheet (asset name or full path); false with a log line when the sheet
    // or its texture cannot be read. A sheet already loaded is not read again.
    bool addSpriteFramesWithFile(const std::string& plist);
    // Removes the frames a sheet added (those still under its names).
    void removeSpriteFramesFromFile(const std::string& plist);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null with a log line when no frame has the name.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    SpriteFrame* getSpriteFrame(const std::string& name) const { return spriteFrameByName(name); }
    bool hasSpriteFrame(const std::string& name) const { return m_frames.count(name) != 0; }
    // Drops frames nobody but the cache holds.
    void removeUnusedSpriteFrames();
    void removeAllSpriteFrames();
    size_t getSpriteFrameCount() const { return m_frames.size(); }

private:
    std::string sheetKey(const std::string& plist) const;

    std::map<std::string, RefPtr<SpriteFrame>> m_frames;
    std::map<std::string, std::set<std::string>> m_sheets;  // full plist path -> frame names
};

}  // namespace eng
