// What the level view needs from the screens around it: the panels it opens (pause, win, lose,
// relive countdown, the tutorial card), where panels go and the modal panel count.
// The screens install the creators; until then the view runs without panels, and tests install
// fakes.
#pragma once

#include <functional>

#include "model/PassInfo.h"

namespace eng {
class Node;
class TargetedTouchDelegate;
}  // namespace eng

// The tutorial card of level 1, as the controls drive it.
class IGuidePanel {
public:
    virtual ~IGuidePanel() = default;
    virtual eng::Node* getNode() = 0;
    // The controls register it for single touches at its priority, swallowing.
    virtual eng::TargetedTouchDelegate* getTouchDelegate() = 0;
    // Run once when the card has slid in.
    virtual void setArrivalCallback(std::function<void()> cb) = 0;
    // Slides the card out and removes it (and the view's guide mask).
    virtual void onClose() = 0;
};

struct PassViewHooks {
    // Each returns a new (autoreleased) panel node, or null.
    std::function<eng::Node*(int priority)> createPausePanel;
    // Tells the pause panel that the level resumed.
    std::function<void(eng::Node* panel)> closePausePanel;
    std::function<eng::Node*(const Report& report, int priority)> createWinPanel;
    std::function<eng::Node*(int priority)> createLosePanel;
    // The relive countdown; `done` runs when it finishes.
    std::function<eng::Node*(int priority, std::function<void()> done)> createCounterLayer;
    std::function<IGuidePanel*(int priority)> createGuidePanel;
    // Adds a panel above the current view; the running scene when unset.
    std::function<void(eng::Node* node, int z)> addUIWidget;
    // Modal panels on screen; the Back key pauses only while it is 0.
    std::function<int()> modalPanelCount;
    // Hears the Back key reaching the level view (recordings).
    std::function<void()> keyBackSeen;
    // Hears every result the view hands to the roster (the desktop's outcome line).
    std::function<void(const Report& report, float elapsed, unsigned frame)> onReport;

    static PassViewHooks& get();
};
