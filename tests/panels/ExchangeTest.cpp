// The shop's exchange page: the rate of the configuration, the balances through the profile and
// across a restart, the numbers it shows, the slot layout, and the free-coin sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "PanelsTestSupport.h"
#include "app/MainScene.h"
#include "config/ConfigRows.h"
#include "config/LocalizedText.h"
#include "config/SystemUtil.h"
#include "engine/base/RefPtr.h"
#include "engine/label/LabelTTF.h"
#include "model/GamePlayer.h"
#include "platform/JavaBridge.h"
#include "screens/ExchangePageNode.h"
#include "screens/FreeCoinIconView.h"
#include "screens/NotifyLayer.h"
#include "screens/ScreenKit.h"
#include "screens/ShopPanel.h"
#include "screens/UILayer.h"
#include "ui/Button.h"
#include "ui/ShadowLabel.h"

using panelstest::PanelsTest;

namespace {

// Drives the shop's exchange page as a player would: a test sets the balances or the source list,
// opens the shop over a running main scene, taps, lets frames pass, then reads labels and the
// profile. The rate comes from the configuration, so expected numbers are built from it instead of
// being written out. The page shows only what can be exchanged, while its tip line carries the
// full balance or the answer to a press. Most tests set their state before opening the shop, then
// change it to see whether the page follows. The slot layout is checked as plain geometry, without
// a scene.
class ExchangeTest : public PanelsTest {
protected:
    ShopPanel* openShop(MainScene* scene) {
        // Callers read the panel's parent after closing it, so the panel has to outlive its stay
        // in the scene.
        ShopPanel* shop = keep(ShopPanel::create(-99, 1));
        EXPECT_NE(shop, nullptr);
        if (!shop) return nullptr;
        scene->addUIWidget(shop, 40);
        quietFrames(60);
        return shop;
    }
    static std::string text(eng::LabelTTF* l) { return l ? l->getString() : "<none>"; }
    // Gives null when the node is no button or its normal face is another kind of node; callers
    // assert on the result before using it.
    static FreeCoinIconView* iconOf(eng::Node* n) {
        auto* b = dynamic_cast<ui::Button*>(n);
        return b ? dynamic_cast<FreeCoinIconView*>(b->getNormalNode()) : nullptr;
    }
};

TEST_F(ExchangeTest, ExchangesWholeStonesAtTheConfiguredRateAndKeepsThemAfterARestart) {
    const int v = cfg::valueOfStone();
    // The table needs a rate above 1: at a rate of 1 the remainder in the row 7 * v + 1 would
    // itself buy a stone, and the expected 1 coin left over would be wrong.
    ASSERT_GT(v, 1);
    // If a stone cost 10 coins, the fourth row would mean: 25 coins and 4 stones, the page offers
    // 20 coins for 2 stones, and the tap leaves 5 coins and 6 stones. In the last row three stones
    // are paid for but only one fits below INT_MAX, so the count stops there instead of wrapping.
    struct Case {
        int coins, stones;
        int coinsAfter, stonesAfter;
        int shownCoins, shownStones;  // before the exchange
    } cases[] = {
        {0, 3, 0, 3, 0, 0},
        {v - 1, 3, v - 1, 3, 0, 0},
        {v, 0, 0, 1, v, 1},
        {2 * v + v / 2, 4, v / 2, 6, 2 * v, 2},
        {7 * v + 1, 0, 1, 7, 7 * v, 7},
        {3 * v, INT_MAX - 1, 0, INT_MAX, 3 * v, 3},  // a full purse stays full
    };
    MainScene* scene = startMainScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        player()->setCoins(c.coins, true);
        player()->setStones(c.stones, true);
        ShopPanel* shop = openShop(scene);
        ASSERT_NE(shop, nullptr);
        ExchangePageNode* page = shop->getExchangePage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(text(page->getCoinsLabel()), std::to_string(c.shownCoins));
        EXPECT_EQ(text(page->getStonesLabel()), std::to_string(c.shownStones));
        // The tip line holds the whole balance, remainder included, unlike the coins label, which
        // is rounded down to whole stones.
        EXPECT_NE(text(page->getTipLabel()).find(std::to_string(c.coins)), std::string::npos);

        tap(centreOf(page->getExchangeButton()));
        EXPECT_EQ(player()->getCoins(), c.coinsAfter);
        EXPECT_EQ(player()->getStones(), c.stonesAfter);
        // Every row ends with fewer coins than one stone costs, so both labels must have dropped
        // to 0 after the tap.
        EXPECT_EQ(text(page->getCoinsLabel()), std::to_string(c.coinsAfter - c.coinsAfter % v));
        EXPECT_EQ(text(page->getStonesLabel()), std::to_string(c.coinsAfter / v));
        shop->onCloseBtnClicked();
        quietFrames(30);
        EXPECT_EQ(shop->getParent(), nullptr);

        // The panel is closed before the restart, and player() is called again afterwards, so the
        // balances compared are those of the profile after the restart.
        restart();
        EXPECT_EQ(player()->getCoins(), c.coinsAfter);
        EXPECT_EQ(player()->getStones(), c.stonesAfter);
    }
}

