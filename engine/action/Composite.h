// Actions made of actions: sequence, spawn, repeat, repeat forever; and delay and call-back.
// A sequence splits its time between its members by their durations, starts each member when
// reached, finishes it before the next and never skips a call-back even when one frame crosses
// several members. Repeats carry the time left over from one run into the next.
#pragma once

#include <functional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/RefPtr.h"

namespace eng {

class Sequence : public ActionInterval {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... A>
    static Sequence* create(FiniteTimeAction* first, A*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    FiniteTimeAction* reverse() const override;

private:
    std::vector<RefPtr<FiniteTimeAction>> m_actions;
    std::vector<float> m_ends;  // cumulative end time of each member
    size_t m_current = 0;       // first member not yet finished
    bool m_currentStarted = false;
};

class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... A>
    static Spawn* create(FiniteTimeAction* first, A*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    FiniteTimeAction* reverse() const override;

private:
    std::vector<RefPtr<FiniteTimeAction>> m_actions;
    std::vector<bool> m_finished;
};

class Repeat : public ActionInterval {
public:
    // times <= 0 behaves as an empty action.
    static Repeat* create(FiniteTimeAction* action, int times);
    bool init(FiniteTimeAction* action, int times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    bool isDone() const override { return m_done >= m_times; }
    FiniteTimeAction* reverse() const override;

private:
    RefPtr<FiniteTimeAction> m_inner;
    int m_times = 0;
    int m_done = 0;  // finished runs
    bool m_innerRunning = false;
};

class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return m_inner.get(); }

private:
    RefPtr<ActionInterval> m_inner;
};

class DelayTime : public ActionInterval {
public:
    // A zero or negative delay ends at the first step.
    static DelayTime* create(float d);
    bool init(float d) { return initWithDuration(d); }
    FiniteTimeAction* reverse() const override { return create(m_duration); }
};

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    bool init(std::function<void()> fn) {
        m_fn = std::move(fn);
        return true;
    }
    void update(float t) override;
    FiniteTimeAction* reverse() const override { return create(m_fn); }

private:
    std::function<void()> m_fn;
};

class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> fn);
    bool init(std::function<void(Node*)> fn) {
        m_fn = std::move(fn);
        return true;
    }
    void update(float t) override;
    FiniteTimeAction* reverse() const override { return create(m_fn); }

private:
    std::function<void(Node*)> m_fn;
};

}  // namespace eng
