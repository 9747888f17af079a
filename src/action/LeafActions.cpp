#include "action/LeafActions.h"

#include "engine/base/Log.h"

DelayAction* DelayAction::withDelay(float seconds) {
    return eng::createAutoreleased<DelayAction>(seconds);
}

bool DelayAction::init(float seconds) {
    m_remaining = m_initial = seconds;
    return true;
}

bool DelayAction::isDone() {
    return m_stopped || m_remaining == 0;
}

float DelayAction::step(float dt) {
    if (m_remaining > dt) {
        m_remaining -= dt;
        return dt;
    }
    float used = m_remaining;
    m_remaining = 0;
    // A negative delay ends at once; handing back negative time would lengthen the frame.
    return used > 0 ? used : 0;
}

void DelayAction::reset() {
    m_stopped = false;
    m_remaining = m_initial;
}

DelayNFrames* DelayNFrames::delay(int frames) {
    return eng::createAutoreleased<DelayNFrames>(frames);
}

bool DelayNFrames::init(int frames) {
    m_framesLeft = m_initialFrames = frames;
    return true;
}

bool DelayNFrames::isDone() {
    // A delay of zero frames ends after its first step instead of counting down forever.
    return m_stopped || m_framesLeft <= 0;
}

float DelayNFrames::step(float dt) {
    --m_framesLeft;
    return dt;
}

void DelayNFrames::reset() {
    m_framesLeft = m_initialFrames;
}

CallFuncAction* CallFuncAction::withFunctor(std::function<void()> fn) {
    return eng::createAutoreleased<CallFuncAction>(std::move(fn));
}

bool CallFuncAction::init(std::function<void()> fn) {
    m_fn = std::move(fn);
    return true;
}

float CallFuncAction::step(float) {
    m_done = true;
    if (!m_fn) {
        eng::logLine("CallFuncAction: empty function, nothing called");
        return 0;
    }
    // A copy, because the call may drop the last reference to this action.
    auto fn = m_fn;
    fn();
    return 0;
}
