// A texture on the renderer: an SDL texture with its pixel size and filtering.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

struct SDL_Texture;
struct SDL_Surface;

namespace eng {

class Texture2D : public Ref {
public:
    // Uploads the surface (not consumed) to the current renderer; null on failure.
    static Texture2D* createWithSurface(SDL_Surface* surface);
    // Adopts an SDL texture (destroyed with this object).
    static Texture2D* createWithSdlTexture(SDL_Texture* tex);
    ~Texture2D() override;
    bool init(SDL_Texture* tex);

    SDL_Texture* getSdlTexture() const { return m_tex; }
    int getPixelsWide() const { return m_w; }
    int getPixelsHigh() const { return m_h; }
    // Size in points (content scale factor 1).
    Size getContentSize() const { return Size(static_cast<float>(m_w), static_cast<float>(m_h)); }
    void setAntiAliasTexParameters();
    void setAliasTexParameters();
    const std::string& getPath() const { return m_path; }
    void setPath(const std::string& p) { m_path = p; }

    // The renderer is going away and takes every SDL texture with it: live textures forget
    // theirs (they draw nothing from then on) instead of freeing them twice.
    static void forgetAllSdlTextures();

private:
    SDL_Texture* m_tex = nullptr;
    int m_w = 0, m_h = 0;
    std::string m_path;
};

}  // namespace eng
