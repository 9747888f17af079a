/*
 * Queues events and delivers them to listeners once per update, in the order they were posted.
 * Posting fills one of two queues: m_pending between updates, m_incoming while an update is
 * delivering, and the second becomes the first when delivery ends. Listeners sit in one list per
 * event id and are called in the order they were added. Removal only marks a record, and routing
 * erases marked ones after its loop, so indexes stay valid while handlers run.
 */
#include "action/EventDispatcher.h"

#include <algorithm>
#include <cstdlib>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/time/Scheduler.h"

EventDispatcher* EventDispatcher::sharedDispatcher() {
    // Never destroyed: the director's scheduler may still hold it while statics go away.
    static EventDispatcher* s_instance = new EventDispatcher();
    s_instance->ensureRegistered();
    return s_instance;
}

EventDispatcher* EventDispatcher::create() {
    return eng::createAutoreleased<EventDispatcher>();
}

EventDispatcher::~EventDispatcher() {
    for (auto& e : m_pending) std::free(e.data);
    for (auto& e : m_incoming) std::free(e.data);
}

void EventDispatcher::ensureRegistered() {
    // Cheap to repeat; a director reset (tests) drops every registration.
    eng::Scheduler* s = eng::Director::getInstance()->getScheduler();
    if (!s->isUpdateScheduled(this)) s->scheduleUpdate(this, 0, false);
}

int EventDispatcher::addListener(int eventId, Handler handler) {
    // One counter serves all event ids, so a handler id is not reused after removal.
    int id = ++m_lastHandlerId;
    m_handlers[eventId].push_back(EventHandlerRecord{id, false, std::move(handler)});
    return id;
}

void EventDispatcher::removeListener(int eventId, int handlerId) {
    auto it = m_handlers.find(eventId);
    if (it == m_handlers.end()) return;
    for (auto& r : it->second) {
        if (r.handlerId == handlerId && !r.removed) {
            // Erasing here would shift the records behind it, and a routing loop in progress would
            // skip a listener.
            r.removed = true;
            return;
        }
    }
}

void EventDispatcher::postEvent(int eventId, void* data, int size) {
    (m_dispatching ? m_incoming : m_pending).push_back(Event{eventId, data, size});
}

void EventDispatcher::routeEvent(int eventId, void* data, int size) {
    if (m_handlers.find(eventId) == m_handlers.end()) {
        eng::logDebug("no handler for cmd %d", eventId);
        return;
    }
    bool sawRemoved = false;
    // Looked up afresh each turn: a listener may add listeners, for this id or others.
    for (size_t i = 0;; ++i) {
        // The size is read again on each turn, so a listener added for this id by a handler also
        // receives the current event.
        auto it = m_handlers.find(eventId);
        if (it == m_handlers.end() || i >= it->second.size()) break;
        EventHandlerRecord& r = it->second[i];
        if (r.removed) {
            sawRemoved = true;
            continue;
        }
        if (!r.handler) continue;
        Handler h = r.handler;  // the record may move while the handler runs
        h(eventId, data, size);
    }
    if (sawRemoved) doRemoveHandler(eventId);
}

void EventDispatcher::doRemoveHandler(int eventId) {
    auto it = m_handlers.find(eventId);
    if (it == m_handlers.end()) return;
    auto& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& r) { return r.removed; }), list.end());
    if (list.empty()) m_handlers.erase(it);
}

void EventDispatcher::update(float) {
    if (m_pending.empty()) return;
    eng::RefPtr<EventDispatcher> keep(this);
    m_dispatching = true;
    auto events = std::move(m_pending);
    m_pending.clear();
    for (auto& e : events) {
        routeEvent(e.id, e.data, e.size);
        // The block is gone once routing returns, so a listener that needs the data later must
        // copy it.
        std::free(e.data);
        e.data = nullptr;
    }
    // Nothing was added to m_pending during delivery, so this assignment loses no events.
    m_pending = std::move(m_incoming);
    m_incoming.clear();
    m_dispatching = false;
}

size_t EventDispatcher::listenerCount(int eventId) const {
    auto it = m_handlers.find(eventId);
    if (it == m_handlers.end()) return 0;
    return static_cast<size_t>(
        std::count_if(it->second.begin(), it->second.end(), [](const auto& r) { return !r.removed; }));
}
