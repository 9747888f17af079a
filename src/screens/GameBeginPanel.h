// GameBeginPanel: the level start panel over the map. The level's number and best stars, a
// briefing of its targets and coins, for a won level the best score and the retry price; the
// start button starts the level, the close button dismisses it, the free-coins button gives the
// daily sign-in coins. Modal while it is on stage.
#pragma once

#include "action/IActionNode.h"
#include "engine/base/RefPtr.h"
#include "engine/input/TouchDispatcher.h"
#include "screens/ScreenKit.h"
#include "ui/FocusHost.h"

class GamePass;
namespace ui {
class Button;
}

class GameBeginPanel : public IActionNode, public eng::TargetedTouchDelegate, public ui::FocusHost {
public:
    static constexpr int kCloseTag = -100, kFreeCoinTag = -101, kStartTag = -102;

    // Null for a level the roster does not know.
    // The briefing's text key: English says "1 target" and "1 coin".
    static const char* briefingKey(int targets, int coins);
    static GameBeginPanel* create(int passId, int touchPriority);
    bool init(int passId, int touchPriority);

    void newPassInit();
    void retryPassInit();
    void onStartBtnClicked();
    void onCloseBtnClicked();
    void onFreeCoinBtnClicked(ui::Button* button);

    int getPassId() const { return m_passId; }
    int getTouchPriority() const { return m_touchPriority; }
    ui::Button* getFreeCoinButton() const { return m_freeCoinButton; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch*) override { return true; }
    eng::Node* firstFocus() const override;

private:
    void buildCommon(const char* textBack, float textBackY);

    int m_touchPriority = 0;
    int m_passId = 0;
    eng::RefPtr<GamePass> m_pass;
    ui::Button* m_freeCoinButton = nullptr;  // a child of the content
    screens::ModalClaim m_claim;
};