TEST_F(ExchangeTest, ACoinChangeWhileOpenRefreshesTheNumbers) {
    const int v = cfg::valueOfStone();
    MainScene* scene = startMainScene();
    ShopPanel* shop = openShop(scene);
    ASSERT_NE(shop, nullptr);
    // The reference keeps the page and its labels readable after the shop has closed, which the
    // last check depends on.
    eng::RefPtr<ExchangePageNode> page(shop->getExchangePage());
    // The 2 extra coins must be less than a stone's price, so this needs a rate above 2. At a rate
    // of 10, 32 coins show as 30 coins and 3 stones.
    player()->setCoins(3 * v + 2, true);
    EXPECT_EQ(text(page->getCoinsLabel()), std::to_string(3 * v));
    EXPECT_EQ(text(page->getStonesLabel()), "3");
    EXPECT_EQ(scene->m_modalPanelCount, 1);
    shop->onCloseBtnClicked();
    quietFrames(30);
    EXPECT_EQ(scene->m_modalPanelCount, 0);
    // Gone from the stage: no longer observing.
    player()->setCoins(5 * v, true);
    // A page that still listened would now show 5.
    EXPECT_EQ(text(page->getStonesLabel()), "3");
}

TEST_F(ExchangeTest, TheTopBarsAutomaticExchangeReachesTheOpenPage) {
    const int v = cfg::valueOfStone();
    MainScene* scene = startMainScene();
    player()->setCoins(2 * v + v / 2, false);
    player()->setStones(4, false);
    ShopPanel* shop = openShop(scene);
    ASSERT_NE(shop, nullptr);
    ExchangePageNode* page = shop->getExchangePage();
    ASSERT_EQ(text(page->getStonesLabel()), "2");

    // A coin gain counted on the top bar ends in its exchange of every whole stone's worth.
    scene->getUILayer()->updateCoins(true, 5);
    quietFrames(70);
    // The 5 handed to the bar does not end up in the profile. At a rate of 10, 25 coins and 4
    // stones become 5 coins and 6 stones, which is exactly two stones' worth moved across.
    ASSERT_EQ(player()->getCoins(), v / 2);
    ASSERT_EQ(player()->getStones(), 6);
    EXPECT_EQ(text(page->getCoinsLabel()), "0");
    EXPECT_EQ(text(page->getStonesLabel()), "0");
    EXPECT_NE(text(page->getTipLabel()).find(std::to_string(v / 2)), std::string::npos)
        << text(page->getTipLabel());
    // The badge is still on the bar while the labels above already read 0, so the page follows the
    // profile and does not wait for the animation to end.
    EXPECT_NE(scene->getUILayer()->getChildByTag(UILayer::kExchangeBadgeTag), nullptr)
        << "the bar still animates it";

    // The page offers nothing it cannot give.
    tap(centreOf(page->getExchangeButton()));
    EXPECT_EQ(player()->getCoins(), v / 2);
    EXPECT_EQ(player()->getStones(), 6);
}

