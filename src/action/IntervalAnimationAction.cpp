/*
 * Plays an interval animation on a sprite once. m_index is the current frame and m_elapsed the
 * time spent on it, carried over from step to step. The position is held as these two values
 * alone, so the sprite is touched only when a frame has to be shown. When the last interval has
 * passed, the last frame stays visible and the unused time is left to the caller.
 */
#include "action/IntervalAnimationAction.h"

#include <algorithm>

#include "action/IntervalAnimation.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

IntervalAnimationAction* IntervalAnimationAction::withIntervalAnimation(eng::Sprite* sprite,
                                                                        IntervalAnimation* animation) {
    return eng::createAutoreleased<IntervalAnimationAction>(sprite, animation);
}

bool IntervalAnimationAction::init(eng::Sprite* sprite, IntervalAnimation* animation) {
    // An animation without frames is refused here, as it would leave nothing to show.
    if (!sprite || !animation || animation->getFrameCount() == 0) {
        eng::logLine("IntervalAnimationAction: needs a sprite and an interval animation with frames");
        return false;
    }
    m_sprite = sprite;
    m_animation = animation;
    return true;
}

bool IntervalAnimationAction::isDone() {
    return m_stopped || m_index >= m_animation->getFrameCount();
}

void IntervalAnimationAction::showFrame(size_t i) {
    if (eng::SpriteFrame* f = m_animation->getSpriteFrame(static_cast<unsigned>(i)))
        m_sprite->setDisplayFrame(f);
}

float IntervalAnimationAction::step(float dt) {
    size_t count = m_animation->getFrameCount();
    if (count == 0 || m_index >= count) return 0;
    // Index and elapsed time are both 0 at the start of a run, so the first frame appears at once
    // and not after its interval.
    if (m_index == 0 && m_elapsed == 0) showFrame(0);
    m_elapsed += dt;
    if (m_elapsed < m_animation->getFrameInterval(static_cast<unsigned>(m_index))) return dt;
    // Each frame passed is timed by its own interval, so a long step passes as many frames as
    // their intervals fit.
    while (m_index < count) {
        float interval = m_animation->getFrameInterval(static_cast<unsigned>(m_index));
        if (m_elapsed < interval) break;
        // With intervals 0.1, 0.2 and 0.3, an elapsed 0.35 passes two frames and leaves 0.05 on
        // the third; only that one is displayed.
        m_elapsed -= interval;
        ++m_index;
    }
    if (m_index < count) {
        showFrame(m_index);
        return dt;
    }
    showFrame(count - 1);
    // What remains in m_elapsed lies past the end: if 0.3 s were left to play and dt is 0.5, 0.2
    // remains and 0.3 is returned.
    return std::max(0.0f, dt - m_elapsed);
}

void IntervalAnimationAction::reset() {
    // The sprite keeps its last frame until the next step, which shows frame 0 again.
    m_stopped = false;
    m_index = 0;
    m_elapsed = 0;
}
