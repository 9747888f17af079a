// The shared texture cache: one texture per image file (PNG or JPEG), looked up by asset name or
// full path, kept until nothing but the cache holds it and unused textures are removed.
#pragma once

#include <map>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

namespace eng {

enum class TextureFilter { Linear, Nearest };

class TextureCache {
public:
    static TextureCache& getInstance();

    // The texture of an image, loaded on first use; null with one log line naming the file when
    // the name is empty, the file is missing or it is not an image.
    Texture2D* addImage(const std::string& name);
    // The cached texture of a name, or null; never loads.
    Texture2D* textureForKey(const std::string& name) const;
    // Drops textures that nobody but the cache holds.
    void removeUnusedTextures();
    void removeTexture(Texture2D* tex);
    void removeAllTextures();
    size_t getTextureCount() const { return m_textures.size(); }

    // The sampling newly loaded textures start with (linear unless changed).
    void setDefaultFilter(TextureFilter f) { m_filter = f; }
    TextureFilter getDefaultFilter() const { return m_filter; }

private:
    std::map<std::string, RefPtr<Texture2D>> m_textures;  // by full path
    TextureFilter m_filter = TextureFilter::Linear;
};

}  // namespace eng
