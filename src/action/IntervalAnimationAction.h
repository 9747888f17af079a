// Plays an IntervalAnimation once on a sprite, each frame for its own interval.
#pragma once

#include <cstddef>

#include "action/IAction.h"
#include "engine/base/RefPtr.h"

namespace eng {
class Sprite;
}
class IntervalAnimation;

class IntervalAnimationAction : public IAction {
public:
    // None for a missing sprite or an animation without frames.
    static IntervalAnimationAction* withIntervalAnimation(eng::Sprite* sprite, IntervalAnimation* animation);
    bool init(eng::Sprite* sprite, IntervalAnimation* animation);
    bool isDone() override;
    float step(float dt) override;
    void reset() override;
    size_t getFrameIndex() const { return m_index; }

private:
    void showFrame(size_t i);

    eng::RefPtr<eng::Sprite> m_sprite;
    eng::RefPtr<IntervalAnimation> m_animation;
    size_t m_index = 0;
    float m_elapsed = 0;
};
