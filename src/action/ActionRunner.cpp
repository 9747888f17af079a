#include "action/ActionRunner.h"

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/time/Scheduler.h"

namespace {
// Frames' leftovers below this are not worth stepping.
constexpr float kMinSlice = 0.001f;
}  // namespace

ActionRunner* ActionRunner::create() {
    return eng::createAutoreleased<ActionRunner>();
}

ActionRunner::~ActionRunner() {
    // The scheduler holds a reference while we are registered, so this is only a safeguard.
    if (!m_queue.empty()) unregister();
}

void ActionRunner::queueAction(IAction* action) {
    if (!action) {
        eng::logLine("ActionRunner: no action to queue");
        return;
    }
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    // Also after a director reset dropped every registration while actions were queued.
    if (m_queue.empty() || !scheduler->isUpdateScheduled(this)) {
        m_scheduler = scheduler;
        m_scheduler->scheduleUpdate(this, 0, false);
    }
    m_queue.emplace_back(action);
}

void ActionRunner::update(float dt) {
    eng::RefPtr<ActionRunner> keep(this);  // an action's call may drop the runner
    while (dt > kMinSlice && !m_queue.empty()) {
        eng::RefPtr<IAction> front = m_queue.front();
        float used = front->step(dt);
        dt -= used;
        bool done = front->isDone();
        // The step may have cleared the queue or stopped this action already.
        if (done && !m_queue.empty() && m_queue.front() == front) m_queue.pop_front();
        if (!done && used <= 0) break;
    }
    if (m_queue.empty()) unregister();
}

void ActionRunner::stopCurrent() {
    if (m_queue.empty()) return;
    eng::RefPtr<IAction> front = m_queue.front();
    m_queue.pop_front();
    front->stop();
    if (m_queue.empty()) unregister();
}

void ActionRunner::clear() {
    unregister();
    auto dropped = std::move(m_queue);
    m_queue.clear();
}

void ActionRunner::unregister() {
    if (!m_scheduler) return;
    eng::Scheduler* s = m_scheduler;
    m_scheduler = nullptr;
    s->unscheduleUpdate(this);
}
