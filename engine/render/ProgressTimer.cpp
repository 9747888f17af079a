/*
 * Draws a share of a sprite by cutting its quad and its texture rectangle together. The setters
 * store a clamped percentage, midpoint and rate; on each draw getRevealedRect turns them into a
 * rectangle, one revealedSpan call per axis, and draw intersects that with the sprite's quad and
 * hands the result to the renderer. The actions drive the same path by calling setPercentage on
 * their target.
 */
#include "engine/render/ProgressTimer.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {
namespace {

float clamp01(float v) {
    // With 0 as the first argument of max, a NaN comes out as 0 instead of passing through.
    return std::min(1.0f, std::max(0.0f, v));
}

// The revealed span of one axis, as shares of the content: `share` long, centred on the midpoint and
// pushed back inside 0..1.
void revealedSpan(float midpoint, float rate, float alpha, float& lo, float& hi) {
    // Rate 0 gives share 1 at any alpha. With midpoint 0, rate 1 and alpha 0.25 the span starts as
    // -0.125..0.125, and the push below makes it 0..0.25.
    float share = (1 - rate) + alpha * rate;
    lo = midpoint - share * 0.5f;
    hi = midpoint + share * 0.5f;
    if (lo < 0) {
        hi -= lo;
        lo = 0;
    }
    if (hi > 1) {
        lo -= hi - 1;
        hi = 1;
    }
    lo = clamp01(lo);
    hi = clamp01(hi);
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return sprite ? createAutoreleased<ProgressTimer>(sprite) : nullptr;
}

bool ProgressTimer::init(Sprite* sprite) {
    m_sprite = sprite;
    m_anchorPoint = Vec2(0.5f, 0.5f);
    setContentSize(sprite->getContentSize());
    return true;
}

void ProgressTimer::setPercentage(float p) {
    m_percentage = std::min(100.0f, std::max(0.0f, p));
}

void ProgressTimer::setMidpoint(const Vec2& m) {
    m_midpoint = Vec2(clamp01(m.x), clamp01(m.y));
}

void ProgressTimer::setBarChangeRate(const Vec2& r) {
    m_rate = Vec2(clamp01(r.x), clamp01(r.y));
}

void ProgressTimer::setOpacity(uint8_t o) {
    Node::setOpacity(o);
    // init does not add the sprite as a child, so the value is passed on by hand.
    m_sprite->setOpacity(o);
}

void ProgressTimer::setColor(const Color3B& c) {
    Node::setColor(c);
    m_sprite->setColor(c);
}

Rect ProgressTimer::getRevealedRect() const {
    float alpha = m_percentage / 100.0f;
    float x0, x1, y0, y1;
    revealedSpan(m_midpoint.x, m_rate.x, alpha, x0, x1);
    revealedSpan(m_midpoint.y, m_rate.y, alpha, y0, y1);
    const Size& s = m_contentSize;
    return Rect(x0 * s.width, y0 * s.height, (x1 - x0) * s.width, (y1 - y0) * s.height);
}

void ProgressTimer::draw(Renderer& r, const Affine& nodeToWorld) {
    // At 0 nothing is drawn, even with rate (0, 0), which shows the whole sprite at any percentage
    // above 0.
    if (!m_sprite->getTexture() || m_percentage <= 0) return;
    QuadDesc q = m_sprite->makeQuad(nodeToWorld);
    Rect show = getRevealedRect();
    // The part of the sprite's (possibly trimmed) quad that is revealed.
    float x0 = std::max(show.getMinX(), q.local.getMinX()), x1 = std::min(show.getMaxX(), q.local.getMaxX());
    float y0 = std::max(show.getMinY(), q.local.getMinY()), y1 = std::min(show.getMaxY(), q.local.getMaxY());
    // Past this test the quad's width and height are above 0, so the divisions below cannot divide
    // by zero.
    if (x1 <= x0 || y1 <= y0) return;
    // Shares of the quad, measured in the image's own orientation (flips mirror them).
    float w = q.local.size.width, h = q.local.size.height;
    float fx0 = (x0 - q.local.getMinX()) / w, fx1 = (x1 - q.local.getMinX()) / w;
    float fy0 = (y0 - q.local.getMinY()) / h, fy1 = (y1 - q.local.getMinY()) / h;
    if (q.flipX) {
        // A revealed 0..0.25 becomes 0.75..1; lo holds the new start because fx1 is overwritten
        // first.
        float lo = 1 - fx1;
        fx1 = 1 - fx0;
        fx0 = lo;
    }
    if (q.flipY) {
        float lo = 1 - fy1;
        fy1 = 1 - fy0;
        fy0 = lo;
    }
    // t refers to q.texRect itself; the new Rect is built in full from the old values before it is
    // assigned.
    const Rect& t = q.texRect;
    if (q.texRotated) {
        // Stored turned clockwise: the image's x runs down the texture, its y runs right.
        q.texRect = Rect(t.getMinX() + fy0 * t.size.width, t.getMinY() + fx0 * t.size.height,
                         (fy1 - fy0) * t.size.width, (fx1 - fx0) * t.size.height);
    } else {
        // Texture rows count from the top, the image's y from the bottom.
        q.texRect = Rect(t.getMinX() + fx0 * t.size.width, t.getMinY() + (1 - fy1) * t.size.height,
                         (fx1 - fx0) * t.size.width, (fy1 - fy0) * t.size.height);
    }
    q.local = Rect(x0, y0, x1 - x0, y1 - y0);
    r.drawQuad(q);
}

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
    return createAutoreleased<ProgressFromTo>(duration, from, to);
}

bool ProgressFromTo::init(float duration, float from, float to) {
    initWithDuration(duration);
    m_from = from;
    m_to = to;
    return true;
}

void ProgressFromTo::update(float t) {
    if (auto* p = dynamic_cast<ProgressTimer*>(m_target)) p->setPercentage(m_from + (m_to - m_from) * t);
}

ProgressTo* ProgressTo::create(float duration, float percent) {
    return createAutoreleased<ProgressTo>(duration, percent);
}

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    // Replaces the 0 that init stored: going from 30 to 80, update(0.5) then sets 55.
    if (auto* p = dynamic_cast<ProgressTimer*>(target)) m_from = p->getPercentage();
}

}  // namespace eng
