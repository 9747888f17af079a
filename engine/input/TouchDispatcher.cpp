/*
 * Keeps one sorted list of handlers and runs each touch phase down it, taking swallowed touches
 * out of the working list so that later handlers don't see them. Callbacks may add or remove
 * delegates at will: while m_depth is above zero such calls only mark handlers and fill the
 * pending lists, and applyPending carries them out when the outermost dispatch ends. A delegate is
 * identified by the address of its delegate part, the same untyped key in the handlers and both
 * pending lists.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/base/RefPtr.h"

namespace eng {
namespace {

// Keeps a delegate that is also a Ref alive until its callback returns.
RefPtr<Ref> keepAlive(const void* d, bool targeted) {
    // The void pointer must go back to the exact type it was made from before the cross cast to
    // Ref. A delegate that is no Ref gives null, and the RefPtr then holds nothing.
    Ref* r = targeted ? dynamic_cast<Ref*>(static_cast<TargetedTouchDelegate*>(const_cast<void*>(d)))
                      : dynamic_cast<Ref*>(static_cast<StandardTouchDelegate*>(const_cast<void*>(d)));
    return RefPtr<Ref>(r);
}

}  // namespace

// Goes in before the first handler it outranks. With priorities 0 and 5 in the list, a new 0 lands
// in front of both and a new 3 between them.
void TouchDispatcher::insert(std::shared_ptr<Handler> h) {
    // Targeted before standard; then by priority; the later registration first on ties.
    auto before = [](const Handler& a, const Handler& b) {
        bool at = a.targeted != nullptr, bt = b.targeted != nullptr;
        if (at != bt) return at;
        if (a.priority != b.priority) return a.priority < b.priority;
        return a.order > b.order;
    };
    auto it = std::find_if(m_handlers.begin(), m_handlers.end(), [&](auto& o) { return before(*h, *o); });
    m_handlers.insert(it, std::move(h));
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* d, int priority, bool swallows, bool modal) {
    if (!d) return;
    auto h = std::make_shared<Handler>();
    h->targeted = d;
    h->priority = priority;
    h->swallows = swallows;
    // Modal counts only together with swallowing, since an unswallowed touch still reaches later
    // handlers.
    h->modal = modal && swallows;
    h->order = m_order++;
    if (m_depth > 0) {
        // Adding again cancels a pending removal, but the old handler stays marked; this new one,
        // with no claims, replaces it in applyPending.
        m_toRemove.erase(std::remove(m_toRemove.begin(), m_toRemove.end(), d), m_toRemove.end());
        m_toAdd.push_back(h);
        return;
    }
    // A delegate has at most one handler, so registering again replaces its priority and flags.
    removeDelegate(d);
    insert(h);
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* d, int priority) {
    if (!d) return;
    auto h = std::make_shared<Handler>();
    h->standard = d;
    h->priority = priority;
    h->order = m_order++;
    if (m_depth > 0) {
        m_toRemove.erase(std::remove(m_toRemove.begin(), m_toRemove.end(), d), m_toRemove.end());
        m_toAdd.push_back(h);
        return;
    }
    removeDelegate(d);
    insert(h);
}

void TouchDispatcher::removeKey(const void* d) {
    if (!d) return;
    if (m_depth > 0) {
        // Stops serving it at once; the list itself changes after the dispatch.
        for (auto& h : m_handlers)
            if (h->key() == d) h->removed = true;
        m_toAdd.erase(std::remove_if(m_toAdd.begin(), m_toAdd.end(), [&](auto& h) { return h->key() == d; }),
                      m_toAdd.end());
        m_toRemove.push_back(d);
        return;
    }
    m_handlers.erase(
        std::remove_if(m_handlers.begin(), m_handlers.end(), [&](auto& h) { return h->key() == d; }),
        m_handlers.end());
}

void TouchDispatcher::removeAllDelegates() {
    if (m_depth > 0) {
        for (auto& h : m_handlers) {
            h->removed = true;
            m_toRemove.push_back(h->key());
        }
        m_toAdd.clear();
        return;
    }
    m_handlers.clear();
}

bool TouchDispatcher::hasKey(const void* d) const {
    for (auto& h : m_handlers)
        if (h->key() == d && !h->removed) return true;
    // A delegate added during a dispatch counts as registered, though targetedInOrder lists it
    // only once it is inserted.
    for (auto& h : m_toAdd)
        if (h->key() == d) return true;
    return false;
}

// Runs with m_depth at zero, so removeKey edits the list directly. Removals go first; each add
// then clears its own key, so the last of several adds for one delegate wins.
void TouchDispatcher::applyPending() {
    auto removes = std::move(m_toRemove);
    m_toRemove.clear();
    for (const void* d : removes) removeKey(d);
    auto adds = std::move(m_toAdd);
    m_toAdd.clear();
    for (auto& h : adds) {
        removeKey(h->key());
        insert(h);
    }
}

std::vector<TouchDispatcher::TargetedEntry> TouchDispatcher::targetedInOrder() const {
    std::vector<TargetedEntry> out;
    for (auto& h : m_handlers)
        if (h->targeted && !h->removed) out.push_back({h->targeted, h->modal});
    return out;
}

void TouchDispatcher::dispatch(const std::vector<Touch*>& touches, Phase phase) {
    // Only new touches are dropped while off; later phases still pass, so a claimed touch can
    // finish.
    if (!m_enabled && phase == Phase::Began) return;
    ++m_depth;
    // The copy shares its Handler objects with m_handlers, so a removal made in a callback shows
    // here at once.
    auto handlers = m_handlers;
    std::vector<Touch*> left = touches;
    for (auto& h : handlers) {
        if (left.empty()) break;
        if (h->removed) continue;
        RefPtr<Ref> keep = keepAlive(h->key(), h->targeted != nullptr);
        if (h->targeted) {
            for (auto it = left.begin(); it != left.end();) {
                if (h->removed) break;
                Touch* t = *it;
                bool claimedNow = false;
                if (phase == Phase::Began) {
                    if (h->targeted->onTouchBegan(t)) {
                        h->claimed.push_back(t);
                        claimedNow = true;
                    }
                } else {
                    // Claims match by pointer: the caller must pass the same Touch object from
                    // began to ended.
                    auto c = std::find(h->claimed.begin(), h->claimed.end(), t);
                    if (c != h->claimed.end()) {
                        claimedNow = true;
                        if (phase == Phase::Moved) {
                            h->targeted->onTouchMoved(t);
                        } else {
                            // Dropped before the callback, while the iterator is still valid.
                            h->claimed.erase(c);
                            if (phase == Phase::Ended)
                                h->targeted->onTouchEnded(t);
                            else
                                h->targeted->onTouchCancelled(t);
                        }
                    }
                }
                // With touches A and B, a swallowing handler that claims A leaves only B for the
                // rest, in this phase and in later ones.
                if (claimedNow && h->swallows)
                    it = left.erase(it);
                else
                    ++it;
            }
        } else {
            switch (phase) {
                case Phase::Began:
                    h->standard->onTouchesBegan(left);
                    break;
                case Phase::Moved:
                    h->standard->onTouchesMoved(left);
                    break;
                case Phase::Ended:
                    h->standard->onTouchesEnded(left);
                    break;
                case Phase::Cancelled:
                    h->standard->onTouchesCancelled(left);
                    break;
            }
        }
    }
    --m_depth;
    if (m_depth == 0) applyPending();
}

void TouchDispatcher::touchesBegan(const std::vector<Touch*>& t) {
    dispatch(t, Phase::Began);
}
void TouchDispatcher::touchesMoved(const std::vector<Touch*>& t) {
    dispatch(t, Phase::Moved);
}
void TouchDispatcher::touchesEnded(const std::vector<Touch*>& t) {
    dispatch(t, Phase::Ended);
}
void TouchDispatcher::touchesCancelled(const std::vector<Touch*>& t) {
    dispatch(t, Phase::Cancelled);
}

}  // namespace eng
