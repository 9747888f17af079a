/*
 * Draws one stroke as three sprites and fades them together. draw creates the sprites inside the
 * batch and keeps plain pointers to them, which update then uses, so the batch must outlive the
 * fading.
 */
#include "effects/Line.h"

#include <cmath>

#include "engine/app/Director.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/Texture2D.h"

namespace {
// Gives null when the frame cannot be made; the callers then leave out that part and draw the
// rest.
eng::Sprite* lineSprite(const char* frame, eng::SpriteBatchNode* batch, const eng::Color3B& colour) {
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(frame);
    if (!s) return nullptr;
    s->setColor(colour);
    s->setOpacityModifyRGB(true);
    batch->addChild(s);
    return s;
}
}  // namespace

Line::Line(eng::Vec2 a, eng::Vec2 b, float thick) : start(a), end(b), thickness(thick) {}

void Line::draw(eng::SpriteBatchNode* batch, const eng::Color3B& colour) {
    const eng::Vec2 t = end - start;
    const float theta = std::atan2(t.y, t.x) * 57.29578f;
    // Caps and bar share this scale across the stroke, so their widths stay in step: thickness 8
    // gives 1, thickness 2 gives 0.25.
    const float k = thickness * 0.125f;
    startCap = lineSprite("Half Circle.png", batch, colour);
    if (startCap) {
        startCap->setAnchorPoint(eng::Vec2(1, 0.5f));
        startCap->setPosition(start);
        startCap->setRotation(-theta);
        startCap->setScale(k);
    }
    endCap = lineSprite("Half Circle.png", batch, colour);
    if (endCap) {
        endCap->setAnchorPoint(eng::Vec2(1, 0.5f));
        endCap->setPosition(end);
        // The half turn more makes this cap point away from the stroke, opposite to the start cap.
        endCap->setRotation(-(theta + 180));
        endCap->setScale(k);
    }
    segment = lineSprite("Lightning Segment.png", batch, colour);
    if (segment) {
        segment->setAnchorPoint(eng::Vec2(0, 0.5f));
        segment->setPosition(start);
        segment->setRotation(-theta);
        segment->setScale(t.length() * eng::Director::getInstance()->getContentScaleFactor(), k);
        if (segment->getTexture()) segment->getTexture()->setAliasTexParameters();
    }
}

bool Line::update(float dt) {
    const float step = dt * 500;
    // Testing before subtracting keeps the unsigned alpha from wrapping below 0. At 60 frames a
    // second the step is 8.33 and 8 is taken off, so 255 reaches 7 after 31 calls and the next
    // returns false.
    if (static_cast<float>(alpha) < step) return false;
    alpha = static_cast<uint8_t>(alpha - static_cast<int>(step));
    for (eng::Sprite* s : {startCap, segment, endCap})
        if (s) s->setOpacity(alpha);
    return true;
}
