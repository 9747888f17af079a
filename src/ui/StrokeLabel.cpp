/*
 * Draws a label many times into a render texture and shows the result as one child sprite. init
 * and setString store the text and settings and call bake, which builds the picture from those
 * stored members. That is what lets the manager, with which each label is registered from
 * construction to destruction, have the picture dropped and built again. bake does not clear
 * earlier children, so callers that bake again empty the node first.
 */
#include "ui/StrokeLabel.h"

#include <SDL.h>

#include <cmath>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/label/LabelTTF.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "ui/StrokeLabelManager.h"

namespace ui {

namespace {
constexpr float kDefaultStroke = 2.0f;
constexpr int kRingSteps = 24;  // every 15 degrees
constexpr float kPi = 3.14159265358979f;
}  // namespace

StrokeLabel* StrokeLabel::create(const char* text, const char* font, float size,
                                 const eng::Color3B& textColor, const eng::Color3B& strokeColor,
                                 float strokeSize) {
    return create(text, font, size, textColor, strokeColor, 0, 0, strokeSize);
}

StrokeLabel* StrokeLabel::create(const char* text, const char* font, float size,
                                 const eng::Color3B& textColor, const eng::Color3B& strokeColor, float width,
                                 float height, float strokeSize) {
    return eng::createAutoreleased<StrokeLabel>(text, font, size, textColor, strokeColor, width, height,
                                                strokeSize);
}

StrokeLabel::StrokeLabel() {
    StrokeLabelManager::sharedManager()->registerStrokeLabel(this);
}

StrokeLabel::~StrokeLabel() {
    // The manager keeps a plain pointer, so the entry must go before the label does.
    StrokeLabelManager::sharedManager()->unregisterStrokeLabel(this);
}

bool StrokeLabel::init(const char* text, const char* font, float size, const eng::Color3B& textColor,
                       const eng::Color3B& strokeColor, float width, float height, float strokeSize) {
    m_text = text ? text : "";
    m_font = font ? font : "";
    m_fontSize = size;
    m_textColor = textColor;
    m_strokeColor = strokeColor;
    m_width = width;
    m_height = height;
    m_strokeSize = strokeSize;
    return bake();
}

float StrokeLabel::getStrokeSize() const {
    if (m_strokeSize > 0) return m_strokeSize;
    // The pixels are turned into points: 1 point at a content scale factor of 2.
    return kDefaultStroke / eng::Director::getInstance()->getContentScaleFactor();
}

eng::LabelTTF* StrokeLabel::makeLabel() const {
    if (m_width != 0 && m_height != 0)
        return eng::LabelTTF::create(m_text, m_font, m_fontSize, eng::Size(m_width, m_height),
                                     eng::TextAlign::Left);
    return eng::LabelTTF::create(m_text, m_font, m_fontSize);
}

bool StrokeLabel::bake() {
    // Cleared first so that each early return leaves no baked sprite recorded; setString has just
    // removed the old one.
    m_baked = nullptr;
    eng::LabelTTF* label = makeLabel();
    if (!label) return false;
    const float s = getStrokeSize();
    const eng::Size ls = label->getContentSize();
    // The ring reaches s beyond the text on each side: a text of 100 by 20 with s = 2 needs 104 by
    // 24.
    const float w = ls.width + 2 * s, h = ls.height + 2 * s;
    setContentSize(eng::Size(w, h));
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));

    SDL_ClearError();
    eng::RenderTexture* target = eng::RenderTexture::create(w, h);
    if (!target || !target->begin()) {
        eng::logLine("create render texture failed !!!!");
        // Plain text, laid out as the outlined one would be.
        label->setColor(m_textColor);
        label->setPosition(w / 2, h / 2);
        addChild(label);
        return true;
    }

    label->setColor(m_strokeColor);
    const eng::BlendFunc blend = label->getBlendFunc();
    // The ring copies are added to what the target already holds. The label's own blend is put
    // back before the last copy, which would otherwise add to the outline instead of covering it.
    label->setBlendFunc(eng::BlendFunc{eng::BlendFactor::SrcAlpha, eng::BlendFactor::One});
    for (int i = 0; i < kRingSteps; ++i) {
        const float a = static_cast<float>(i) * (2 * kPi / kRingSteps);
        // Step 0 puts the copy straight above the centre; step 6, at 90 degrees, to its right.
        label->setPosition(w / 2 + s * std::sin(a), h / 2 + s * std::cos(a));
        target->drawNode(label);
    }
    label->setColor(m_textColor);
    label->setBlendFunc(blend);
    label->setPosition(w / 2, h / 2);
    target->drawNode(label);
    target->end();

    eng::Sprite* baked = eng::Sprite::createWithTexture(target->getTexture());
    if (!baked) {
        eng::logLine("create render texture failed !!!!");
        // The label already has the text colour and its own blend again, so it can be shown as
        // plain text.
        label->setPosition(w / 2, h / 2);
        addChild(label);
        return true;
    }
    baked->setAnchorPoint(eng::Vec2(0, 0));
    baked->setPosition(0, 0);
    baked->getTexture()->setAntiAliasTexParameters();
    addChild(baked);
    m_baked = baked;
    return true;
}

void StrokeLabel::setString(const char* text) {
    m_text = text ? text : "";
    removeAllChildrenWithCleanup(true);
    bake();
}

void StrokeLabel::didEnterBackground() {
    // Null also means that plain text is showing, which has no baked texture to drop and stays.
    if (!m_baked) return;
    removeChild(m_baked, true);
    m_baked = nullptr;
}

void StrokeLabel::didEnterForeground() {
    if (m_baked) removeChild(m_baked, true);
    m_baked = nullptr;
    // A plain-text fallback is replaced as well.
    removeAllChildrenWithCleanup(true);
    bake();
}

}  // namespace ui
