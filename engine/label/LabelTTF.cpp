/*
 * Turns text and style into a sprite image in two steps: bake() rasterizes into a pending surface,
 * and upload() makes a texture from it once the director has a renderer. Each setter stores its
 * value and bakes again only if it differs. The content size is set by the bake itself, so it is
 * known before a texture exists.
 */
#include "engine/label/LabelTTF.h"

#include "engine/app/Director.h"
#include "engine/render/Texture2D.h"

namespace eng {

LabelTTF* LabelTTF::create(const std::string& text, const std::string& font, float size) {
    return create(text, font, size, Size(), TextAlign::Center);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& font, float size,
                           const Size& dimensions, TextAlign align) {
    auto* l = new LabelTTF();
    if (!l->initWithString(text, font, size, dimensions, align)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool LabelTTF::initWithString(const std::string& text, const std::string& font, float size,
                              const Size& dimensions, TextAlign align) {
    Sprite::init();
    m_text = text;
    m_font = font;
    m_size = size;
    m_dimensions = dimensions;
    m_align = align;
    return bake();
}

void LabelTTF::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    bake();
}

void LabelTTF::setFontName(const std::string& font) {
    if (font == m_font) return;
    m_font = font;
    bake();
}

void LabelTTF::setFontSize(float size) {
    if (size == m_size) return;
    m_size = size;
    bake();
}

void LabelTTF::setDimensions(const Size& dimensions) {
    if (dimensions == m_dimensions) return;
    m_dimensions = dimensions;
    bake();
}

void LabelTTF::setHorizontalAlignment(TextAlign align) {
    if (align == m_align) return;
    m_align = align;
    bake();
}

bool LabelTTF::bake() {
    ++m_bakes;
    TextStyle style;
    style.font = m_font;
    style.size = m_size;
    // Without a width the box fields keep their defaults, so a height alone has no effect: Size(0,
    // 50) gives unboxed text.
    if (m_dimensions.width > 0) {
        style.boxWidth = m_dimensions.width;
        style.boxHeight = m_dimensions.height;
    }
    style.align = m_align;
    RasterizedText out;
    bool ok = TextRasterizer::getInstance().rasterize(m_text, style, out);
    // Replaces a surface that was never uploaded, so of several changes made before there is a
    // renderer, only the last becomes a texture.
    m_pending = std::move(out.surface);
    // The look (colour, opacity, flips) survives a new text; only the image changes.
    setTexture(nullptr);
    setTextureRect(Rect(), false, out.size);
    upload();
    return ok;
}

// Textures need a renderer: a label made before there is one uploads at its first draw.
void LabelTTF::upload() {
    if (!m_pending || !Director::getInstance()->getRenderer()) return;
    Texture2D* tex = Texture2D::createWithSurface(m_pending.get());
    // The surface stays pending after a failure, so the next draw tries again.
    if (!tex) return;
    tex->setAntiAliasTexParameters();
    // The rect below is in surface pixels, while the label must keep the size set by bake(), so
    // that size is saved before the texture and rect change.
    Size shown = getContentSize();
    setTexture(tex);
    setTextureRect(Rect(0, 0, static_cast<float>(m_pending->w), static_cast<float>(m_pending->h)), false,
                   shown);
    m_pending.reset();
}

void LabelTTF::draw(Renderer& r, const Affine& nodeToWorld) {
    if (m_pending) upload();
    Sprite::draw(r, nodeToWorld);
}

}  // namespace eng
