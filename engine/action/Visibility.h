// Visibility actions: show, hide and toggle at once, and blink over time.
#pragma once

#include "engine/action/Action.h"

namespace eng {

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    void update(float t) override;
    FiniteTimeAction* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    void update(float t) override;
    FiniteTimeAction* reverse() const override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    bool init() { return true; }
    void update(float t) override;
    FiniteTimeAction* reverse() const override { return create(); }
};

// `times` on/off cycles over the duration: in each cycle the node is hidden for the first half
// and shown for the second. The visibility found at start comes back when the blink ends and
// also when it is stopped half way, so a cut-off blink never leaves a node invisible.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    bool init(float duration, int times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    FiniteTimeAction* reverse() const override { return create(m_duration, m_times); }

private:
    int m_times = 1;
    bool m_originalVisible = true;
};

}  // namespace eng
