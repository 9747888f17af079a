// The game's in-process message bus. Events are negative integer ids with an optional block of
// data from malloc; posting never calls anyone: listeners of the id are called during the next
// per-frame update, and the block is freed right after they ran. Main thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

struct EventHandlerRecord {
    int handlerId = 0;
    bool removed = false;
    std::function<void(int eventId, void* data, int size)> handler;
};

struct Event {
    int id = 0;
    void* data = nullptr;  // malloc'ed, owned by the dispatcher once posted
    int size = 0;
};

class EventDispatcher : public eng::Ref {
public:
    using Handler = std::function<void(int eventId, void* data, int size)>;

    // The single instance, registered for the per-frame update for the rest of the process.
    static EventDispatcher* sharedDispatcher();
    // A separate bus, not registered for updates (tests drive its update by hand).
    static EventDispatcher* create();
    bool init() { return true; }

    // Returns the new handler's id: 1 for the first, increasing across all event ids.
    int addListener(int eventId, Handler handler);
    // Marks the listener removed; it is never called again and goes at the id's next routing.
    void removeListener(int eventId, int handlerId);
    // Takes ownership of `data` (malloc'ed or null); delivered at the next update.
    void postEvent(int eventId, void* data, int size);
    // Calls the id's listeners now.
    void routeEvent(int eventId, void* data, int size);
    // Erases the removed records of the id, keeping the order of the others.
    void doRemoveHandler(int eventId);
    void update(float dt) override;

    size_t pendingCount() const { return m_pending.size() + m_incoming.size(); }
    size_t listenerCount(int eventId) const;

    EventDispatcher() = default;
    ~EventDispatcher() override;

private:
    void ensureRegistered();

    std::unordered_map<int, std::vector<EventHandlerRecord>> m_handlers;
    int m_lastHandlerId = 0;
    std::vector<Event> m_pending;
    std::vector<Event> m_incoming;
    bool m_dispatching = false;
};
