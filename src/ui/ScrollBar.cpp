/*
 * Builds a vertical track starting at the bottom and turns it as a whole to suit the orientation,
 * so the thumb is placed along one axis in every case. The thumb is a child of the track and turns
 * with it. Its place is kept as a fraction from 0 to 1, which lets it be rebuilt at another length
 * without losing the position.
 */
#include "ui/ScrollBar.h"

#include <algorithm>

#include "engine/app/Director.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "ui/BorderNode.h"

namespace {
const char* kTrackImage = "ui/border_none.png";
const char* kThumbImage = "ui/ui_scroll_bar.png";
}  // namespace

ScrollBar* ScrollBar::create(float length, float thumbFraction, int orientation) {
    auto* bar = new ScrollBar(length, thumbFraction, orientation);
    bar->autorelease();
    return bar;
}

ScrollBar::ScrollBar(float length, float fraction, int orientation) : m_orientation(orientation) {
    if (fraction <= 0) fraction = 1;  // an empty list still gets a usable thumb
    const float minThumb = 40 / eng::Director::getInstance()->getContentScaleFactor();
    // A thumb that would be too short lengthens the whole bar, keeping the fraction true: at scale
    // factor 1, length 200 and fraction 0.1 give a thumb of 20, so the length becomes 400 and the
    // thumb 40.
    if (length * fraction < minThumb) length = minThumb / fraction;
    m_length = length;
    eng::Texture2D* trackTex = eng::TextureCache::getInstance().addImage(kTrackImage);
    m_width = trackTex ? trackTex->getContentSize().width : 8;
    if (BorderNode* border = BorderNode::borderWithImage(m_width, length, kTrackImage))
        m_track = border;
    else
        m_track = eng::Node::create();  // the missing image is logged; the bar still works
    m_track->setContentSize(eng::Size(m_width, length));
    m_track->setAnchorPoint(eng::Vec2(0, 0));
    addChild(m_track);
    setContentSize(m_track->getContentSize());
    switch (orientation) {
        case 1:
            m_track->setRotation(90);
            m_track->setPosition(0, m_width);
            break;
        case 2:
            m_track->setRotation(270);
            break;
        case 3:
            // A half turn about the bottom left corner leaves the track at negative coordinates;
            // moving it by its own width and length brings it back, with its start now at the top.
            m_track->setRotation(180);
            m_track->setPosition(m_width, length);
            break;
        default:
            break;
    }
    m_thumbLength = length * std::min(fraction, 1.0f);
    buildThumb();
}

void ScrollBar::buildThumb() {
    if (m_thumb) m_thumb->removeFromParent();
    m_thumb = eng::Node::create();
    eng::Texture2D* tex = eng::TextureCache::getInstance().addImage(kThumbImage);
    const float w = tex ? tex->getContentSize().width : m_width;
    m_thumb->setContentSize(eng::Size(w, m_thumbLength));
    if (tex) {
        // The image's rounded halves end the thumb; its middle row fills between them.
        const float h = tex->getContentSize().height;
        // The ends shrink when the thumb is shorter than the image. With an image 20 high, a thumb
        // of 100 gets two ends of 10 and a middle of 80, while a thumb of 12 gets two ends of 6
        // and no middle.
        const float cap = std::min(h / 2, m_thumbLength / 2);
        eng::Sprite* first = eng::Sprite::createWithTexture(tex, eng::Rect(0, 0, w, h / 2));
        first->setFlipY(true);
        first->setAnchorPoint(eng::Vec2(0, 0));
        first->setScaleY(cap / (h / 2));
        m_thumb->addChild(first, 0, 1);
        eng::Sprite* middle = eng::Sprite::createWithTexture(tex, eng::Rect(0, h / 2, w, 1));
        middle->setAnchorPoint(eng::Vec2(0, 0));
        middle->setPosition(0, cap);
        middle->setScaleY(std::max(0.0f, m_thumbLength - 2 * cap));
        m_thumb->addChild(middle, 0, 2);
        eng::Sprite* last = eng::Sprite::createWithTexture(tex, eng::Rect(0, 0, w, h / 2));
        last->setAnchorPoint(eng::Vec2(0, 1));
        last->setPosition(0, m_thumbLength);
        last->setScaleY(cap / (h / 2));
        m_thumb->addChild(last, 0, 3);
    }
    m_track->addChild(m_thumb, 1);
    // The new thumb starts at the origin, and a new length changes its travel, so the kept
    // position is applied again.
    setBarPosition(m_position);
}

void ScrollBar::setBarSize(float fraction) {
    m_thumbLength = std::min(fraction, 1.0f) * m_length;
    if (m_thumbLength < 0) m_thumbLength = 0;
    buildThumb();
}

float ScrollBar::getThumbOffset() const {
    // The thumb travels only the length it leaves free: a thumb of 50 on a track of 200 stands at
    // 75 for position 0.5 and ends flush at position 1.
    return m_position * (m_length - m_thumbLength);
}

void ScrollBar::setBarPosition(float position) {
    m_position = std::clamp(position, 0.0f, 1.0f);
    m_thumb->setPosition(0, getThumbOffset());
}

void ScrollBar::setBarPosition(float delta, float range) {
    if (range == 0) return;
    setBarPosition(m_position + delta / range);
}
