/*
 * Drives per-frame updates and timers. Removing an entry only marks it dead; purge takes it off
 * the lists later, and does nothing while m_updating is set, so callbacks can unschedule during a
 * frame. The snapshots in update share their entries with m_updates and m_timers, so a dead or
 * paused mark set by one callback is seen by the entries still to run. m_pausedTargets makes
 * anything scheduled for a paused target start paused.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"

namespace eng {

Scheduler* Scheduler::create() {
    return createAutoreleased<Scheduler>();
}

Scheduler::~Scheduler() = default;

void Scheduler::update(float dt) {
    // Targets receive the scaled time, so nested schedulers multiply: 0.5 inside 0.5 runs at a
    // quarter speed.
    dt *= m_timeScale;
    m_updating = true;
    // Snapshots: entries added during this frame run from the next one. The snapshot buffers
    // are taken out while in use (a nested update gets fresh ones) and their capacity is kept,
    // so a frame allocates nothing here.
    std::vector<std::shared_ptr<UpdateEntry>> updates;
    updates.swap(m_updateSnapshot);
    updates.assign(m_updates.begin(), m_updates.end());
    for (auto& e : updates) {
        if (e->dead || e->paused) continue;
        // Holds the target until its call returns, whatever references the call itself drops.
        RefPtr<Ref> keep(e->target);
        e->target->update(dt);
    }
    std::vector<std::shared_ptr<Timer>> timers;
    timers.swap(m_timerSnapshot);
    timers.assign(m_timers.begin(), m_timers.end());
    for (auto& t : timers) {
        if (t->dead || t->paused) continue;
        RefPtr<Ref> keep(t->target);
        fireTimer(*t, dt);
    }
    // Must be cleared before the purge, which returns at once while it is set.
    m_updating = false;
    // Emptied for reuse; dead entries' targets are still released by the purge below.
    updates.clear();
    timers.clear();
    m_updateSnapshot.swap(updates);
    m_timerSnapshot.swap(timers);
    purge();
}

void Scheduler::fireTimer(Timer& t, float dt) {
    t.elapsed += dt;
    // A delay replaces the interval for the first firing; it is not added to it.
    float due = (t.fired == 0 && t.delay > 0) ? t.delay : t.interval;
    if (t.elapsed < due) return;
    float passed = static_cast<float>(t.elapsed);
    t.elapsed = 0;
    ++t.fired;
    // fired already includes this firing: repeat 2 ends at the third, repeat 0 at the first.
    bool last = t.repeat != kRepeatForever && t.fired > t.repeat;
    // Marked before the callback, so a timer rescheduled there under the same key is a new entry
    // that stays alive.
    if (last) t.dead = true;
    auto cb = t.cb;  // the callback may replace or remove this timer
    cb(passed);
}

void Scheduler::purge() {
    if (m_updating || m_purging) return;
    m_purging = true;
    // Entries hold their targets: release them only once the lists are consistent again,
    // since a target may die here and unschedule itself.
    std::vector<std::shared_ptr<UpdateEntry>> deadUpdates;
    std::vector<std::shared_ptr<Timer>> deadTimers;
    auto split = [](auto& list, auto& dead) {
        // The stable partition keeps the live entries in order, so m_updates stays sorted.
        auto it = std::stable_partition(list.begin(), list.end(), [](auto& e) { return !e->dead; });
        dead.assign(std::make_move_iterator(it), std::make_move_iterator(list.end()));
        list.erase(it, list.end());
    };
    split(m_updates, deadUpdates);
    split(m_timers, deadTimers);
    // Cleared before the releases, so a target that dies and unschedules itself can run its own
    // purge.
    m_purging = false;
    for (auto& e : deadUpdates) e->holder.reset();
    for (auto& t : deadTimers) t->holder.reset();
}

// With an unchanged priority nothing happens, and the paused argument is ignored. A new priority
// retires the old entry and inserts a fresh one, which keeps the old paused state and goes last
// among its equals.
void Scheduler::scheduleUpdate(Ref* target, int priority, bool paused) {
    if (!target) return;
    for (auto& e : m_updates) {
        if (e->target == target && !e->dead) {
            if (e->priority == priority) return;
            e->dead = true;
            paused = e->paused;
            break;
        }
    }
    auto entry = std::make_shared<UpdateEntry>(
        UpdateEntry{target, priority, m_order++, paused || m_pausedTargets.count(target) > 0, false, {}});
    entry->holder = target;
    auto it = std::upper_bound(m_updates.begin(), m_updates.end(), entry, [](auto& a, auto& b) {
        return a->priority < b->priority || (a->priority == b->priority && a->order < b->order);
    });
    m_updates.insert(it, entry);
    // The new entry already holds the target, so releasing a retired one cannot drop the last
    // reference.
    purge();
}

void Scheduler::unscheduleUpdate(Ref* target) {
    for (auto& e : m_updates)
        if (e->target == target) e->dead = true;
    purge();
}

bool Scheduler::isUpdateScheduled(const Ref* target) const {
    for (auto& e : m_updates)
        if (e->target == target && !e->dead) return true;
    return false;
}

// A null target or empty callback is ignored, and negative times become 0. An interval of 0 fires
// on each update.
void Scheduler::schedule(std::function<void(float)> cb, Ref* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    if (!target || !cb) return;
    unschedule(key, target);
    // The values are positional and must follow the field order of Timer.
    auto t = std::make_shared<Timer>(Timer{target,
                                           key,
                                           std::move(cb),
                                           std::max(0.0f, interval),
                                           repeat,
                                           std::max(0.0f, delay),
                                           paused || m_pausedTargets.count(target) > 0,
                                           0,
                                           0,
                                           false,
                                           {}});
    t->holder = target;
    m_timers.push_back(t);
}

void Scheduler::scheduleOnce(std::function<void(float)> cb, Ref* target, float delay,
                             const std::string& key) {
    // With interval 0 and repeat 0 the timer fires once, after the delay, or on its next update if
    // the delay is 0.
    schedule(std::move(cb), target, 0, 0, delay, false, key);
}

void Scheduler::unschedule(const std::string& key, const Ref* target) {
    for (auto& t : m_timers)
        if (t->target == target && t->key == key) t->dead = true;
    purge();
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    for (auto& t : m_timers)
        if (t->target == target && t->key == key && !t->dead) return true;
    return false;
}

void Scheduler::unscheduleAllForTarget(const Ref* target) {
    for (auto& e : m_updates)
        if (e->target == target) e->dead = true;
    for (auto& t : m_timers)
        if (t->target == target) t->dead = true;
    // The set holds plain pointers without retaining them, so a leftover one could pause a new
    // object at the same address.
    m_pausedTargets.erase(target);
    purge();
}

void Scheduler::unscheduleAll() {
    for (auto& e : m_updates) e->dead = true;
    for (auto& t : m_timers) t->dead = true;
    m_pausedTargets.clear();
    purge();
}

// The target is remembered even if it has no entries yet. A paused timer gathers no elapsed time.
void Scheduler::pauseTarget(const Ref* target) {
    m_pausedTargets.insert(target);
    for (auto& e : m_updates)
        if (e->target == target) e->paused = true;
    for (auto& t : m_timers)
        if (t->target == target) t->paused = true;
}

// Also wakes entries that were scheduled with paused set.
void Scheduler::resumeTarget(const Ref* target) {
    m_pausedTargets.erase(target);
    for (auto& e : m_updates)
        if (e->target == target) e->paused = false;
    for (auto& t : m_timers)
        if (t->target == target) t->paused = false;
}

// Reports only the mark left by pauseTarget, not entries scheduled as paused.
bool Scheduler::isTargetPaused(const Ref* target) const {
    return m_pausedTargets.count(target) > 0;
}

}  // namespace eng