TEST_F(ExchangeTest, ThePressAnswersOnTheTipLineThenTheBalanceComesBack) {
    const int v = cfg::valueOfStone();
    struct Case {
        int coins;
        std::string answer;  // what the tip line says right after the press
        int stonesAfter;
        const char* sound;
    } cases[] = {
        {2 * v + v / 2, screens::textWithInts("exchange_done", {2 * v, 2}), 2, "get_stones_effect"},
        {v, screens::textWithInts("exchange_done_one", {v, 1}), 1, "get_stones_effect"},
        {v - 1, screens::textWithInts("exchange_short", {v}), 0, "skill_unuseable_effect"},
    };
    MainScene* scene = startMainScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        player()->setCoins(c.coins, false);
        player()->setStones(0, false);
        ShopPanel* shop = openShop(scene);
        ASSERT_NE(shop, nullptr);
        ExchangePageNode* page = shop->getExchangePage();
        const std::string balance = text(page->getTipLabel());
        // Cleared after the shop has opened, so that sounds from opening it cannot count towards
        // the single one expected from the press.
        sound.effects.clear();

        tap(centreOf(page->getExchangeButton()));
        EXPECT_EQ(player()->getStones(), c.stonesAfter);
        EXPECT_EQ(text(page->getTipLabel()), c.answer);
        EXPECT_EQ(std::count_if(sound.effects.begin(), sound.effects.end(),
                                [&](const std::string& e) { return e.find(c.sound) != std::string::npos; }),
                  1);
        // A coin arriving meanwhile does not cut the answer short, and a second press starts it anew.
        player()->setCoins(player()->getCoins() + 1, true);
        // Stops about 30 frames before the answer runs out, counting 60 frames to a second.
        quietFrames(static_cast<int>(ExchangePageNode::kAnswerSeconds * 60) - 30);
        EXPECT_EQ(text(page->getTipLabel()), c.answer);
        tap(centreOf(page->getExchangeButton()));
        // The first answer had only about 30 frames left, so after 60 more it would be gone unless
        // the second press started the time again.
        quietFrames(60);
        EXPECT_NE(text(page->getTipLabel()), balance) << "the second press was not answered";
        quietFrames(static_cast<int>(ExchangePageNode::kAnswerSeconds * 60));
        // Read again because the second press may exchange too. At a rate of 10, starting from 9
        // coins, the added coin makes 10 and the second press leaves 0; starting from 10, the
        // first press leaves 0 and the added coin stays, which needs the singular text.
        const int left = player()->getCoins();
        EXPECT_EQ(
            text(page->getTipLabel()),
            screens::textWithInts(left == 1 ? "exchange_tip_one_coin" : "exchange_tip", {left, left / v}));
        shop->onCloseBtnClicked();
        quietFrames(30);
    }
}

TEST_F(ExchangeTest, EverySourcesCaptionStaysOnItsTileInEveryLanguage) {
    for (const char* lang : {"en", "zh-Hans", "zh-Hant"}) {
        SCOPED_TRACE(lang);
        startMainScene(lang);
        for (const char* name : {"LingQu", "SuoQu", "wallA"}) {
            SCOPED_TRACE(name);
            eng::RefPtr<FreeCoinIconView> tile(FreeCoinIconView::create(name, 0, FreeCoinIconView::kNormal));
            ASSERT_NE(tile.get(), nullptr);
            eng::Node* caption = tile->getCaption();
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(static_cast<ui::ShadowLabel*>(caption)->getString(),
                      getTextByKey(FreeCoinIconView::captionKeyOf(name)));
            // The margin is kept on both sides, and the caption is measured after scaling, so a
            // long text may be shrunk to fit. The 0.01 below allows for float rounding.
            const float room = tile->getContentSize().width - 2 * FreeCoinIconView::kCaptionMargin;
            EXPECT_LE(caption->getContentSize().width * caption->getScale(), room + 0.01f);
            EXPECT_FLOAT_EQ(caption->getPositionX(), tile->getContentSize().width / 2);
        }
    }
    // The last language of the loop is still loaded here, so its own text shows that the switch
    // really took effect.
    EXPECT_STREQ(getTextByKey("suoqu_coins"), "向好友要金幣") << "the languages were not all tried";
}

