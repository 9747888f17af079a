/*
 * Offers a key to listeners from newest to oldest until one takes it; adding a listener again
 * moves it to the newest place.
 */
#include "engine/input/KeyboardDispatcher.h"

#include <algorithm>

namespace eng {

void KeyboardDispatcher::addListener(KeyboardListener* l) {
    removeListener(l);
    if (l) m_listeners.push_back(l);
}

void KeyboardDispatcher::removeListener(KeyboardListener* l) {
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), l), m_listeners.end());
}

bool KeyboardDispatcher::dispatch(int key, bool down) {
    auto listeners = m_listeners;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
        // The loop walks a copy, so a listener removed by an earlier callback must be skipped
        // here.
        if (std::find(m_listeners.begin(), m_listeners.end(), *it) == m_listeners.end()) continue;
        if ((*it)->onKey(key, down)) return true;
    }
    return false;
}

}  // namespace eng
