// The settings panel of the title screen and the map: the options page (always first) and the
// about page.
#pragma once

#include "screens/TwoPagePanel.h"

class OptionPageNode;

class SetPanel : public TwoPagePanel {
public:
    static SetPanel* create(int touchPriority);
    bool init(int touchPriority);

    void selectOptionPanel() { selectPage(0); }
    void selectAboutPanel() { selectPage(1); }
    void onOptionBtnClicked() { selectOptionPanel(); }
    void onAboutBtnClicked() { selectAboutPanel(); }
    void onCloseBtnClicked() { onClosed(); }
    OptionPageNode* getOptionPage() const;
    // The music switch, the first option (rather than the feedback, which leaves the game).
    eng::Node* firstFocus() const override;

protected:
    void onFirstTab() override { onOptionBtnClicked(); }
    void onSecondTab() override { onAboutBtnClicked(); }
};
