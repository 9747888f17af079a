// A bar that reveals part of a sprite: the revealed share grows with the percentage (0 to 100) along
// the axes of the bar change rate, from the midpoint. Rate (1, 0) and midpoint (0, y) fill from the
// left; rate (0, 1) and midpoint (x, 0) fill from the bottom; midpoint 0.5 grows from the centre.
// An axis with rate 0 stays fully shown. ProgressTo/ProgressFromTo change the percentage linearly.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace eng {

class Sprite;

enum class ProgressTimerType { Bar };

class ProgressTimer : public Node {
public:
    // Null for a null sprite.
    static ProgressTimer* create(Sprite* sprite);
    bool init(Sprite* sprite);

    Sprite* getSprite() const { return m_sprite.get(); }
    void setType(ProgressTimerType t) { m_type = t; }
    ProgressTimerType getType() const { return m_type; }
    // Clamped to 0..100.
    void setPercentage(float p);
    float getPercentage() const { return m_percentage; }
    // Each clamped to 0..1.
    void setMidpoint(const Vec2& m);
    const Vec2& getMidpoint() const { return m_midpoint; }
    void setBarChangeRate(const Vec2& r);
    const Vec2& getBarChangeRate() const { return m_rate; }

    // The revealed part of the content, in the timer's own space.
    Rect getRevealedRect() const;

    void setOpacity(uint8_t o) override;
    void setColor(const Color3B& c) override;
    void draw(Renderer& r, const Affine& nodeToWorld) override;

private:
    RefPtr<Sprite> m_sprite;
    ProgressTimerType m_type = ProgressTimerType::Bar;
    float m_percentage = 0;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_rate{1, 1};
};

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float from, float to);
    bool init(float duration, float from, float to);
    void update(float t) override;
    FiniteTimeAction* reverse() const override { return create(m_duration, m_to, m_from); }

protected:
    float m_from = 0, m_to = 0;
};

// From the percentage the timer shows when the action starts.
class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(float duration, float percent);
    bool init(float duration, float percent) { return ProgressFromTo::init(duration, 0, percent); }
    void startWithTarget(Node* target) override;
    FiniteTimeAction* reverse() const override { return nullptr; }
};

}  // namespace eng
