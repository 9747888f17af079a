// Scale actions: to an absolute scale per axis, or by a factor of the scale found at start.
#pragma once

#include "engine/action/Action.h"

namespace eng {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float s) { return create(duration, s, s); }
    static ScaleTo* create(float duration, float sx, float sy);
    bool init(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_startX = 1, m_startY = 1;
    float m_endX = 1, m_endY = 1;
};

// Ends at start x factor on each axis, the start being read whenever the action starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float f) { return create(duration, f, f); }
    static ScaleBy* create(float duration, float fx, float fy);
    bool init(float duration, float fx, float fy);
    void startWithTarget(Node* target) override;
    // Scales by 1/f; none for a factor of 0, which cannot be undone.
    FiniteTimeAction* reverse() const override;

private:
    float m_factorX = 1, m_factorY = 1;
};

}  // namespace eng
