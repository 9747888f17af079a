// The top bar: gains counted with "+N", the automatic exchange of coins into stones, spends.
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "config/ConfigRows.h"
#include "engine/app/Director.h"
#include "engine/label/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "model/GamePlayer.h"
#include "model/Singleton.h"
#include "screens/CounterNode.h"
#include "screens/UILayer.h"
#include "ui/StrokeLabel.h"

using shelltest::ShellTest;

namespace {

// Checks how the top bar turns changes in the player's coins and stones into labels, counters and
// an exchange badge. SetUp puts a fresh bar into a running scene, and each test changes the shared
// player, steps frames through the animation and compares the player's totals with the numbers
// shown. The two may differ for a while, because a counter can wait for something still flying.
class TopBarTest : public ShellTest {
protected:
    UILayer* bar = nullptr;
    // The coins label shares its tag with the coin box, so look for a label.
    int gainLabels(int tag) const {
        int n = 0;
        for (eng::Node* child : bar->getChildren())
            if (child->getTag() == tag && dynamic_cast<eng::LabelTTF*>(child)) ++n;
        return n;
    }
    GamePlayer* player = nullptr;
    int rate = 0;
    // The amounts in the coin tests are built from rate, so it is read first and must be positive.
    void SetUp() override {
        ShellTest::SetUp();
        player = Singleton<GamePlayer>::getInstance();
        rate = cfg::valueOfStone();
        ASSERT_GT(rate, 0);
        eng::Scene* scene = eng::Scene::create();
        bar = UILayer::create();
        ASSERT_NE(bar, nullptr);
        scene->addChild(bar);
        eng::Director::getInstance()->runWithScene(scene);
        frames(1);
    }
};

TEST_F(TopBarTest, AGainBelowOneStoneShowsPlusNAndNoExchange) {
    int stones = player->getStones();
    // With false here the bar hears of the gain from the direct call below; the spend test passes
    // true and makes no such call. One coin under the rate is the largest gain that buys nothing:
    // at a rate of 100 that is 99.
    player->setCoins(rate - 1, false);
    bar->updateCoins(true, rate - 1);
    ASSERT_EQ(gainLabels(UILayer::kCoinLabelTag), 1);
    frames(65);  // 0.5 s move and grow, 0.5 s wait
    EXPECT_EQ(gainLabels(UILayer::kCoinLabelTag), 0);
    EXPECT_EQ(bar->getChildByTag(UILayer::kExchangeBadgeTag), nullptr);
    EXPECT_EQ(player->getCoins(), rate - 1);
    EXPECT_EQ(player->getStones(), stones);
    EXPECT_EQ(bar->getCoinCounter()->getNumber(), rate - 1);
}

TEST_F(TopBarTest, TwoAndAHalfStonesWorthOfCoinsBecomeTwoStonesWithABadge) {
    int stones = player->getStones();
    // Multiplying before dividing keeps the half. At a rate of 100 this is 250 coins, which become
    // 2 stones with 50 coins left.
    int coins = rate * 5 / 2;
    player->setCoins(coins, false);
    bar->updateCoins(true, coins);
    // 65 frames are about 1.08 s, just past the label's one second, so the badge has appeared but
    // has not yet landed.
    frames(65);
    eng::Node* badge = bar->getChildByTag(UILayer::kExchangeBadgeTag);
    ASSERT_NE(badge, nullptr);
    auto* label = dynamic_cast<ui::StrokeLabel*>(badge->getChildren()[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "x2");
    // The player already owns the new stones here, although the stone counter still shows the old
    // number.
    EXPECT_EQ(player->getStones(), stones + 2);
    EXPECT_EQ(player->getCoins(), coins - 2 * rate);
    EXPECT_EQ(bar->getCoinCounter()->getNumber(), coins - 2 * rate);
    EXPECT_EQ(bar->getStoneCounter()->getNumber(), stones);  // counted when the badge arrives
    frames(62);                                              // the 1 s flight
    EXPECT_EQ(bar->getChildByTag(UILayer::kExchangeBadgeTag), nullptr);
    EXPECT_EQ(bar->getStoneCounter()->getNumber(), stones + 2);
    // The stone gain gets its own label once the badge has landed.
    EXPECT_EQ(gainLabels(UILayer::kStoneLabelTag), 1);
    EXPECT_EQ(sound.effects.back(), musicFile("get_stones_effect"));
}

TEST_F(TopBarTest, ASpendRollsTheCounterDownWithoutALabel) {
    int stones = player->getStones();
    // Leaves at least one stone after spending two.
    ASSERT_GT(stones, 2);
    player->setStones(stones - 2, true);
    EXPECT_EQ(bar->getStoneCounter()->getNumber(), stones - 2);
    EXPECT_EQ(gainLabels(UILayer::kStoneLabelTag), 0);
    // A gain heard from the profile waits for the flying tip.
    player->setStones(stones + 5, true);
    // From 10 stones, the counter stays at 8 while the player already holds 15.
    EXPECT_EQ(bar->getStoneCounter()->getNumber(), stones - 2);
}

}  // namespace
