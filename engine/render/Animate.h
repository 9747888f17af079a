// The frame-animation action and the sprite flips. Animate lasts the animation's duration times its
// loops, shows frame 0 as soon as it starts and each frame for its share of the time, and leaves the
// sprite on the last frame (the original image is not restored). FlipX/FlipY set a sprite's flip.
#pragma once

#include <vector>

#include "engine/action/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Animation.h"

namespace eng {

class Sprite;

class Animate : public ActionInterval {
public:
    // Null for a null animation.
    static Animate* create(Animation* animation);
    bool init(Animation* animation);
    Animation* getAnimation() const { return m_animation.get(); }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    FiniteTimeAction* reverse() const override;

private:
    void show(size_t index);

    RefPtr<Animation> m_animation;
    std::vector<float> m_starts;  // each frame's start within one run, 0..1
    size_t m_shown = 0;
    Sprite* m_sprite = nullptr;
};

class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flip);
    bool init(bool flip) {
        m_flip = flip;
        return true;
    }
    void update(float t) override;
    FiniteTimeAction* reverse() const override { return create(!m_flip); }

private:
    bool m_flip = false;
};

class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flip);
    bool init(bool flip) {
        m_flip = flip;
        return true;
    }
    void update(float t) override;
    FiniteTimeAction* reverse() const override { return create(!m_flip); }

private:
    bool m_flip = false;
};

}  // namespace eng
