/*
 * Draws the same text twice, with the front label attached to the shadow label and shifted from
 * it, so placing the shadow places both. The settings are stored in members, because a change of
 * text discards both labels and builds new ones from them. A change of colour only recolours the
 * existing pair.
 */
#include "ui/ShadowLabel.h"

#include <algorithm>

#include "engine/label/LabelTTF.h"

namespace ui {

ShadowLabel* ShadowLabel::create(const char* text, const char* font, float size,
                                 const eng::Color3B& textColor, const eng::Color3B& shadowColor,
                                 float shadowSize, float shadowOpacity, int direction) {
    // A width and height of 0 select labels sized by their text.
    return create(text, font, size, textColor, shadowColor, 0, 0, shadowSize, shadowOpacity, direction);
}

ShadowLabel* ShadowLabel::create(const char* text, const char* font, float size,
                                 const eng::Color3B& textColor, const eng::Color3B& shadowColor, float width,
                                 float height, float shadowSize, float shadowOpacity, int direction) {
    return eng::createAutoreleased<ShadowLabel>(text, font, size, textColor, shadowColor, width, height,
                                                shadowSize, shadowOpacity, direction);
}

bool ShadowLabel::init(const char* text, const char* font, float size, const eng::Color3B& textColor,
                       const eng::Color3B& shadowColor, float width, float height, float shadowSize,
                       float shadowOpacity, int direction) {
    m_text = text ? text : "";
    m_font = font ? font : "";
    m_fontSize = size;
    m_textColor = textColor;
    m_shadowColor = shadowColor;
    m_width = width;
    m_height = height;
    m_shadowSize = shadowSize;
    m_shadowOpacity = shadowOpacity;
    m_direction = direction;
    return build();
}

eng::LabelTTF* ShadowLabel::makeLabel(const eng::Color3B& color) const {
    // The box applies only when both sides are given; if either is 0, both are ignored.
    eng::LabelTTF* label = (m_width != 0 && m_height != 0)
                               ? eng::LabelTTF::create(m_text, m_font, m_fontSize,
                                                       eng::Size(m_width, m_height), eng::TextAlign::Left)
                               : eng::LabelTTF::create(m_text, m_font, m_fontSize);
    if (!label) return nullptr;
    label->setColor(color);
    return label;
}

bool ShadowLabel::build() {
    // After setString the old labels are gone, so the pointers are cleared before anything can
    // fail; setColor then skips them.
    m_shadowLabel = nullptr;
    m_textLabel = nullptr;
    eng::LabelTTF* shadow = makeLabel(m_shadowColor);
    eng::LabelTTF* text = makeLabel(m_textColor);
    if (!shadow || !text) return false;
    // Clamped before the cast, because converting a float outside the range of uint8_t is
    // undefined.
    shadow->setOpacity(static_cast<uint8_t>(std::clamp(m_shadowOpacity, 0.0f, 255.0f)));
    const eng::Size ss = shadow->getContentSize();
    const float s = m_shadowSize;
    if (m_direction == 1)
        text->setPosition(ss.width / 2, ss.height / 2 + s);
    else
        text->setPosition(ss.width / 2 - s, ss.height / 2 + s);
    shadow->addChild(text);

    setContentSize((m_width != 0 && m_height != 0) ? eng::Size(m_width, m_height) : text->getContentSize());
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    shadow->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(shadow);
    m_shadowLabel = shadow;
    m_textLabel = text;
    return true;
}

void ShadowLabel::setString(const char* text) {
    // Removing the shadow takes the text label with it, as that is its child.
    removeAllChildrenWithCleanup(true);
    m_text = text ? text : "";
    build();
}

void ShadowLabel::setColor(const eng::Color3B& textColor, const eng::Color3B& shadowColor) {
    // Kept as well as applied, so that the next setString builds with the new colours.
    m_textColor = textColor;
    m_shadowColor = shadowColor;
    if (m_textLabel) m_textLabel->setColor(textColor);
    if (m_shadowLabel) m_shadowLabel->setColor(shadowColor);
}

}  // namespace ui
