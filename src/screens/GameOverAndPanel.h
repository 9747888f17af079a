// GameOverAndPanel: the result of a lost level. It offers to revive the hero for stones, to skip
// the level for stones, or (its close button) to replay; the hint and an extra button (free
// coins or the follow offer) depend on what the player's stones cover. Modal while on stage.
#pragma once

#include "action/IActionNode.h"
#include "engine/input/TouchDispatcher.h"
#include "screens/ScreenKit.h"
#include "ui/FocusHost.h"

namespace ui {
class Button;
}

class GameOverAndPanel : public IActionNode, public eng::TargetedTouchDelegate, public ui::FocusHost {
public:
    static constexpr int kDefaultRelivePrice = 2;
    static constexpr int kDefaultSkipPrice = 1;
    static constexpr int kFreeCoinTag = -100, kWechatTag = -101;
    static constexpr int kFingerTag = -1001;
    static constexpr int kCloseTag = -200, kReliveTag = -201, kSkipTag = -202, kHintTag = -203;

    static GameOverAndPanel* create(int touchPriority);
    bool init(int touchPriority);

    static int relivePrice();
    static int skipPrice();
    // "label_die_1" when the stones cover both prices, "label_die_2" the revival only, else "label_die_3".
    static const char* hintKey(int stones);

    void onReliveBtnClicked();
    void onSureRelive();
    void onSkipBtnClicked();
    void onCloseBtnClicked();
    void onFreeCoinBtnClicked(ui::Button* button);

    ui::Button* getExtraButton() const { return m_extraButton; }
    eng::Node* getFinger() const { return m_finger; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch*) override { return true; }
    // The revival when the stones cover it, else the close button, which replays for free (a
    // revival the stones do not cover does nothing, and a skip spends them).
    eng::Node* firstFocus() const override;

private:
    void buildExtraButton(eng::Node* content, int stones);
    void removeFinger();

    int m_touchPriority = 0;
    ui::Button* m_extraButton = nullptr;  // children of the content
    eng::Node* m_finger = nullptr;
    screens::ModalClaim m_claim;
};
