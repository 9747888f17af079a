#include "engine/render/Texture2D.h"

#include <SDL.h>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace eng {

Texture2D* Texture2D::createWithSurface(SDL_Surface* surface) {
    Renderer* r = Director::getInstance()->getRenderer();
    if (!surface || !r) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r->getSdlRenderer(), surface);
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
    m_tex = tex;
    if (SDL_QueryTexture(tex, nullptr, nullptr, &m_w, &m_h) != 0) return false;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return true;
}

Texture2D::~Texture2D() {
    if (m_tex) SDL_DestroyTexture(m_tex);
}

void Texture2D::setAntiAliasTexParameters() {
    SDL_SetTextureScaleMode(m_tex, SDL_ScaleModeLinear);
}
void Texture2D::setAliasTexParameters() {
    SDL_SetTextureScaleMode(m_tex, SDL_ScaleModeNearest);
}

}  // namespace eng
