/*
 * Fills the two-page frame with the options and about pages and picks the control that gets the
 * focus first.
 */
#include "screens/SetPanel.h"

#include "screens/SetPages.h"
#include "ui/Button.h"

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
    return static_cast<OptionPageNode*>(getPage(0));
}

eng::Node* SetPanel::firstFocus() const {
    OptionPageNode* options = getOptionPage();
    // On the about page, or without a music switch, the base class chooses.
    if (getSelectedPage() == 0 && options && options->getMusicButton()) return options->getMusicButton();
    return TwoPagePanel::firstFocus();
}
