#include "engine/render/RenderTexture.h"

#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace eng {

RenderTexture* RenderTexture::create(float width, float height) {
    return createAutoreleased<RenderTexture>(width, height);
}

bool RenderTexture::init(float width, float height) {
    Renderer* r = Director::getInstance()->getRenderer();
    int w = static_cast<int>(std::ceil(width)), h = static_cast<int>(std::ceil(height));
    if (!(w > 0 && h > 0)) {
        logLine("render texture: empty size %.1f x %.1f", width, height);
        return false;
    }
    if (!r) {
        logLine("render texture: no renderer");
        return false;
    }
    SDL_Renderer* sdl = r->getSdlRenderer();
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdl, &info) == 0) {
        if (!(info.flags & SDL_RENDERER_TARGETTEXTURE)) {
            logLine("render texture: the renderer cannot draw into textures");
            return false;
        }
        if ((info.max_texture_width && w > info.max_texture_width) ||
            (info.max_texture_height && h > info.max_texture_height)) {
            logLine("render texture: %d x %d is larger than the renderer allows (%d x %d)", w, h,
                    info.max_texture_width, info.max_texture_height);
            return false;
        }
    }
    SDL_Texture* tex = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!tex) {
        logLine("render texture: %s", SDL_GetError());
        return false;
    }
    m_texture = Texture2D::createWithSdlTexture(tex);
    if (!m_texture) return false;
    m_pixelsWide = w;
    m_pixelsHigh = h;
    m_sprite = Sprite::createWithTexture(m_texture.get());
    setContentSize(Size(static_cast<float>(w), static_cast<float>(h)));
    m_anchorPoint = Vec2(0.5f, 0.5f);
    m_sprite->setPosition(w * 0.5f, h * 0.5f);
    addChild(m_sprite.get());
    if (!beginWithClear(Color4B(0, 0, 0, 0))) return false;
    m_drawnInto = false;
    end();
    return true;
}

bool RenderTexture::begin() {
    Renderer* r = Director::getInstance()->getRenderer();
    if (m_drawing || !r || !m_texture || !m_texture->getSdlTexture()) return false;
    if (!r->pushTarget(m_texture->getSdlTexture(), static_cast<float>(m_pixelsHigh))) {
        logLine("render texture: cannot draw into it: %s", SDL_GetError());
        return false;
    }
    m_drawing = true;
    m_drawnInto = true;  // whatever is drawn now, through drawNode or straight to the renderer
    return true;
}

bool RenderTexture::beginWithClear(Color4B c) {
    if (!begin()) return false;
    clear(c);
    return true;
}

void RenderTexture::clear(Color4B c) {
    if (!m_drawing) return;
    // Kept premultiplied like everything blended in, until end() straightens it.
    auto pre = [&c](uint8_t v) { return static_cast<uint8_t>(v * c.a / 255); };
    Director::getInstance()->getRenderer()->clear(Color4B(pre(c.r), pre(c.g), pre(c.b), c.a));
}

void RenderTexture::drawNode(Node* node) {
    if (!m_drawing || !node) return;
    node->visit(*Director::getInstance()->getRenderer(), Affine::identity());
}

void RenderTexture::end() {
    if (!m_drawing) return;
    if (m_drawnInto) straightenAlpha();
    Director::getInstance()->getRenderer()->popTarget();
    m_drawing = false;
}

// Blending onto transparent pixels leaves colour multiplied by alpha; dividing it back out lets the
// texture be drawn with the normal blend like any image, without dark fringes.
void RenderTexture::straightenAlpha() {
    SDL_Renderer* sdl = Director::getInstance()->getRenderer()->getSdlRenderer();
    // One buffer for every read-back, grown to the largest texture: a level bakes several
    // full-map layers, and fresh buffers of that size cost more in page faults and zeroing than
    // the pass itself. Drawing happens on the main thread only.
    static std::vector<uint32_t> scratch;
    size_t count = static_cast<size_t>(m_pixelsWide) * static_cast<size_t>(m_pixelsHigh);
    if (scratch.size() < count) scratch.resize(count);
    uint32_t* px = scratch.data();
    int pitch = m_pixelsWide * 4;
    if (SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, px, pitch) != 0) return;
    bool changed = false;
    for (size_t i = 0; i < count; ++i) {
        uint32_t& p = px[i];
        uint32_t a = p >> 24;
        if (a == 0 || a == 255) continue;
        auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
        p = (a << 24) | (un((p >> 16) & 0xff) << 16) | (un((p >> 8) & 0xff) << 8) | un(p & 0xff);
        changed = true;
    }
    if (changed) SDL_UpdateTexture(m_texture->getSdlTexture(), nullptr, px, pitch);
}

}  // namespace eng
