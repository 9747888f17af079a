// Actions made of actions: sequence, parallel, counted and endless repetition. Each composite
// keeps a reference to its children. Time a child does not use goes to the next child in the
// same frame, so several short children can run within one step.
#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "action/IAction.h"
#include "engine/base/RefPtr.h"

class SequenseAction : public IAction {
public:
    // The list may end with a null entry; the first entry must not be null.
    template <class... A>
    static SequenseAction* withActions(IAction* first, A... rest) {
        static_assert((std::is_convertible_v<A, IAction*> && ...), "actions only");
        return withList({first, static_cast<IAction*>(rest)...});
    }
    static SequenseAction* withList(const std::vector<IAction*>& actions);
    bool init(const std::vector<IAction*>& actions);
    SequenseAction* addAction(IAction* action);

    bool isDone() override;
    float step(float dt) override;
    void reset() override;
    size_t getCurrentIndex() const { return m_index; }

private:
    std::vector<eng::RefPtr<IAction>> m_children;
    size_t m_index = 0;
};

class ParallelAction : public IAction {
public:
    template <class... A>
    static ParallelAction* withActions(IAction* first, A... rest) {
        static_assert((std::is_convertible_v<A, IAction*> && ...), "actions only");
        return withList({first, static_cast<IAction*>(rest)...});
    }
    static ParallelAction* withList(const std::vector<IAction*>& actions);
    bool init(const std::vector<IAction*>& actions);
    ParallelAction* addAction(IAction* action);

    bool isDone() override;
    float step(float dt) override;
    void reset() override;

private:
    std::vector<eng::RefPtr<IAction>> m_children;
};

// A count of 0 or less has nothing to repeat and is done at once.
class RepeatNAction : public IAction {
public:
    static RepeatNAction* withAction(IAction* child, int n);
    bool init(IAction* child, int n);
    bool isDone() override;
    float step(float dt) override;
    void reset() override;
    int getCompletedRuns() const { return m_completed; }

private:
    eng::RefPtr<IAction> m_child;
    int m_times = 0;
    int m_completed = 0;
};

// Never done unless stopped.
class RepeatForever : public IAction {
public:
    static RepeatForever* withAction(IAction* child);
    bool init(IAction* child);
    bool isDone() override { return m_stopped; }
    float step(float dt) override;
    void reset() override { m_stopped = false; }

private:
    eng::RefPtr<IAction> m_child;
    float m_runTime = 0;  // time the child's current run has used
};
