/*
 * Fills the two-page frame of the base class with the options and about pages and gives typed
 * access to the first.
 */
#include "screens/SetPanel.h"

#include "screens/SetPages.h"

SetPanel* SetPanel::create(int touchPriority) {
    auto* panel = new SetPanel();
    if (!panel->init(touchPriority)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool SetPanel::init(int touchPriority) {
    return initFrame(touchPriority, "set", "option", "about",
                     OptionPageNode::create(pageSize(), touchPriority - 1),
                     AboutPageNode::create(pageSize()));
}

OptionPageNode* SetPanel::getOptionPage() const {
    // The unchecked cast relies on init passing the options page first.
    return static_cast<OptionPageNode*>(getPage(0));
}
