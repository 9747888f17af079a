// GameWinPanel: the result of a won level. The earned stars fly into their slots one after
// another, the score rolls up, a cup marks a new best score (three stars and a record earn 10
// coins), the coins and stones collected fly to the top bar; buttons lead to the next level, a
// replay, the map or sharing. Modal while it is on stage.
#pragma once

#include "action/IActionNode.h"
#include "engine/input/TouchDispatcher.h"
#include "model/PassInfo.h"
#include "screens/ScreenKit.h"
#include "ui/FocusHost.h"

namespace ui {
class Button;
}

class GameWinPanel : public IActionNode, public eng::TargetedTouchDelegate, public ui::FocusHost {
public:
    static constexpr float kStarInterval = 0.6f;
    static constexpr int kRecordReward = 10;
    static constexpr int kRetryTag = -100, kHomeTag = -101, kNextTag = -102, kShowOffTag = -103;
    static constexpr int kFlyingStarTag = -200;  // + k for star k
    static constexpr int kCupTag = -300;

    static GameWinPanel* create(const Report& report, int touchPriority);
    bool init(const Report& report, int touchPriority);

    void onNextPassBtnClicked();
    void chanllengeNextPass();
    void onRetryBtnClicked();
    void onHomeBtnClicked();
    void onShowOffBtnClicked();
    void onFreeCoinBtnClicked(ui::Button* button);

    void onDelayEnd(eng::Node* node);
    void onStarMoveEnd();
    void onAllStarMoveEnd();
    void onCupMoveEnd();
    void showRewardTip();
    void rewardCoins();

    const Report& getReport() const { return m_report; }
    eng::Node* getSummary() const { return m_summary; }
    ui::Button* getFreeCoinButton() const { return m_freeCoinButton; }
    eng::Node* getScoreCounter() const { return m_score; }
    eng::Node* getButtonRow() const { return m_buttonRow; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch*) override { return true; }
    // Next: on to the following level (or the map); sharing is one arrow away.
    eng::Node* firstFocus() const override;

private:
    void buildSummary(eng::Node* content);
    void buildButtons(eng::Node* content);
    void startStars(eng::Node* content);
    void startRecordCup();

    int m_touchPriority = 0;
    Report m_report;
    ui::Button* m_freeCoinButton = nullptr;  // children
    eng::Node* m_summary = nullptr;
    eng::Node* m_score = nullptr;
    eng::Node* m_buttonRow = nullptr;
    screens::ModalClaim m_claim;
};
