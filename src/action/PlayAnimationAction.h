// Frame animations as game actions: play an engine animation once, or loop it advancing at
// most one frame a step. Each frame can also place the sprite, from an offsets file.
#pragma once

#include <cstddef>
#include <vector>

#include "action/IAction.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"

namespace eng {
class Animation;
class Sprite;
}  // namespace eng

// What both players share: the sprite, the animation, the frame reached, the per-frame positions.
class AnimationPlayerBase : public IAction {
public:
    bool init(eng::Sprite* sprite, eng::Animation* animation, const char* offsetsFile);
    size_t getFrameIndex() const { return m_index; }

protected:
    size_t frameCount() const;
    float delay() const;
    void showFrame(size_t i);
    // Shows frame 0 when nothing has been played yet.
    void showFirstFrameOnce();

    eng::RefPtr<eng::Sprite> m_sprite;
    eng::RefPtr<eng::Animation> m_animation;
    size_t m_index = 0;
    float m_elapsed = 0;
    std::vector<eng::Vec2> m_positions;
};

// Frame 0 for one delay, then each following frame for one delay; done after count x delay.
class PlayAnimationAction : public AnimationPlayerBase {
public:
    // None for a missing sprite or an animation without frames. `offsetsFile` may be null.
    static PlayAnimationAction* withAnimation(eng::Sprite* sprite, eng::Animation* animation,
                                              const char* offsetsFile);
    bool isDone() override { return m_stopped || m_index >= frameCount(); }
    float step(float dt) override;
    void reset() override;
};

// Loops for ever; a long frame still moves on by one frame only. Flipped, a frame's x offset
// mirrors around the frame's width.
class PlayAnimationForever : public AnimationPlayerBase {
public:
    static PlayAnimationForever* withAnimation(eng::Sprite* sprite, eng::Animation* animation,
                                               const char* offsetsFile, bool flipped);
    bool init(eng::Sprite* sprite, eng::Animation* animation, const char* offsetsFile, bool flipped);
    bool isDone() override { return m_stopped; }
    float step(float dt) override;
    // Keeps the frame reached.
    void reset() override { m_stopped = false; }

private:
    bool m_flipped = false;
};
