// Serves touches to delegates by priority, lower numbers first; among equal priorities the one
// registered last goes first. Targeted delegates (one touch each, claimed by returning true from
// began, optionally swallowing it) are served before standard ones (all unclaimed touches).
// Adding or removing delegates while a touch is being served takes effect when it is done.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/input/Touch.h"

namespace eng {

class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate() = default;
    virtual bool onTouchBegan(Touch* touch) = 0;
    virtual void onTouchMoved(Touch* touch) {}
    virtual void onTouchEnded(Touch* touch) {}
    virtual void onTouchCancelled(Touch* touch) {}
};

class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void onTouchesBegan(const std::vector<Touch*>& touches) {}
    virtual void onTouchesMoved(const std::vector<Touch*>& touches) {}
    virtual void onTouchesEnded(const std::vector<Touch*>& touches) {}
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches) {}
};

class TouchDispatcher {
public:
    // A modal delegate claims every touch that reaches it (a dialog, a panel's mask): nothing
    // served after it can be reached by a tap, which is what the key focus goes by.
    void addTargetedDelegate(TargetedTouchDelegate* d, int priority, bool swallows, bool modal = false);
    void addStandardDelegate(StandardTouchDelegate* d, int priority);
    // Typed, so that a node handing over `this` converts to its delegate part: the delegate's
    // address, not the node's, is what was registered.
    void removeDelegate(TargetedTouchDelegate* d) { removeKey(d); }
    void removeDelegate(StandardTouchDelegate* d) { removeKey(d); }
    void removeAllDelegates();
    bool hasDelegate(const TargetedTouchDelegate* d) const { return hasKey(d); }
    bool hasDelegate(const StandardTouchDelegate* d) const { return hasKey(d); }

    struct TargetedEntry {
        const TargetedTouchDelegate* delegate;
        bool modal;
    };
    // The live targeted delegates in the order a touch is served to them.
    std::vector<TargetedEntry> targetedInOrder() const;

    // While off (during a scene transition) touches are dropped.
    void setDispatchEvents(bool on) { m_enabled = on; }
    bool isDispatchEvents() const { return m_enabled; }

    void touchesBegan(const std::vector<Touch*>& touches);
    void touchesMoved(const std::vector<Touch*>& touches);
    void touchesEnded(const std::vector<Touch*>& touches);
    void touchesCancelled(const std::vector<Touch*>& touches);

private:
    void removeKey(const void* d);
    bool hasKey(const void* d) const;
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Handler {
        TargetedTouchDelegate* targeted = nullptr;
        StandardTouchDelegate* standard = nullptr;
        int priority = 0;
        unsigned order = 0;
        bool swallows = false;
        bool modal = false;
        bool removed = false;
        std::vector<Touch*> claimed;
        const void* key() const {
            return targeted ? static_cast<const void*>(targeted) : static_cast<const void*>(standard);
        }
    };
    void dispatch(const std::vector<Touch*>& touches, Phase phase);
    void insert(std::shared_ptr<Handler> h);
    void applyPending();

    std::vector<std::shared_ptr<Handler>> m_handlers;  // served order
    std::vector<std::shared_ptr<Handler>> m_toAdd;
    std::vector<const void*> m_toRemove;
    int m_depth = 0;
    unsigned m_order = 0;
    bool m_enabled = true;
};

}  // namespace eng
