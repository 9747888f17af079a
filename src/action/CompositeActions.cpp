/*
 * Runs trees of actions on the return value of step(): a child reports how many seconds it used,
 * and the composite subtracts that and offers the remainder to the next child or the next
 * repetition. Children are held by RefPtr, and each step() also holds a reference to the composite
 * itself, because a child may run code that releases the tree. isDone() is checked right after a
 * child's step to decide whether to move on, so a child has to update its done state inside
 * step(). reset() passes down to the children, except in RepeatForever, which resets its child
 * when the next run begins.
 */
#include "action/CompositeActions.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace {
// Below this a sequence treats a slice as used up.
constexpr float kSliceEpsilon = 0.0001f;
}  // namespace

SequenseAction* SequenseAction::withList(const std::vector<IAction*>& actions) {
    return eng::createAutoreleased<SequenseAction>(actions);
}

bool SequenseAction::init(const std::vector<IAction*>& actions) {
    if (actions.empty() || !actions.front()) {
        eng::logLine("SequenseAction: the first action is missing");
        return false;
    }
    for (IAction* a : actions) {
        // A null ends the list, so actions after the first null are dropped, not skipped over.
        if (!a) break;
        m_children.emplace_back(a);
    }
    return true;
}

SequenseAction* SequenseAction::addAction(IAction* action) {
    if (action) m_children.emplace_back(action);
    return this;
}

bool SequenseAction::isDone() {
    return m_stopped || m_index >= m_children.size();
}

float SequenseAction::step(float dt) {
    eng::RefPtr<SequenseAction> keep(this);  // a child's call may drop the tree
    float remaining = dt;
    // A child that takes no time still needs some slice left to run: if the child before it used
    // up the slice, it runs in the next step.
    while (remaining > kSliceEpsilon) {
        if (m_index >= m_children.size()) return dt - remaining;
        eng::RefPtr<IAction> child = m_children[m_index];
        float used = child->step(remaining);
        // With dt 0.5, a child that uses 0.2 and is then done leaves 0.3 for the next child. If
        // that was the last child, 0.2 is returned and the parent can spend the other 0.3
        // elsewhere.
        remaining -= used;
        if (child->isDone()) {
            ++m_index;
            if (m_index >= m_children.size()) return dt - remaining;
        } else if (used <= 0) {
            break;  // a child that neither moves on nor uses time would spin here forever
        }
    }
    // A stalled child or a tiny remainder also ends here, and the whole slice is then reported as
    // used, so a parent does not pass it on.
    return dt;
}

void SequenseAction::reset() {
    m_index = 0;
    m_stopped = false;
    // Every child is reset, including those not reached yet, since the next run expects each to
    // start from its beginning.
    for (auto& c : m_children) c->reset();
}

ParallelAction* ParallelAction::withList(const std::vector<IAction*>& actions) {
    return eng::createAutoreleased<ParallelAction>(actions);
}

bool ParallelAction::init(const std::vector<IAction*>& actions) {
    if (actions.empty() || !actions.front()) {
        eng::logLine("ParallelAction: the first action is missing");
        return false;
    }
    for (IAction* a : actions) {
        if (!a) break;
        m_children.emplace_back(a);
    }
    return true;
}

ParallelAction* ParallelAction::addAction(IAction* action) {
    if (action) m_children.emplace_back(action);
    return this;
}

bool ParallelAction::isDone() {
    if (m_stopped) return true;
    return std::all_of(m_children.begin(), m_children.end(), [](auto& c) { return c->isDone(); });
}

float ParallelAction::step(float dt) {
    eng::RefPtr<ParallelAction> keep(this);
    // Iterating over a copy keeps the loop valid if a child calls addAction() on this composite;
    // the added action gets its first step next time.
    auto children = m_children;
    float most = 0;
    for (auto& c : children) {
        if (c->isDone()) continue;
        // All children get the same full slice, so the time used is the longest share: children
        // using 0.1 and 0.3 give 0.3.
        most = std::max(most, c->step(dt));
    }
    return most;
}

void ParallelAction::reset() {
    m_stopped = false;
    for (auto& c : m_children) c->reset();
}

RepeatNAction* RepeatNAction::withAction(IAction* child, int n) {
    return eng::createAutoreleased<RepeatNAction>(child, n);
}

bool RepeatNAction::init(IAction* child, int n) {
    if (!child) {
        eng::logLine("RepeatNAction: no action to repeat");
        return false;
    }
    m_child = child;
    m_times = n;
    return true;
}

bool RepeatNAction::isDone() {
    if (m_times <= 0) return true;
    // The child is left in its done state after the last run, so both conditions hold then.
    return m_completed == m_times && m_child->isDone();
}

float RepeatNAction::step(float dt) {
    if (m_times <= 0) return 0;
    eng::RefPtr<RepeatNAction> keep(this);
    float remaining = dt;
    while (remaining > 0) {
        if (m_completed >= m_times) return dt - remaining;
        float used = m_child->step(remaining);
        remaining -= used;
        if (m_child->isDone()) {
            ++m_completed;
            // Returning before the reset matters: a reset child would no longer be done, and
            // isDone() would not become true.
            if (m_completed == m_times) return dt - remaining;
            m_child->reset();
        } else if (used <= 0) {
            break;
        }
    }
    return dt;
}

void RepeatNAction::reset() {
    m_stopped = false;
    m_child->reset();
    m_completed = 0;
}

RepeatForever* RepeatForever::withAction(IAction* child) {
    return eng::createAutoreleased<RepeatForever>(child);
}

bool RepeatForever::init(IAction* child) {
    if (!child) {
        eng::logLine("RepeatForever: no action to repeat");
        return false;
    }
    m_child = child;
    return true;
}

float RepeatForever::step(float dt) {
    eng::RefPtr<RepeatForever> keep(this);
    float remaining = dt;
    while (remaining > 0 && !m_stopped) {
        // A finished child is reset only when there is time for another run, so between steps it
        // keeps its final state. m_runTime restarts with it, because it measures one run, which
        // may span several steps.
        if (m_child->isDone()) {
            m_child->reset();
            m_runTime = 0;
        }
        float used = m_child->step(remaining);
        remaining -= used;
        m_runTime += used;
        // A body whose whole run takes no time (a call alone) runs once per step instead of
        // without end, and a body that stalls waits for the next step.
        if (m_child->isDone() ? m_runTime <= 0 : used <= 0) break;
    }
    return dt;
}
