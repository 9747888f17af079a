// The help panel of the title screen: the rules page and the skill introduction page.
#pragma once

#include "screens/TwoPagePanel.h"

class HelpPanel : public TwoPagePanel {
public:
    static HelpPanel* create(int touchPriority);
    bool init(int touchPriority);

    void selectRulePanel() { selectPage(0); }
    void selectIntroPanel() { selectPage(1); }
    // The rules tab.
    void onOptionBtnClicked() { selectRulePanel(); }
    // The skill tab.
    void onAboutBtnClicked() { selectIntroPanel(); }
    void onCloseBtnClicked() { onClosed(); }

protected:
    void onFirstTab() override { onOptionBtnClicked(); }
    void onSecondTab() override { onAboutBtnClicked(); }
};
