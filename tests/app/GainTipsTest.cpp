// Coin and stone gains become tips that fly to the top bar one after another.
#include <gtest/gtest.h>

#include <algorithm>

#include "ShellTestSupport.h"
#include "app/MainScene.h"
#include "model/GamePlayer.h"
#include "model/Singleton.h"
#include "screens/CounterNode.h"
#include "screens/TipNode.h"
#include "screens/UILayer.h"
#include "ui/StrokeLabel.h"

using shelltest::ShellTest;

namespace {

class GainTipsTest : public ShellTest {
protected:
    // Returns the tips that are direct children of the scene, in child order. The timing test
    // relies on this order being the order in which they start.
    std::vector<TipNode*> tipsOnScene(MainScene* scene) const {
        std::vector<TipNode*> tips;
        for (eng::Node* child : scene->getChildren())
            if (auto* tip = dynamic_cast<TipNode*>(child)) tips.push_back(tip);
        return tips;
    }
};

TEST_F(GainTipsTest, ThreeCoinGainsInOneFrameStartFourTenthsOfASecondApart) {
    MainScene* scene = startMainScene();
    GamePlayer* player = Singleton<GamePlayer>::getInstance();
    // Each gain is queued inside the setter call, so three are pending before a frame is stepped.
    // The next frame puts all three on the scene together, and their starts are then spread out by
    // when each becomes visible.
    for (int i = 1; i <= 3; ++i) player->setCoins(player->getCoins() + 5, true);
    ASSERT_EQ(scene->getPendingTips().size(), 3u);
    frames(1);
    std::vector<TipNode*> tips = tipsOnScene(scene);
    ASSERT_EQ(tips.size(), 3u);
    for (TipNode* tip : tips) {
        EXPECT_EQ(tip->getZOrder(), MainScene::kTipZ);
        EXPECT_EQ(tip->getType(), "coin");
    }
    // Holds the first frame at which each tip was visible, with -1 for not seen yet.
    std::vector<int> shownAt(3, -1);
    for (int f = 0; f < 120; ++f) {
        // Once a tip's frame is recorded, the first condition skips it, so a tip that has landed
        // and been released is not read again through its pointer.
        for (size_t i = 0; i < 3; ++i)
            if (shownAt[i] < 0 && tips[i]->getParent() && tips[i]->isVisible()) shownAt[i] = f;
        frames(1);
    }
    // 0.4 s is 24 frames of 1/60 s.
    EXPECT_NEAR(shownAt[1] - shownAt[0], 24, 1);
    // The spacing is measured between neighbours, so the third tip starts about 48 frames after
    // the first.
    EXPECT_NEAR(shownAt[2] - shownAt[1], 24, 1);
}

TEST_F(GainTipsTest, ATipEndsAtTheTopBarWhichCountsTheGainThen) {
    MainScene* scene = startMainScene();
    UILayer* bar = scene->getUILayer();
    ASSERT_NE(bar, nullptr);
    GamePlayer* player = Singleton<GamePlayer>::getInstance();
    // The test works with differences from the stock the player starts with, so it does not depend
    // on that amount.
    int stonesBefore = player->getStones();
    player->setStones(stonesBefore + 3, true);
    frames(1);
    ASSERT_EQ(tipsOnScene(scene).size(), 1u);
    EXPECT_EQ(bar->getStoneCounter()->getNumber(), stonesBefore);  // not before the tip arrives
    // Grow and flight take 0.6 s, or 36 frames, so 60 leaves room for the landing to be handled.
    frames(60);                                                    // 0.2 s grow + 0.4 s flight
    EXPECT_TRUE(tipsOnScene(scene).empty());
    EXPECT_EQ(bar->getStoneCounter()->getNumber(), stonesBefore + 3);
    EXPECT_NE(std::find(sound.effects.begin(), sound.effects.end(), musicFile("get_stones_effect")),
              sound.effects.end());
    EXPECT_NE(bar->getChildByTag(UILayer::kStoneLabelTag), nullptr);  // the "+3"
}

TEST_F(GainTipsTest, LossesAndZeroChangesShowNoTip) {
    MainScene* scene = startMainScene();
    GamePlayer* player = Singleton<GamePlayer>::getInstance();
    // The loss goes through the player and the zero change straight to the scene. No frame is
    // needed before the check, since gains are queued at the moment of the call.
    player->setStones(player->getStones() - 1, true);
    scene->onPlayerInfoChange("coin", 0);
    EXPECT_TRUE(scene->getPendingTips().empty());
}

TEST_F(GainTipsTest, TipTextsMarkCurrenciesWithXAndOtherGainsWithPlus) {
    MainScene* scene = startMainScene();
    scene->onPlayerInfoChange("coin", 7);
    scene->onPlayerInfoChange("experience", 4);
    ASSERT_EQ(scene->getPendingTips().size(), 2u);
    // The cast relies on these tips having been built with a StrokeLabel, because getLabel returns
    // a more general type.
    auto text = [](TipNode* tip) { return static_cast<ui::StrokeLabel*>(tip->getLabel())->getString(); };
    EXPECT_EQ(text(scene->getPendingTips()[0].get()), "x7");
    EXPECT_EQ(text(scene->getPendingTips()[1].get()), "+4");
}

}  // namespace
