// Frame animations whose frames each have their own interval in seconds, and the record that
// gives those intervals for one animation resource.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace eng {
class Animation;
class SpriteFrame;
}  // namespace eng

struct ActionIntervalProperty {
    std::string res;            // the animation's resource name
    std::vector<float> delays;  // seconds per frame, in frame order
};

class IntervalAnimationFrame : public eng::Ref {
public:
    static IntervalAnimationFrame* create(eng::SpriteFrame* frame, float interval);
    bool init(eng::SpriteFrame* frame, float interval);
    ~IntervalAnimationFrame() override;

    virtual eng::SpriteFrame* getSpriteFrame() const;
    virtual void setSpriteFrame(eng::SpriteFrame* frame);
    // The frame's interval in seconds.
    virtual float getDelayUnits() const { return m_delayUnits; }
    virtual void setDelayUnits(float d) { m_delayUnits = d; }

private:
    eng::RefPtr<eng::SpriteFrame> m_spriteFrame;
    float m_delayUnits = 1.0f;
};

class IntervalAnimation : public eng::Ref {
public:
    using Frames = std::vector<eng::RefPtr<IntervalAnimationFrame>>;

    static IntervalAnimation* create();
    // One frame per frame of the engine animation; the property's delays give the intervals,
    // the animation's delay per unit fills in for frames past them. None without an animation.
    static IntervalAnimation* createAnimation(eng::Animation* animation,
                                              const ActionIntervalProperty& property);

    // Empties the frame list.
    virtual bool init();
    virtual const Frames& getFrames() const { return m_frames; }
    // The duration becomes the sum of the new frames' intervals.
    virtual void setFrames(const Frames& frames);
    // The sum of all frame intervals.
    virtual float getDuration() const { return m_duration; }

    size_t getFrameCount() const { return m_frames.size(); }
    void addSpriteFrame(eng::SpriteFrame* frame, float interval);
    // None past the last frame.
    eng::SpriteFrame* getSpriteFrame(unsigned i) const;
    void setSpriteFrame(unsigned i, eng::SpriteFrame* frame);
    // 0 past the last frame.
    float getFrameInterval(unsigned i) const;
    void setFrameInterval(unsigned i, float interval);

private:
    Frames m_frames;
    float m_duration = 0;
};
