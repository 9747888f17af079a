// The shop: one tab, the exchange page, where the player turns coins into stones by hand and
// picks a free-coin source. It pops out of the button that opened it, claims every touch, and
// pauses a level that is being played while it is the only panel open.
#pragma once

#include "action/IActionNode.h"
#include "engine/input/TouchDispatcher.h"
#include "screens/ScreenKit.h"

class ExchangePageNode;
namespace ui {
class Button;
class ShadowLabel;
}  // namespace ui

class ShopPanel : public IActionNode, public eng::TargetedTouchDelegate {
public:
    // Whoever opens the shop opens it here: above the top bar (-79) and every panel, whichever
    // panel it was opened from, so no tie of priorities decides who gets a touch.
    static constexpr int kOpenPriority = -99;

    static ShopPanel* create(int touchPriority, int page);
    bool init(int touchPriority, int page);

    void onCloseBtnClicked();
    void onCoinBtnClicked();
    void selectCoinPanel();
    void onExchangePageClicked(ui::Button* button);

    int getPage() const { return m_page; }
    int getTouchPriority() const { return m_touchPriority; }
    ExchangePageNode* getExchangePage() const { return m_exchangePage; }
    ui::Button* getTabButton() const { return m_tab; }
    ui::Button* getCloseButton() const { return m_closeButton; }
    // Whether entering the stage paused the level under it.
    bool hasPausedPlay() const { return m_pausedPlay; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch*) override { return true; }

private:
    void addSources(eng::Node* content);
    void showAlreadySigned(eng::Node* icon);

    int m_touchPriority = 0;
    int m_page = 1;
    ui::Button* m_tab = nullptr;  // children of the content
    ui::ShadowLabel* m_tabLabel = nullptr;
    ui::Button* m_closeButton = nullptr;
    ExchangePageNode* m_exchangePage = nullptr;
    bool m_pausedPlay = false;
    screens::TouchClaim m_touches;
    screens::ModalMark m_modal;
};
