// Plays a queue of action trees one after another on the engine's per-frame update, handing
// the time one action leaves over to the next within the same frame. Registered for updates
// exactly while its queue is not empty.
#pragma once

#include <cstddef>
#include <deque>

#include "action/IAction.h"
#include "engine/base/RefPtr.h"

namespace eng {
class Scheduler;
}

class ActionRunner : public eng::Ref {
public:
    static ActionRunner* create();
    ~ActionRunner() override;
    bool init() { return true; }

    void queueAction(IAction* action);
    void update(float dt) override;
    // Stops and drops the front action; the next one starts with the next update.
    void stopCurrent();
    // Drops every queued action without stopping any.
    void clear();
    bool isRunning() const { return !m_queue.empty(); }
    size_t getQueuedCount() const { return m_queue.size(); }

private:
    void unregister();

    std::deque<eng::RefPtr<IAction>> m_queue;
    eng::Scheduler* m_scheduler = nullptr;  // the one we are registered with, if any
};
