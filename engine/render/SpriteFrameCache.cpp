/*
 * Keeps sprite frames by name and remembers which names each loaded sheet brought in. Loading
 * resolves the sheet's path, reads its definitions, fetches the texture and then fills both maps;
 * removal goes from the sheet's entry to its names. The two maps have to change together, because
 * a sheet listed in m_sheets is not read again.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/resource/FileUtils.h"
#include "engine/resource/PropertyList.h"

namespace eng {

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache instance;
    return instance;
}

std::string SpriteFrameCache::sheetKey(const std::string& plist) const {
    std::string path = FileUtils::getInstance().findFullPath(plist);
    // When the file is not found the name itself serves as key, so a sheet given by its full path
    // can still be removed after its file has gone.
    return path.empty() ? plist : path;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    std::string path = FileUtils::getInstance().fullPathForFilename(plist);
    if (path.empty()) return false;
    if (m_sheets.count(path)) return true;
    SheetInfo sheet;
    if (!loadSpriteSheet(path, sheet)) return false;
    Texture2D* texture = TextureCache::getInstance().addImage(sheet.texturePath);
    if (!texture) {
        logLine("sprite sheet \"%s\": no texture", plist.c_str());
        return false;
    }
    // The sheet is recorded only once its texture is there, so a failed load can be tried again.
    auto& names = m_sheets[path];
    for (const SpriteFrameDef& def : sheet.frames) {
        SpriteFrame* f = SpriteFrame::create(texture, def.rect, def.rotated, def.offset, def.originalSize);
        if (!f) continue;
        // A frame already under this name is replaced; sprites showing the old one keep it through
        // their own reference.
        m_frames[def.name] = f;
        names.insert(def.name);
    }
    return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = m_sheets.find(sheetKey(plist));
    if (it == m_sheets.end()) return;
    for (const std::string& name : it->second) m_frames.erase(name);
    m_sheets.erase(it);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) m_frames[name] = frame;
}

// The caller gets a plain pointer and must retain the frame to keep it beyond its removal from the
// cache.
SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = m_frames.find(name);
    if (it != m_frames.end()) return it->second.get();
    logLine("sprite frame not found: \"%s\"", name.c_str());
    return nullptr;
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        // A count of 1 is the map's own reference. A sprite showing the frame holds another, which
        // keeps the frame here.
        if (it->second->getReferenceCount() == 1)
            it = m_frames.erase(it);
        else
            ++it;
    }
    // A sheet whose frames are all gone may be loaded again.
    for (auto it = m_sheets.begin(); it != m_sheets.end();) {
        // A single surviving name keeps the sheet listed; a sheet that brought no names is
        // forgotten.
        bool any = false;
        for (const std::string& n : it->second) any = any || m_frames.count(n);
        it = any ? std::next(it) : m_sheets.erase(it);
    }
}

void SpriteFrameCache::removeAllSpriteFrames() {
    m_frames.clear();
    m_sheets.clear();
}

}  // namespace eng
