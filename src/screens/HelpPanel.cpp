/*
 * Fills the two-page frame with the rules page first and the skill page second, the order that
 * selectPage(0) and selectPage(1) rely on.
 */
#include "screens/HelpPanel.h"

#include "screens/HelpPages.h"

HelpPanel* HelpPanel::create(int touchPriority) {
    auto* panel = new HelpPanel();
    if (!panel->init(touchPriority)) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool HelpPanel::init(int touchPriority) {
    return initFrame(touchPriority, "help", "rules", "Props_introduced", RulePageNode::create(pageSize()),
                     SkillIntroPageNode::create(pageSize()));
}
