#include "engine/render/Texture2D.h"

#include <SDL.h>

#include <unordered_set>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {
std::unordered_set<Texture2D*>& liveTextures() {
    static std::unordered_set<Texture2D*> live;
    return live;
}
}  // namespace

Texture2D* Texture2D::createWithSurface(SDL_Surface* surface) {
    Renderer* r = Director::getInstance()->getRenderer();
    if (!surface || !r) return nullptr;
    // Kept in the frame's own layout: the software blitter copies ARGB onto ARGB on its fast
    // path, while RGBA from PNG files or RGB from JPEG go pixel by pixel through a generic one
    // (ten times slower for a full-screen picture). The conversion is lossless; a colour key
    // becomes transparent alpha.
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? nullptr
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r->getSdlRenderer(), argb ? argb : surface);
    if (argb) SDL_FreeSurface(argb);
    if (!tex) {
        logLine("cannot create texture: %s", SDL_GetError());
        return nullptr;
    }
    return createWithSdlTexture(tex);
}

Texture2D* Texture2D::createWithSdlTexture(SDL_Texture* tex) {
    if (!tex) return nullptr;
    auto* t = createAutoreleased<Texture2D>(tex);
    if (!t) SDL_DestroyTexture(tex);
    return t;
}

bool Texture2D::init(SDL_Texture* tex) {
    // On failure the caller still owns the SDL texture.
    if (!tex || SDL_QueryTexture(tex, nullptr, nullptr, &m_w, &m_h) != 0) return false;
    m_tex = tex;
    liveTextures().insert(this);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return true;
}

Texture2D::~Texture2D() {
    liveTextures().erase(this);
    if (m_tex) SDL_DestroyTexture(m_tex);
}

void Texture2D::forgetAllSdlTextures() {
    for (Texture2D* t : liveTextures()) t->m_tex = nullptr;
}

void Texture2D::setAntiAliasTexParameters() {
    if (m_tex) SDL_SetTextureScaleMode(m_tex, SDL_ScaleModeLinear);
}
void Texture2D::setAliasTexParameters() {
    if (m_tex) SDL_SetTextureScaleMode(m_tex, SDL_ScaleModeNearest);
}

}  // namespace eng
