/*
 * Turns a texture, a rectangle of it or a sprite frame into the single quad a node draws. The
 * create functions run the matching initialiser through build, and each successful initialiser
 * reaches the three-argument setTextureRect, which sets rectangle, content size and unflipped
 * offset together. Drawing only reads that state: draw calls makeQuad, which takes the placement
 * from getQuadRect. Flips are applied at that last step, so switching one needs no recomputed
 * rectangle.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {
// A new autoreleased sprite set up by `init`, or null when that fails.
template <class Init>
Sprite* build(Init&& init) {
    auto* s = new Sprite();
    if (!init(s)) {
        // The sprite is not autoreleased yet, so it can be deleted directly; doing both would free
        // it twice.
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}
}  // namespace

Sprite* Sprite::create() {
    return build([](Sprite* s) { return s->init(); });
}
Sprite* Sprite::create(const std::string& file) {
    return build([&](Sprite* s) { return s->initWithFile(file); });
}
Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return build([&](Sprite* s) { return s->initWithFile(file, rect); });
}
Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return build([&](Sprite* s) { return s->initWithTexture(texture); });
}
Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return build([&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return build([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}
Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return build([&](Sprite* s) { return s->initWithSpriteFrameName(name); });
}

// Blend function and the opacity-modify flag are left alone, so they survive a re-initialisation.
void Sprite::resetLook() {
    m_opacity = 255;
    m_color = Color3B::white();
    m_flipX = m_flipY = false;
}

bool Sprite::init() {
    resetLook();
    m_texture.reset();
    m_frame.reset();
    setTextureRect(Rect());
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* t = TextureCache::getInstance().addImage(file);
    return t && initWithTexture(t);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture2D* t = TextureCache::getInstance().addImage(file);
    return t && initWithTexture(t, rect);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    Size s = texture->getContentSize();
    return initWithTexture(texture, Rect(0, 0, s.width, s.height));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture) return false;
    resetLook();
    // The new texture is stored before the old frame is dropped, since that frame may hold a
    // reference to the same texture.
    m_texture = texture;
    m_frame.reset();
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    resetLook();
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance().spriteFrameByName(name));
}

void Sprite::setTexture(Texture2D* texture) {
    m_texture = texture;
    m_frame.reset();
    // A null texture is accepted here, unlike in initWithTexture: the size falls to (0, 0) and
    // draw skips the sprite.
    Size s = texture ? texture->getContentSize() : Size();
    setTextureRect(Rect(0, 0, s.width, s.height));
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    m_rect = rect;
    m_rectRotated = rotated;
    m_untrimmedSize = untrimmedSize;
    setContentSize(untrimmedSize);
    // Centres the trimmed rectangle in the untrimmed image: a 60 x 40 rectangle in a 100 x 80
    // original starts at (20, 20). Without trimming the offset is (0, 0).
    m_unflippedOffset = Vec2((untrimmedSize.width - rect.size.width) * 0.5f,
                             (untrimmedSize.height - rect.size.height) * 0.5f);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Holds the frame until the end of the call, even if m_frame had its only other reference.
    RefPtr<SpriteFrame> keep(frame);
    m_texture = frame->getTexture();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    // Must follow setTextureRect, which overwrites the offset with the centred one. With (20, 20)
    // from there and a frame offset of (5, -3), the corner lands at (25, 17).
    m_unflippedOffset += frame->getOffset();
    m_frame = frame;
}

SpriteFrame* Sprite::displayFrame() const {
    if (m_frame) return m_frame.get();
    if (!m_texture) return nullptr;
    // Undoes the sum made in setDisplayFrame: (25, 17) less the centred (20, 20) gives back the
    // frame offset (5, -3).
    Vec2 centred((m_untrimmedSize.width - m_rect.size.width) * 0.5f,
                 (m_untrimmedSize.height - m_rect.size.height) * 0.5f);
    return SpriteFrame::create(m_texture.get(), m_rect, m_rectRotated, m_unflippedOffset - centred,
                               m_untrimmedSize);
}

// Compares identity, not content, so a frame newly built by displayFrame does not count as
// displayed.
bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    return frame && m_frame.get() == frame;
}

Rect Sprite::getQuadRect() const {
    float w = m_rect.size.width, h = m_rect.size.height;
    float x = m_unflippedOffset.x, y = m_unflippedOffset.y;
    // Mirrors the quad inside the untrimmed image, not about its own centre: with width 100, x 25
    // and w 60, the flipped x is 100 - 25 - 60 = 15.
    if (m_flipX) x = m_untrimmedSize.width - x - w;
    if (m_flipY) y = m_untrimmedSize.height - y - h;
    return Rect(x, y, w, h);
}

QuadDesc Sprite::makeQuad(const Affine& nodeToWorld) const {
    QuadDesc q;
    q.texture = m_texture.get();
    q.texRotated = m_rectRotated;
    // The stored rectangle keeps the upright size, but a rotated image lies on its side in the
    // texture: an upright 60 x 40 covers 40 x 60 there. The local rectangle stays upright.
    q.texRect = m_rectRotated ? Rect(m_rect.origin.x, m_rect.origin.y, m_rect.size.height, m_rect.size.width)
                              : m_rect;
    q.local = getQuadRect();
    q.transform = nodeToWorld;
    q.color = m_color;
    if (m_opacityModifyRGB) {
        // Integer scaling that rounds down: 200 at opacity 128 becomes 100, and opacity 255 leaves
        // the colour unchanged.
        auto scale = [this](uint8_t c) { return static_cast<uint8_t>(c * m_opacity / 255); };
        q.color = Color3B(scale(m_color.r), scale(m_color.g), scale(m_color.b));
    }
    q.opacity = m_opacity;
    q.blend = m_blend;
    q.flipX = m_flipX;
    q.flipY = m_flipY;
    return q;
}

void Sprite::draw(Renderer& r, const Affine& nodeToWorld) {
    if (!m_texture) return;
    r.drawQuad(makeQuad(nodeToWorld));
}

}  // namespace eng
