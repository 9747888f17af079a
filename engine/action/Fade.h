// Opacity actions. Fade-in and fade-out always run the full range (0 -> 255, 255 -> 0)
// whatever the opacity is when they start; fade-to starts from the current opacity.
#pragma once

#include <cstdint>

#include "engine/action/Action.h"

namespace eng {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_from = 255;
    float m_to = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 255); }
    void startWithTarget(Node* target) override;
    FiniteTimeAction* reverse() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 0); }
    void startWithTarget(Node* target) override;
    FiniteTimeAction* reverse() const override;
};

}  // namespace eng
