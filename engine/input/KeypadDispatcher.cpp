/*
 * Sends Back and Menu to the last delegate in the list, with no fallback to older ones;
 * registering again moves a delegate to the top.
 */
#include "engine/input/KeypadDispatcher.h"

#include <algorithm>

#include "engine/base/RefPtr.h"

namespace eng {

void KeypadDispatcher::addDelegate(KeypadDelegate* d) {
    if (!d) return;
    removeDelegate(d);
    m_delegates.push_back(d);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* d) {
    m_delegates.erase(std::remove(m_delegates.begin(), m_delegates.end(), d), m_delegates.end());
}

bool KeypadDispatcher::hasDelegate(const KeypadDelegate* d) const {
    return std::find(m_delegates.begin(), m_delegates.end(), d) != m_delegates.end();
}

void KeypadDispatcher::dispatch(bool back) {
    if (m_delegates.empty()) return;
    KeypadDelegate* top = m_delegates.back();
    // The callback may drop the last reference to its own delegate, so one that is also a Ref is
    // held until it returns; otherwise the cast gives null.
    RefPtr<Ref> keep(dynamic_cast<Ref*>(top));
    if (back)
        top->keyBackClicked();
    else
        top->keyMenuClicked();
}

void KeypadDispatcher::dispatchBack() {
    dispatch(true);
}
void KeypadDispatcher::dispatchMenu() {
    dispatch(false);
}

}  // namespace eng
