// The frame that the help and settings panels share: a dimmed backdrop, the wooden card that
// drops from above the window, a close button, the title, a 392 x 224 page area and two tabs,
// each showing its own page. While open it claims every touch, counts as a modal panel and
// takes Back, which closes it (unless its opener says otherwise).
#pragma once

#include "action/IActionNode.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "screens/ScreenKit.h"
#include "ui/FocusHost.h"

namespace ui {
class Button;
}

class TwoPagePanel : public IActionNode,
                     public eng::TargetedTouchDelegate,
                     public eng::KeypadDelegate,
                     public ui::FocusHost {
public:
    static constexpr float kPageWidth = 392;
    static constexpr float kPageHeight = 224;
    static eng::Size pageSize() { return eng::Size(kPageWidth, kPageHeight); }

    int getTouchPriority() const { return m_touchPriority; }
    eng::Node* getPage(int i) const { return m_pages[i]; }
    ui::Button* getTab(int i) const { return m_tabs[i]; }
    ui::Button* getCloseButton() const { return m_closeButton; }
    // 0 or 1.
    int getSelectedPage() const { return m_selected; }
    // Before it enters the stage: false leaves Back to the screen beneath, which sees the panel
    // in the modal count (the title then does nothing).
    void setTakesBack(bool takes) { m_takesBack = takes; }
    bool takesBack() const { return m_takesBack; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch*) override { return true; }
    // The other page's tab: the page shown is already read, and Back closes the panel.
    eng::Node* firstFocus() const override;
    void keyBackClicked() override { onClosed(); }
    // A panel on its way out no longer counts as open.
    void onClosed() override;

protected:
    // The tab handlers are virtual so that each panel names them as its own.
    bool initFrame(int touchPriority, const char* titleKey, const char* firstTabKey, const char* secondTabKey,
                   eng::Node* firstPage, eng::Node* secondPage);
    void selectPage(int index);
    virtual void onFirstTab() { selectPage(0); }
    virtual void onSecondTab() { selectPage(1); }

    int m_touchPriority = 0;

private:
    ui::Button* makeTab(const char* key, float x, float pageTop, int index);

    eng::Node* m_pages[2] = {nullptr, nullptr};  // children of the page area
    ui::Button* m_tabs[2] = {nullptr, nullptr};
    ui::Button* m_closeButton = nullptr;
    int m_selected = 0;
    bool m_takesBack = true;
    bool m_backTaken = false;
    screens::TouchClaim m_touches;
    screens::ModalMark m_modal;
};
