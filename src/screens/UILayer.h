// UILayer: the top bar over every screen. Coins and stones as rolling counters, a "+N" label
// for each gain that the main scene's flying tips deliver, the automatic exchange of coins into
// stones after a coin gain (a flying "xN" badge), the shop behind both boxes and the optional
// walkthrough button.
#pragma once

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "model/IPlayerView.h"

class CounterNode;

namespace ui {
class Button;
}

class UILayer : public eng::Layer, public IPlayerView {
public:
    static constexpr int kTag = -1000;  // as a child of the main scene's widget container
    static constexpr int kCoinBoxTag = -1000;
    static constexpr int kStoneBoxTag = -2000;
    static constexpr int kCoinLabelTag = -1000;
    static constexpr int kStoneLabelTag = -1001;
    static constexpr int kExchangeBadgeTag = -1002;
    static constexpr int kTouchPriority = -79;

    static UILayer* create();
    bool init() override;

    eng::Node* getCoinsIcon() const;
    eng::Node* getStonesIcon() const;
    CounterNode* getCoinCounter() const { return m_coinCounter; }
    CounterNode* getStoneCounter() const { return m_stoneCounter; }

    void updateCoins(bool withLabel, int amount);
    void updateStones(bool withLabel, int amount);
    void onCoinsChange(int delta) override;
    void onStonesChange(int delta) override;
    void onExchangeStones(int stones) override;

    void onCoinsIconClicked();
    void onStonesIconClicked();
    void onStrategyBtnClicked();
    void onMoveEnd(eng::Node* node);

    void onEnter() override;
    void onExit() override;

private:
    ui::Button* makeBox(int tag, float x, float y);
    CounterNode* dressBox(ui::Button* box, const char* icon, int number);
    void addGainLabel(CounterNode* counter, int tag, int amount, float wait);
    void openShop(ui::Button* box, int page);

    CounterNode* m_coinCounter = nullptr;  // children
    CounterNode* m_stoneCounter = nullptr;
    int m_lastAmount = 0;
};