TEST_F(ExchangeTest, SlotRowsFollowTheNumberOfSources) {
    const eng::Size area(424, 225);
    const float cx = 212, cy = 112.5f;
    struct Case {
        // Up to three icons share one centred row; from four on there are two rows, with the odd
        // icon at the bottom. The gap depends on the row's own count: four icons take 4 * 88 + 3 *
        // 20 = 412 of the 424 available, where gaps of 40 would need 472.
        int n;
        int top, bottom;  // icons per row; a single row counts as top
        float firstGap;   // between the first two cells of the top row
    } cases[] = {{1, 1, 0, 0},  {2, 2, 0, 40}, {3, 3, 0, 30}, {4, 2, 2, 40},
                 {5, 2, 3, 40}, {6, 3, 3, 30}, {7, 3, 4, 30}, {8, 4, 4, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        std::vector<eng::Vec2> p = ExchangePageNode::slotPositions(c.n, area);
        ASSERT_EQ(static_cast<int>(p.size()), c.n);
        // A single row sits on the centre line; two rows sit 48 above and below it. These values
        // are exact in a float, so comparing with == below is sound.
        const float topY = c.bottom ? cy + 48 : cy;
        int top = 0, bottom = 0;
        float sumTop = 0, sumBottom = 0;
        for (const eng::Vec2& q : p) {
            if (q.y == topY) {
                ++top;
                sumTop += q.x;
            } else {
                EXPECT_FLOAT_EQ(q.y, cy - 48);
                ++bottom;
                sumBottom += q.x;
            }
        }
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(bottom, c.bottom);
        EXPECT_FLOAT_EQ(sumTop / top, cx);  // each row centred
        if (bottom) {
            EXPECT_FLOAT_EQ(sumBottom / bottom, cx);
        }
        if (c.top > 1) {
            // Cells are 88 wide. For four sources the top pair is 88 + 40 = 128 apart, at x = 148
            // and 276.
            EXPECT_FLOAT_EQ(p[1].x - p[0].x, 88 + c.firstGap);
        }
        for (size_t i = 1; i < p.size(); ++i)  // top row first, left to right
            if (p[i].y == p[i - 1].y) {
                EXPECT_GT(p[i].x, p[i - 1].x);
            }
    }
    EXPECT_TRUE(ExchangePageNode::slotPositions(0, area).empty());
}

TEST_F(ExchangeTest, NineSourcesMakeEightIconsWithTheirOfferWallIndices) {
    setRemoteParams("jifen_walls = LingQu,wallA,SuoQu,wallB,wallC,wallD,wallE,wallF,wallG\n");
    MainScene* scene = startMainScene();
    ShopPanel* shop = openShop(scene);
    ASSERT_NE(shop, nullptr);
    const auto& placed = shop->getExchangePage()->getPlacedNodes();
    ASSERT_EQ(placed.size(), 8u);
    // Only offer walls are numbered, from 0 in list order; LingQu and SuoQu get -1 and use up no
    // number. So wallB, fourth in the list, has index 1, and wallG, the ninth, gets no icon.
    const int indices[] = {-1, 0, -1, 1, 2, 3, 4, 5};
    for (size_t i = 0; i < placed.size(); ++i) {
        FreeCoinIconView* icon = iconOf(placed[i]);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getIndex(), indices[i]) << i;
    }
    EXPECT_EQ(iconOf(placed[2])->getSourceName(), "SuoQu");
    EXPECT_EQ(FreeCoinIconView::imageOf("wallB", 1, FreeCoinIconView::kPressed),
              "ui/free_coin_b_pressed.png");
    // The offer wall goes to the host by its index.
    struct Recording : DesktopJavaBridge {
        Recording() : DesktopJavaBridge(Settings{}) {}
        // Keeps the command text instead of passing it on to the desktop bridge, so the tap has no
        // effect beyond this list.
        void callVoid(const char* name, const char* argument) override { commands.push_back(argument); }
        std::vector<std::string> commands;
    } host;
    setJavaBridge(&host);
    tap(centreOf(placed[3]));
    // The bridge is a local object, so it is unhooked before the assertions: a failing ASSERT
    // returns at once and would leave a pointer to a dead object behind.
    setJavaBridge(nullptr);
    ASSERT_EQ(host.commands.size(), 1u);
    EXPECT_NE(host.commands[0].find("openJFQ"), std::string::npos) << host.commands[0];
    EXPECT_NE(host.commands[0].find("\"index\":\"1\""), std::string::npos) << host.commands[0];
}

TEST_F(ExchangeTest, TheDailyRewardIsTakenOncePerDay) {
    setRemoteParams("jifen_walls = LingQu\nsignScore = 40\n");
    MainScene* scene = startMainScene();
    ShopPanel* shop = openShop(scene);
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->getExchangePage()->getPlacedNodes().size(), 1u);
    eng::Node* lingQu = shop->getExchangePage()->getPlacedNodes()[0];
    const int coins = player()->getCoins();
    ASSERT_FALSE(systemUtil::isSigned());
    tap(centreOf(lingQu));
    // At 60 frames a second, 20 frames are a third of a second, enough for the delayed credit.
    quietFrames(20);  // credits arrive 0.2 s later
    EXPECT_EQ(player()->getCoins(), coins + 40);
    EXPECT_TRUE(systemUtil::isSigned());
    NotifyLayer* notices = MainScene::s_theScene->getNotifyLayer();
    // Taken before the second tap, this count is also the index of the next notice to arrive.
    const size_t before = notices->getMessageCount();
    tap(centreOf(lingQu));
    quietFrames(20);
    EXPECT_EQ(player()->getCoins(), coins + 40);
    // The "already taken" note is a notice, so it wraps inside the window.
    ASSERT_EQ(notices->getMessageCount(), before + 1);
    EXPECT_EQ(static_cast<eng::LabelTTF*>(notices->getMessage(before))->getString(),
              getTextByKey("download_finished"));
}

}  // namespace
