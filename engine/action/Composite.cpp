/*
 * Combines actions into larger ones. Sequence, Spawn and Repeat turn the normalised time back into
 * seconds and drive their members through startWithTarget, update and stop, never through step, so
 * a member's own elapsed time plays no part there. RepeatForever has no end to normalise against
 * and steps its body instead. Flags record which members are still running, so that stopping a
 * container early also stops them. A call-back may stop its own container during an update, which
 * clears m_target; Sequence, Repeat and RepeatForever check for that before going on.
 */
#include "engine/action/Composite.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace eng {

// ---- Sequence ----

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

// Null members are left out. m_ends holds running totals: durations 0.5, 0 and 1 give 0.5, 0.5 and
// 1.5.
bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    float total = 0;
    for (auto* a : actions) {
        if (!a) continue;
        m_actions.emplace_back(a);
        total += a->getDuration();
        m_ends.push_back(total);
    }
    return initWithDuration(total);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop() {
    // Only the current member can be running: earlier ones were stopped as they finished, later
    // ones have not started.
    if (m_currentStarted && m_current < m_actions.size()) m_actions[m_current]->stop();
    m_currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    Node* target = m_target;
    // At the end the exact duration is used, and finishes below tests t as well, so rounding
    // cannot leave the last member unfinished.
    float now = t >= 1 ? m_duration : t * m_duration;
    while (m_current < m_actions.size()) {
        FiniteTimeAction* a = m_actions[m_current].get();
        float start = m_current == 0 ? 0 : m_ends[m_current - 1];
        float end = m_ends[m_current];
        // With durations 0.5, 0 and 1, an update at t = 0.5 gives now = 0.75: the first member
        // finishes, the zero-length one starts and finishes in the same pass, and the third starts
        // at (0.75 - 0.5) / 1 = 0.25.
        bool finishes = t >= 1 || now >= end;
        // True only if t has gone back to before the current member's start; members already
        // finished are not rewound.
        if (!finishes && now < start) break;
        if (!m_currentStarted) {
            a->startWithTarget(target);
            m_currentStarted = true;
        }
        if (finishes) {
            a->update(1);
            a->stop();
            m_currentStarted = false;
            ++m_current;
            if (!m_target) return;  // a call-back stopped us
            continue;
        }
        float d = a->getDuration();
        a->update(d > 0 ? (now - start) / d : 1);
        break;
    }
}

// The members' reverses in the opposite order. One member without a reverse makes the whole
// sequence irreversible.
FiniteTimeAction* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> rev;
    for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        if (!r) return nullptr;
        rev.push_back(r);
    }
    return create(rev);
}

// ---- Spawn ----

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (auto* a : actions) {
        if (!a) continue;
        m_actions.emplace_back(a);
        longest = std::max(longest, a->getDuration());
    }
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Cleared on each start, so a spawn that is run again plays all its members again.
    m_finished.assign(m_actions.size(), false);
    for (auto& a : m_actions) a->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < m_actions.size(); ++i)
        if (!m_finished[i]) m_actions[i]->stop();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    float now = t >= 1 ? m_duration : t * m_duration;
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (m_finished[i]) continue;
        float d = m_actions[i]->getDuration();
        // With members of 1 s and 2 s, t = 0.75 gives now = 1.5: the first gets its final
        // update(1) and is stopped, the second gets 0.75. A zero-length member ends here too, so
        // the division below never sees d = 0.
        if (t >= 1 || now >= d) {
            m_actions[i]->update(1);
            m_actions[i]->stop();
            m_finished[i] = true;
        } else {
            m_actions[i]->update(now / d);
        }
    }
}

FiniteTimeAction* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> rev;
    for (auto& a : m_actions) {
        FiniteTimeAction* r = a->reverse();
        if (!r) return nullptr;
        rev.push_back(r);
    }
    return create(rev);
}

// ---- Repeat ----

Repeat* Repeat::create(FiniteTimeAction* action, int times) {
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, int times) {
    if (!action) return false;
    m_inner = action;
    // With no runs the duration is 0 and isDone holds from the start; the inner action is never
    // started.
    m_times = std::max(0, times);
    return initWithDuration(action->getDuration() * static_cast<float>(m_times));
}

// The inner action is not started here: update does that at the head of each run.
void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_done = 0;
    m_innerRunning = false;
}

void Repeat::stop() {
    if (m_innerRunning) m_inner->stop();
    m_innerRunning = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (m_times == 0) {
        m_done = 0;
        return;
    }
    float d = m_inner->getDuration();
    float now = t >= 1 ? m_duration : t * m_duration;
    // Runs that end by `now` are finished in order, each started afresh.
    while (m_done < m_times) {
        // With runs of 0.5 s, three times, a frame that moves now from 0.4 to 1.2 finishes the
        // runs ending at 0.5 and 1.0, then starts the third at (1.2 - 1.0) / 0.5 = 0.4.
        float runEnd = d * static_cast<float>(m_done + 1);
        // A zero-length inner action finishes at every pass, so all its runs happen in one update
        // and the division below is reached only with d > 0.
        bool finishes = t >= 1 || (d > 0 ? now >= runEnd : true);
        if (!m_innerRunning) {
            m_inner->startWithTarget(m_target);
            m_innerRunning = true;
        }
        if (finishes) {
            m_inner->update(1);
            m_inner->stop();
            m_innerRunning = false;
            ++m_done;
            if (!m_target) return;
            continue;
        }
        m_inner->update((now - d * static_cast<float>(m_done)) / d);
        break;
    }
}

FiniteTimeAction* Repeat::reverse() const {
    FiniteTimeAction* r = m_inner->reverse();
    return r ? create(r, m_times) : nullptr;
}

// ---- RepeatForever ----

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
    if (!action) return false;
    m_inner = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // step goes straight to the body, so it must be running from the start, unlike in Repeat.
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    Node* target = m_target;
    m_inner->step(dt);
    // A zero-length body runs once per frame; a long frame may finish several runs.
    for (int guard = 0; guard < 64 && m_target && m_inner->isDone(); ++guard) {
        // Read before the restart, which sets the elapsed time to 0. With a body of 0.5 s and dt =
        // 1.2 the carry is 0.7, then 0.2, and the third run stands at 0.2.
        float carry = m_inner->getElapsed() - m_inner->getDuration();
        m_inner->stop();
        m_inner->startWithTarget(target);
        if (m_inner->getDuration() <= 0 || carry <= 0) break;
        m_inner->step(carry);
    }
}

// ---- DelayTime, CallFunc ----

DelayTime* DelayTime::create(float d) {
    return createAutoreleased<DelayTime>(d);
}

CallFunc* CallFunc::create(std::function<void()> fn) {
    return createAutoreleased<CallFunc>(std::move(fn));
}
void CallFunc::update(float) {
    // Calling an empty std::function would throw, so an action made without a function does
    // nothing.
    if (m_fn) m_fn();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    return createAutoreleased<CallFuncN>(std::move(fn));
}
void CallFuncN::update(float) {
    // The target is still set here because the containers call stop only after update(1).
    if (m_fn) m_fn(m_target);
}

}  // namespace eng
