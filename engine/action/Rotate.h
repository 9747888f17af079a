// Rotation actions in degrees, clockwise positive.
#pragma once

#include "engine/action/Action.h"

namespace eng {

// Turns the short way round to the target angle.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_start = 0;
    float m_turn = 0;
    float m_end = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FiniteTimeAction* reverse() const override;

private:
    float m_start = 0;
    float m_turn = 0;
};

}  // namespace eng
