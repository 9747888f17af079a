// Leaves of action trees that touch no node: a delay in seconds, a delay in frames, a call.
#pragma once

#include <functional>

#include "action/IAction.h"

class DelayAction : public IAction {
public:
    static DelayAction* withDelay(float seconds);
    bool init(float seconds);
    bool isDone() override;
    float step(float dt) override;
    void reset() override;

private:
    float m_remaining = 0;
    float m_initial = 0;
};

// Takes the whole slice of each frame, so in a sequence the next action starts in the frame
// after the last counted one.
class DelayNFrames : public IAction {
public:
    static DelayNFrames* delay(int frames);
    bool init(int frames);
    bool isDone() override;
    float step(float dt) override;
    void reset() override;

private:
    int m_framesLeft = 0;
    int m_initialFrames = 0;
};

// Runs its function once and consumes no time.
class CallFuncAction : public IAction {
public:
    static CallFuncAction* withFunctor(std::function<void()> fn);
    bool init(std::function<void()> fn);
    bool isDone() override { return m_done; }
    float step(float dt) override;
    void reset() override { m_done = false; }

private:
    std::function<void()> m_fn;
    bool m_done = false;
};
