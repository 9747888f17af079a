/*
 * Loads image files into textures and keeps one per resolved path, so later requests for the same
 * file get the same object. FileUtils turns the name into a full path, which is the map key; on a
 * miss SDL_image decodes the file, Texture2D uploads it and the default filter of that moment is
 * applied. Entries stay until a remove method erases them.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/resource/FileUtils.h"

namespace eng {

TextureCache& TextureCache::getInstance() {
    // Never destroyed: a host closing during static destruction may still empty it.
    static TextureCache* instance = new TextureCache();
    return *instance;
}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (name.empty()) {
        logLine("cannot load image \"\": no file name");
        return nullptr;
    }
    std::string path = FileUtils::getInstance().fullPathForFilename(name);  // logs a miss
    if (path.empty()) return nullptr;
    auto it = m_textures.find(path);
    if (it != m_textures.end()) return it->second.get();
    if (!Director::getInstance()->getRenderer()) {
        logLine("cannot load image \"%s\": no renderer", name.c_str());
        return nullptr;
    }
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        logLine("cannot load image \"%s\": %s", name.c_str(), IMG_GetError());
        return nullptr;
    }
    Texture2D* tex = Texture2D::createWithSurface(surface);
    // The upload does not consume the surface, so it is freed before the result is checked, which
    // covers both outcomes.
    SDL_FreeSurface(surface);
    if (!tex) {
        logLine("cannot load image \"%s\": no texture", name.c_str());
        return nullptr;
    }
    tex->setPath(path);
    if (m_filter == TextureFilter::Linear)
        tex->setAntiAliasTexParameters();
    else
        tex->setAliasTexParameters();
    m_textures[path] = tex;
    return tex;
}

Texture2D* TextureCache::textureForKey(const std::string& name) const {
    // Keys are full paths, so a path matches at once and an asset name needs the second lookup.
    // findFullPath keeps a miss out of the log.
    auto it = m_textures.find(name);
    if (it == m_textures.end()) {
        std::string path = FileUtils::getInstance().findFullPath(name);
        it = m_textures.find(path);
    }
    return it == m_textures.end() ? nullptr : it->second.get();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A count of 1 is the map's own reference. erase returns the next iterator, so the loop
        // never steps from a removed node.
        if (it->second->getReferenceCount() == 1)
            it = m_textures.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeTexture(Texture2D* tex) {
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
        if (it->second.get() == tex) {
            m_textures.erase(it);
            return;
        }
    }
}

void TextureCache::removeAllTextures() {
    m_textures.clear();
}

}  // namespace eng
