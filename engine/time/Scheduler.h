// Per-frame updates by priority, interval timers with repeat counts and delays, pausing by
// target, and a time scale. A scheduler is itself a Ref, so another scheduler can drive it:
// a level's private clock runs at its own time scale (0 freezes it, 0.5 halves it).
// Scheduled targets are retained until they are unscheduled.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace eng {

class Scheduler : public Ref {
public:
    static Scheduler* create();
    Scheduler() = default;
    ~Scheduler() override;
    bool init() { return true; }

    void setTimeScale(float s) { m_timeScale = s; }
    float getTimeScale() const { return m_timeScale; }

    // Runs updates (lower priority first, then in order of registration), then timers.
    void update(float dt) override;

    // Registering a target that is already registered only updates its priority.
    void scheduleUpdate(Ref* target, int priority, bool paused);
    void unscheduleUpdate(Ref* target);
    bool isUpdateScheduled(const Ref* target) const;

    // `repeat` counts the firings after the first; a timer fires at most once per frame and
    // receives the time since it last fired. Scheduling an existing key replaces it.
    void schedule(std::function<void(float)> cb, Ref* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void scheduleOnce(std::function<void(float)> cb, Ref* target, float delay, const std::string& key);
    void unschedule(const std::string& key, const Ref* target);
    bool isScheduled(const std::string& key, const Ref* target) const;
    void unscheduleAllForTarget(const Ref* target);
    void unscheduleAll();

    void pauseTarget(const Ref* target);
    void resumeTarget(const Ref* target);
    bool isTargetPaused(const Ref* target) const;

private:
    struct UpdateEntry {
        Ref* target;
        int priority;
        unsigned order;
        bool paused;
        bool dead = false;
        RefPtr<Ref> holder;
    };
    struct Timer {
        Ref* target;
        std::string key;
        std::function<void(float)> cb;
        float interval;
        unsigned repeat;
        float delay;
        bool paused;
        double elapsed = 0;  // double: n steps of 1/60 s must add up to n/60 s
        unsigned fired = 0;
        bool dead = false;
        RefPtr<Ref> holder;
    };
    void fireTimer(Timer& t, float dt);
    void purge();

    float m_timeScale = 1.0f;
    unsigned m_order = 0;
    bool m_updating = false;
    bool m_purging = false;
    std::vector<std::shared_ptr<UpdateEntry>> m_updates;  // kept sorted by (priority, order)
    std::vector<std::shared_ptr<Timer>> m_timers;
    // Reused for the per-frame snapshots in update().
    std::vector<std::shared_ptr<UpdateEntry>> m_updateSnapshot;
    std::vector<std::shared_ptr<Timer>> m_timerSnapshot;
    std::unordered_set<const Ref*> m_pausedTargets;
};

}  // namespace eng
