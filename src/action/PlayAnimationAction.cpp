/*
 * Turns the time handed to each step into a frame index and shows that frame on a sprite, moved by
 * an optional table of offsets. The shared base validates the inputs and holds the state; one
 * player runs through once and reports the time it used, the other loops. In both, m_elapsed is
 * the time already spent inside frame m_index, not the time since the start. A successful init
 * must come first, because frameCount and delay read the animation without a null test.
 */
#include "action/PlayAnimationAction.h"

#include <algorithm>

#include "action/FrameOffsets.h"
#include "engine/base/Log.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"

bool AnimationPlayerBase::init(eng::Sprite* sprite, eng::Animation* animation, const char* offsetsFile) {
    if (!sprite || !animation || animation->getFrames().empty()) {
        eng::logLine("frame animation action: needs a sprite and an animation with frames");
        return false;
    }
    m_sprite = sprite;
    m_animation = animation;
    if (offsetsFile) {
        m_positions = readFrameOffsets(offsetsFile);
        if (!m_positions.empty() && m_positions.size() < frameCount())
            eng::logLine("frame offsets \"%s\": %zu records for %zu frames, the rest at (0, 0)", offsetsFile,
                         m_positions.size(), frameCount());
    }
    return true;
}

size_t AnimationPlayerBase::frameCount() const {
    return m_animation->getFrames().size();
}

float AnimationPlayerBase::delay() const {
    return m_animation->getDelayPerUnit();
}

void AnimationPlayerBase::showFrame(size_t i) {
    if (eng::SpriteFrame* f = m_animation->getFrames()[i].frame.get()) m_sprite->setDisplayFrame(f);
}

// Index and time are both zero before the first step, and again right after the loop wraps to
// frame 0, where this only sets the same frame once more.
void AnimationPlayerBase::showFirstFrameOnce() {
    if (m_index == 0 && m_elapsed == 0) showFrame(0);
}

PlayAnimationAction* PlayAnimationAction::withAnimation(eng::Sprite* sprite, eng::Animation* animation,
                                                        const char* offsetsFile) {
    return eng::createAutoreleased<PlayAnimationAction>(sprite, animation, offsetsFile);
}

float PlayAnimationAction::step(float dt) {
    size_t count = frameCount();
    if (m_index >= count) return 0;  // already played through
    showFirstFrameOnce();
    m_elapsed += dt;
    float d = delay();
    if (m_elapsed < d) return dt;
    // One long step may cross several frames: with a delay of 0.1 and a step of 0.25 the index
    // goes from 0 to 2 and 0.05 is carried over, so frame 1 is not shown. The index test also ends
    // the loop when the delay is 0.
    while (m_elapsed >= d && m_index < count) {
        m_elapsed -= d;
        ++m_index;
    }
    if (m_index < count) {
        showFrame(m_index);
        m_sprite->setPosition(frameOffsetAt(m_positions, m_index));
        return dt;
    }
    // The index now equals the count, which marks the action as done and is no valid frame, so the
    // last frame is named explicitly.
    showFrame(count - 1);
    m_sprite->setPosition(frameOffsetAt(m_positions, count - 1));
    // What is left in m_elapsed lies beyond the last frame and goes unused: a step of 0.2 that
    // overshoots by 0.15 reports 0.05.
    return std::max(0.0f, dt - m_elapsed);
}

void PlayAnimationAction::reset() {
    m_stopped = false;
    m_index = 0;
    m_elapsed = 0;
}

PlayAnimationForever* PlayAnimationForever::withAnimation(eng::Sprite* sprite, eng::Animation* animation,
                                                          const char* offsetsFile, bool flipped) {
    return eng::createAutoreleased<PlayAnimationForever>(sprite, animation, offsetsFile, flipped);
}

bool PlayAnimationForever::init(eng::Sprite* sprite, eng::Animation* animation, const char* offsetsFile,
                                bool flipped) {
    m_flipped = flipped;
    return AnimationPlayerBase::init(sprite, animation, offsetsFile);
}

float PlayAnimationForever::step(float dt) {
    showFirstFrameOnce();
    m_elapsed += dt;
    if (m_elapsed >= delay()) {
        m_elapsed = 0;  // the excess is dropped: one frame a step at most
        m_index = (m_index + 1) % frameCount();
        showFrame(m_index);
        eng::Vec2 p = frameOffsetAt(m_positions, m_index);
        if (m_flipped) {
            eng::SpriteFrame* f = m_animation->getFrames()[m_index].frame.get();
            float w = f ? f->getRect().size.width : 0;
            // A frame 40 wide with offset 10 lands at -50; a missing frame counts as width 0, so
            // only the sign changes.
            p.x = -(w + p.x);
        }
        m_sprite->setPosition(p);
    }
    return dt;
}
