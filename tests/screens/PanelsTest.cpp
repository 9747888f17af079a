// The panels around a level: the daily sign-in of the start panel, the revival and skip prices
// of the loss panel with what they do to the balances, the win panel's rewards, the pause panel,
// the retry tip and the level 1 tutorial card.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include <functional>

#include "ScreensTestSupport.h"
#include "app/MainScene.h"
#include "app/StartLayer.h"
#include "config/GameConfig.h"
#include "config/LocalizedText.h"
#include "engine/app/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Sprite.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/GamePlayer.h"
#include "model/GameThemeManager.h"
#include "model/Singleton.h"
#include "model/UserDefultUtil.h"
#include "platform/MusicEffectUtil.h"
#include "play/PassView.h"
#include "screens/GameBeginPanel.h"
#include "screens/GameOverAndPanel.h"
#include "screens/GamePausePanel.h"
#include "screens/GameWinPanel.h"
#include "screens/NotifyLayer.h"
#include "screens/NoviceGuidePanel.h"
#include "screens/OpenWechatTipPanel.h"
#include "screens/PassManageView.h"
#include "screens/RetryTipPanel.h"
#include "screens/SharePanel.h"
#include "screens/ShopPanel.h"
#include "screens/TipNode.h"
#include "screens/UILayer.h"
#include "ui/Button.h"
#include "ui/ShadowLabel.h"

using screentest::findIn;
using screentest::ScreenTest;
using screentest::widget;
using screentest::worldCentre;

namespace {

// Asks the singleton on each call and keeps no pointer, so tests that call restartGame() or
// freshProfile() halfway never compare against a manager they fetched earlier.
GamePassManager* roster() {
    return Singleton<GamePassManager>::getInstance();
}
GamePass* pass(int id) {
    return roster()->getPassModel(id);
}

}  // namespace

// Fixture for the panels around a level. Most tests put a panel up by hand through addUIWidget(),
// drive it with real finger taps, let the clock run for the animation, then compare balances,
// scene id and widget list. The time steps matter: an expectation placed before or after a run()
// often pins when something happens, not only that it does.
class PanelsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        hideTitle();
    }
    // The review and offer wall switches live in a shared config object that some tests change.
    // They are put back here and not at the end of those tests, because a failed ASSERT leaves the
    // test body early while TearDown still runs.
    void TearDown() override {
        GameConfig::shareConfig()->setIsInReview(true);
        GameConfig::shareConfig()->setIsOpenADWall(false);
        ScreenTest::TearDown();
    }
    // Starts level id from the map, as the start panel does; the level view becomes current.
    PassView* play(int id) {
        roster()->challengePass(id);
        frames(1);
        // The cast yields null when the level did not open. The expectation records that but does
        // not stop the caller, which gets the null back.
        auto* view = dynamic_cast<PassView*>(scene->m_currentView);
        EXPECT_NE(view, nullptr);
        return view;
    }
    // Shows the loss panel over a running level without losing an attempt. The level is started
    // first so that revive, skip and replay have a current level to act on. The stones and remote
    // prices a test needs must be set before this call, since the panel is built here.
    GameOverAndPanel* lose(int id) {
        play(id);
        auto* panel = GameOverAndPanel::create(-21);
        scene->addUIWidget(panel, 40);
        run(1.0f);  // past the pop-out
        return panel;
    }
    // Taps the centre of the button through the touch system, so whatever lies above the button
    // can take the touch instead. Each press costs at least 0.25 s of game time plus a frame,
    // which counts towards any timing checked around it. On a null button the ASSERT leaves only
    // this helper, and the test carries on.
    void press(ui::Button* b) {
        ASSERT_NE(b, nullptr);
        run(0.25f);  // past the shared press gate
        Finger f;
        f.tap(worldCentre(b));
        frames(1);
    }
    // Gives null both when no direct child has the tag and when that child is not a button.
    // press() reports such a null as a failure. The parent itself must not be null.
    static ui::Button* button(eng::Node* parent, int tag) {
        return dynamic_cast<ui::Button*>(parent->getChildByTag(tag));
    }
};

TEST_F(PanelsTest, TheDailySignInPaysOncePerDay) {
    auto* panel = GameBeginPanel::create(1, -1);
    scene->addUIWidget(panel, 40);
    run(1.0f);
    EXPECT_EQ(scene->m_modalPanelCount, 1);
    const int before = coins();
    press(panel->getFreeCoinButton());
    run(0.3f);  // the credit arrives 0.2 s later
    EXPECT_EQ(coins(), before + 100);
    // The count is taken just before the second press, so the check below is on the one added
    // note, whatever notices the first payment left behind.
    const size_t notices = scene->getNotifyLayer()->getMessageCount();
    press(panel->getFreeCoinButton());
    run(0.3f);
    EXPECT_EQ(coins(), before + 100) << "a second press on the same day pays nothing";
    EXPECT_EQ(scene->getNotifyLayer()->getMessageCount(), notices + 1) << "it shows the note instead";

    // A new day pays again, and survives a restart.
    Singleton<UserDefultUtil>::getInstance()->setStringForKey("time", "2000年1月1日");
    // The stored day no longer matches today, so the same button on the same open panel pays a
    // second 100, which makes before + 200 in all.
    press(panel->getFreeCoinButton());
    run(0.3f);
    EXPECT_EQ(coins(), before + 200);
    // Reading the balance again after a restart shows that the credit was saved and was not just
    // held in memory.
    restartGame();
    EXPECT_EQ(coins(), before + 200);
}

// Runs the same steps on three panels: open the panel, press its free-coins button, and expect the
// shop in place of the daily 100 coins. The panels differ only in how they are brought up, so each
// case is a function that runs when its turn comes, after the previous case has been cleared away.
TEST_F(PanelsTest, WithTheOfferWallEveryFreeCoinsButtonOpensTheShopAboveEverything) {
    GameConfig::shareConfig()->setIsInReview(false);
    GameConfig::shareConfig()->setIsOpenADWall(true);
    // Needed for the loss panel: with too few stones and the follow not done, its extra button
    // would be the WeChat one and not the free-coins one.
    Singleton<UserDefultUtil>::getInstance()->setBoolForKey("isFollowWechat", true);
    const struct {
        const char* name;
        std::function<ui::Button*()> open;  // the panel on screen; its free-coins button
    } cases[] = {
        {"start panel on the map",
         [this] {
             scene->changeScene(MainScene::kSceneMap, PassManageView::create(true));
             auto* panel = GameBeginPanel::create(1, -1);
             scene->addUIWidget(panel, 40);
             return panel->getFreeCoinButton();
         }},
        {"win panel",
         [this] {
             play(2);
             auto* panel = GameWinPanel::create(Report{1, 100, 1, 0, 1, 0}, -21);
             scene->addUIWidget(panel, 40);
             return panel->getFreeCoinButton();
         }},
        {"loss panel",
         [this] {
             setStones(0);  // the follow is done: the extra button is the free-coins one
             GameOverAndPanel* panel = lose(2);
             return panel->getExtraButton();
         }},
    };
    // Counts the shops that are direct children of the widget container. A count is needed because
    // widget<ShopPanel>() alone could not tell one open shop from two.
    auto shops = [this] {
        int n = 0;
        for (eng::Node* child : scene->getWidgetContainer()->getChildren())
            n += dynamic_cast<ShopPanel*>(child) != nullptr;
        return n;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Button* free = c.open();
        run(1.0f);
        // A shop left over from the previous case would satisfy the checks below without the press
        // having done anything.
        ASSERT_EQ(shops(), 0);
        const int before = coins();
        press(free);
        run(0.3f);
        EXPECT_EQ(coins(), before) << "no sign-in while the offer wall is on";
        ShopPanel* shop = widget<ShopPanel>(scene);
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->getPage(), 1);
        // The shop's value is lower than the -1 and -21 that the panels in this table are created
        // with. The tap on the coin box below tests the effect on a real touch.
        EXPECT_EQ(shop->getTouchPriority(), -99);
        run(1.0f);
        // The top bar's coin box lies under the open shop: the shop takes the touch.
        UILayer* bar = scene->getUILayer();
        // With a hidden bar the next press would prove nothing, since its coin box could not be
        // expected to answer.
        ASSERT_TRUE(bar->isVisible());
        press(dynamic_cast<ui::Button*>(bar->getCoinsIcon()));
        run(0.5f);
        EXPECT_EQ(shops(), 1) << "the top bar opened a second shop";
        // Walks over a copy of the child list, because removeFromParent() changes the real list
        // during the loop. The top bar stays, as the next case presses its coin box again.
        for (eng::Node* child : std::vector<eng::Node*>(scene->getWidgetContainer()->getChildren()))
            if (child != bar) child->removeFromParent();
        frames(1);
    }
}

// Takes each kind of panel through two full rounds of entering and leaving the scene. A claim or
// share that was not given back would show up in the first round after removal, or as a count of 2
// in the second; one that was taken only at creation would be missing in the second.
TEST_F(PanelsTest, APanelTakenOffAndPutBackHoldsOneTouchClaimAndOneModalShare) {
    const struct {
        const char* name;
        std::function<eng::Node*()> make;
    } cases[] = {
        {"start", [] { return GameBeginPanel::create(1, -30); }},
        {"win",
         [] {
             return GameWinPanel::create(Report{1, 10, 0, 0, 1, 0}, -30);
         }},
        {"loss", [] { return GameOverAndPanel::create(-30); }},
        {"pause", [] { return GamePausePanel::create(-30); }},
        {"wechat", [] { return OpenWechatTipPanel::create(-30, false); }},
        {"share", [] { return SharePanel::create(-30); }},
    };
    auto* dispatcher = eng::Director::getInstance()->getTouchDispatcher();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Holds a reference of its own, because removal from the parent drops the parent's one.
        // Without it the panel could be destroyed after the first round and the second would add a
        // dead node.
        eng::RefPtr<eng::Node> panel(c.make());
        ASSERT_NE(panel.get(), nullptr);
        // The dispatcher is asked about the delegate side of the panel, which is a different base
        // class from Node, so the pointer has to be cast across and not passed as it is.
        auto* delegate = dynamic_cast<eng::TargetedTouchDelegate*>(panel.get());
        ASSERT_NE(delegate, nullptr);
        for (int round = 0; round < 2; ++round) {
            scene->addUIWidget(panel.get(), 40);
            frames(1);
            EXPECT_EQ(scene->m_modalPanelCount, 1);
            EXPECT_TRUE(dispatcher->hasDelegate(delegate));
            // Passing false removes the panel without cleaning it up, as fits a node that goes
            // back on screen in the next round.
            panel->removeFromParentAndCleanup(false);
            frames(1);
            EXPECT_EQ(scene->m_modalPanelCount, 0);
            EXPECT_FALSE(dispatcher->hasDelegate(delegate));
        }
    }
}

TEST_F(PanelsTest, TheStartPanelStartsTheLevelAndSwallowsStrayTouches) {
    auto* panel = GameBeginPanel::create(2, -1);
    // An id with no level behind it gives null and no half-built panel.
    EXPECT_EQ(GameBeginPanel::create(999, -1), nullptr);
    scene->addUIWidget(panel, 40);
    run(1.0f);
    Finger f;
    f.tap({20, 20});  // off every button: nothing happens, and the map gets nothing
    frames(1);
    EXPECT_FALSE(panel->isClosed());
    press(button(panel->getContent(), GameBeginPanel::kStartTag));
    EXPECT_EQ(roster()->getCurrentPassId(), 2);
    EXPECT_EQ(scene->m_currentSceneId, MainScene::kScenePlay);
    // The level is already current right after the press, while the start panel may still be
    // closing. Its removal and the release of its modal share are checked only after this wait.
    run(1.0f);
    EXPECT_EQ(widget<GameBeginPanel>(scene), nullptr);
    EXPECT_EQ(scene->m_modalPanelCount, 0);
}

// The rows follow from two prices, which are 2 for revival and 1 for skipping when no parameters
// are set. label_die_1 goes with stones that cover both, label_die_2 with stones that cover the
// revival but not the skip, and label_die_3 with stones that do not cover the revival. For
// example, 2 stones against prices 1 and 3 give label_die_2, while 1 stone against 2 and 1 gives
// label_die_3.
TEST_F(PanelsTest, TheLossHintAndExtraButtonFollowWhatTheStonesCover) {
    struct Case {
        std::string params;
        int stones;
        bool followed, offerWall;
        const char* hint;
        int extraTag;  // 0: none
    } cases[] = {
        {"", 5, false, false, "label_die_1", 0},
        {"", 2, false, false, "label_die_1", 0},  // exactly the revival price
        {"", 1, false, false, "label_die_3", GameOverAndPanel::kWechatTag},
        {"", 0, true, false, "label_die_3", 0},
        {"", 0, true, true, "label_die_3", GameOverAndPanel::kFreeCoinTag},
        {"reliveStones=1\nskipStones=3\n", 2, false, true, "label_die_2", GameOverAndPanel::kFreeCoinTag},
        {"reliveStones=1\nskipStones=3\n", 2, false, false, "label_die_2", 0},
    };
    // Review mode suppresses the extra button, so it has to be off or the rows that expect one
    // would fail.
    GameConfig::shareConfig()->setIsInReview(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.params << " stones " << c.stones);
        setRemoteParams(c.params);
        setStones(c.stones);
        Singleton<UserDefultUtil>::getInstance()->setBoolForKey("isFollowWechat", c.followed);
        GameConfig::shareConfig()->setIsOpenADWall(c.offerWall);
        EXPECT_STREQ(GameOverAndPanel::hintKey(c.stones), c.hint);
        // The panel never enters the scene here, so the extra button must already be settled by
        // create(). That is why prices, stones and both flags are set above it.
        auto* panel = GameOverAndPanel::create(-21);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getExtraButton() ? panel->getExtraButton()->getTag() : 0, c.extraTag);
    }
    // In review mode there is never an extra button.
    GameConfig::shareConfig()->setIsInReview(true);
    setRemoteParams("");
    setStones(0);
    // The last row left the follow undone and the offer wall off. Together with 0 stones that
    // would bring up the WeChat button outside review mode, so the null here comes from review
    // mode alone.
    EXPECT_EQ(GameOverAndPanel::create(-21)->getExtraButton(), nullptr);
}

namespace {

// The texts of the shadow labels under a node, in tree order, joined by spaces.
std::string captionOf(eng::Node* node) {
    // Takes the node's own text first and then each child's in turn, depth first. Empty texts add
    // no space, so labels "Revive" and "2" under one button read "Revive 2".
    std::string out;
    if (auto* l = dynamic_cast<ui::ShadowLabel*>(node)) out = l->getString();
    for (eng::Node* c : node->getChildren()) {
        std::string more = captionOf(c);
        if (!more.empty()) out += (out.empty() ? "" : " ") + more;
    }
    return out;
}

// A node's content rectangle in window coordinates (no node here is turned).
eng::Rect worldRect(const eng::Node* n) {
    // Two opposite corners are enough while nothing is turned. The minimum and the absolute
    // difference keep the rectangle valid if a negative scale swaps the corners.
    const eng::Vec2 a = n->convertToWorldSpace(eng::Vec2(0, 0));
    const eng::Vec2 b =
        n->convertToWorldSpace(eng::Vec2(n->getContentSize().width, n->getContentSize().height));
    return eng::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// The comparisons are strict, so rectangles that only share an edge do not meet: 0 to 10 and 10 to
// 20 on one axis count as apart.
bool meet(const eng::Rect& a, const eng::Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

}  // namespace

TEST_F(PanelsTest, TheLossButtonsShowTheirPricesAndTheFingerLeavesTheReviveTextReadable) {
    struct Case {
        std::string params;
        const char* relive;
        const char* skip;
    } cases[] = {
        {"", "Revive 2", "Skip 1"},
        {"reliveStones=5\nskipStones=3\n", "Revive 5", "Skip 3"},
    };
    setStones(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        setRemoteParams(c.params);
        auto* panel = GameOverAndPanel::create(-21);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(captionOf(button(panel->getContent(), GameOverAndPanel::kReliveTag)), c.relive);
        EXPECT_EQ(captionOf(button(panel->getContent(), GameOverAndPanel::kSkipTag)), c.skip);
    }
    setRemoteParams("");
    // Makes the guide finger due again, whatever the panels built in the loop did to this flag.
    // The overlap check below needs the finger on screen.
    Singleton<UserDefultUtil>::getInstance()->setBoolForKey("relive_guide", false);
    GameOverAndPanel* panel = lose(2);
    ui::Button* relive = button(panel->getContent(), GameOverAndPanel::kReliveTag);
    ui::Button* skip = button(panel->getContent(), GameOverAndPanel::kSkipTag);
    ASSERT_NE(panel->getFinger(), nullptr);
    ui::ShadowLabel* word = findIn<ui::ShadowLabel>(relive);
    ASSERT_NE(word, nullptr);
    EXPECT_FALSE(meet(worldRect(word), worldRect(panel->getFinger())))
        << "the guide finger hides the word Revive";
    // World y grows upwards, so the gap runs from the top of skip to the bottom of revive. If skip
    // ends at 300, revive must start above 320.
    const eng::Rect r = worldRect(relive), k = worldRect(skip);
    EXPECT_GT(r.getMinY() - k.getMaxY(), 20.0f) << "skip is jammed under revive";
}

TEST_F(PanelsTest, ReliveChargesItsPriceAfterThePanelHasClosed) {
    setStones(5);
    GameOverAndPanel* panel = lose(2);
    ASSERT_NE(panel->getFinger(), nullptr) << "the first loss points at the revival";
    press(button(panel->getContent(), GameOverAndPanel::kReliveTag));
    // The finger goes at once with the press, while the charge waits for the panel to close.
    EXPECT_EQ(panel->getFinger(), nullptr);
    EXPECT_EQ(stones(), 5) << "nothing is taken before the panel has gone";
    run(0.5f);
    // The default price of 2 is taken from the 5 stones, and only once.
    EXPECT_EQ(stones(), 3);
    EXPECT_EQ(widget<GameOverAndPanel>(scene), nullptr);
    EXPECT_TRUE(analyticsHas("relive"));
    restartGame();
    EXPECT_EQ(stones(), 3);

    // The guide finger shows on one loss only.
    GameOverAndPanel* second = lose(2);
    // restartGame() lies between the two losses, so the mark that the finger has been shown must
    // be kept in the saved data.
    EXPECT_EQ(second->getFinger(), nullptr);
}

TEST_F(PanelsTest, ReliveWithTooFewStonesDoesNothing) {
    // One stone short of the default price of 2, the closest balance that must be refused.
    setStones(1);
    GameOverAndPanel* panel = lose(2);
    press(button(panel->getContent(), GameOverAndPanel::kReliveTag));
    run(0.5f);
    EXPECT_EQ(stones(), 1);
    // A refused revival leaves the panel open so that the player can still choose something else.
    // The next check also makes sure it is the same panel and not a new one.
    EXPECT_FALSE(panel->isClosed());
    EXPECT_EQ(widget<GameOverAndPanel>(scene), panel);
}

TEST_F(PanelsTest, SkipPaysAndStartsTheNextLevel) {
    progress(3, 2);
    setStones(4);
    GameOverAndPanel* panel = lose(3);
    press(button(panel->getContent(), GameOverAndPanel::kSkipTag));
    // Skipping charges within the press itself, unlike revival, which waits for the panel to go.
    // The default price of 1 leaves 3 of 4 stones.
    EXPECT_EQ(stones(), 3);
    EXPECT_TRUE(pass(3)->isPassed());
    EXPECT_TRUE(pass(4)->isOpen());
    EXPECT_EQ(roster()->getCurrentPassId(), 4);
    EXPECT_EQ(scene->m_currentSceneId, MainScene::kScenePlay);
    EXPECT_TRUE(analyticsHas("skip_pass"));
    restartGame();
    EXPECT_EQ(stones(), 3);
    EXPECT_TRUE(pass(3)->isPassed());
}

// Level 15 counts as passed and the map appears in both rounds. What differs is the charge: with
// the next theme closed the 4 stones stay, and with it open one is taken and level 16 opens.
TEST_F(PanelsTest, SkippingTheLastLevelOfAThemeChargesOnlyWhenTheNextThemeIsOpen) {
    for (bool themeOpen : {false, true}) {
        SCOPED_TRACE(themeOpen ? "desert open" : "desert closed");
        // The first round marks level 15 as passed, so the second has to start from a new profile.
        freshProfile();
        progress(15, 14);
        if (themeOpen) Singleton<GameThemeManager>::getInstance()->unlockTheme(2);
        setStones(4);
        GameOverAndPanel* panel = lose(15);
        press(button(panel->getContent(), GameOverAndPanel::kSkipTag));
        EXPECT_TRUE(pass(15)->isPassed());
        EXPECT_EQ(scene->m_currentSceneId, MainScene::kSceneMap);
        EXPECT_EQ(stones(), themeOpen ? 3 : 4);
        EXPECT_EQ(pass(16)->isOpen(), themeOpen);
        run(1.0f);
    }
}

TEST_F(PanelsTest, SkipWithTooFewStonesDoesNothing) {
    setStones(0);
    GameOverAndPanel* panel = lose(2);
    press(button(panel->getContent(), GameOverAndPanel::kSkipTag));
    EXPECT_FALSE(pass(2)->isPassed());
    EXPECT_FALSE(panel->isClosed());
    EXPECT_EQ(roster()->getCurrentPassId(), 2);
}

TEST_F(PanelsTest, SkippingTheLastLevelOfTheGameWinsItAndShowsTheMap) {
    progress(60, 59);
    // Opens the other themes, so that a closed theme cannot be the reason for landing on the map.
    for (int t = 2; t <= 4; ++t) Singleton<GameThemeManager>::getInstance()->unlockTheme(t);
    setStones(3);
    GameOverAndPanel* panel = lose(60);
    press(button(panel->getContent(), GameOverAndPanel::kSkipTag));
    EXPECT_TRUE(pass(60)->isPassed());
    // The skip is charged here even though no level follows, in contrast to the end of a theme
    // whose successor is closed.
    EXPECT_EQ(stones(), 2);
    EXPECT_EQ(scene->m_currentSceneId, MainScene::kSceneMap);
    // The skip must notice that level 60 is the last one and not go looking for the next, which
    // would leave this line in the log.
    EXPECT_EQ(countLog("have no new pass!"), 0);
}

TEST_F(PanelsTest, TheLossPanelsCloseButtonReplays) {
    GameOverAndPanel* panel = lose(2);
    press(button(panel->getContent(), GameOverAndPanel::kCloseTag));
    EXPECT_EQ(roster()->getRetryCount(), 1);
    EXPECT_TRUE(panel->isClosed());
}

TEST_F(PanelsTest, TheWinScoreClearsTheStarsAndTheRecordCupLandsInsideTheSummary) {
    play(2);
    Report r;
    r.isWin = 1;
    r.score = 123456;  // all six digits: the widest score
    r.stars = 3;
    // The report is credited to the level before the panel is made, so its score is already the
    // level's best and the panel shows the record cup.
    pass(2)->onPassWin(r);
    auto* panel = GameWinPanel::create(r, -21);
    scene->addUIWidget(panel, 40);
    run(3.0f);  // the stars and the cup have landed
    const eng::Rect score = worldRect(panel->getScoreCounter());
    // The three landed stars carry the tags kFlyingStarTag + 1 to + 3. Comparing window rectangles
    // makes it irrelevant which parent each part hangs from.
    for (int k = 1; k <= 3; ++k) {
        eng::Node* star = panel->getContent()->getChildByTag(GameWinPanel::kFlyingStarTag + k);
        ASSERT_NE(star, nullptr);
        EXPECT_FALSE(meet(score, worldRect(star))) << "the score runs into star " << k;
    }
    eng::Node* cup = panel->getSummary()->getChildByTag(GameWinPanel::kCupTag);
    ASSERT_NE(cup, nullptr);
    const eng::Rect c = worldRect(cup), box = worldRect(panel->getSummary());
    EXPECT_TRUE(c.getMinX() >= box.getMinX() && c.getMaxX() <= box.getMaxX() &&
                c.getMinY() >= box.getMinY() && c.getMaxY() <= box.getMaxY())
        << "New Best sticks out of its box";
}

TEST_F(PanelsTest, AThreeStarRecordEarnsTenCoinsAndTheGainsFlyAfterTheStars) {
    play(2);
    Report r;
    r.isWin = 1;
    r.score = 321;
    r.coins = 4;
    r.stars = 3;
    pass(2)->onPassWin(r);
    // Read after onPassWin(), so anything that call does to the purse stays out of the difference.
    // The check below sees the record's 10 coins alone, without the 4 in the report.
    const int before = coins();
    auto* panel = GameWinPanel::create(r, -21);
    scene->addUIWidget(panel, 40);
    // No frame has run since the panel was added, so the reward is paid when the panel is made or
    // added and does not depend on its animation.
    EXPECT_EQ(coins(), before + 10);
    EXPECT_TRUE(analyticsHas("three_star_break_record_pass"));
    // Counts direct children of the scene, because the flying tips are attached there and not to
    // the panel.
    auto flyingTips = [this] {
        int n = 0;
        for (eng::Node* child : scene->getChildren()) n += dynamic_cast<TipNode*>(child) != nullptr;
        return n;
    };
    // This wait and the 8 frames after it bracket the moment the first tip appears. A change to
    // the length of the star animation means moving both.
    run(1.7f);
    EXPECT_EQ(flyingTips(), 0) << "nothing flies before the third star lands";
    frames(8);  // t = 1.8 s
    EXPECT_EQ(flyingTips(), 1) << "the coins collected";
    EXPECT_NE(panel->getSummary()->getChildByTag(GameWinPanel::kCupTag), nullptr);
}

TEST_F(PanelsTest, TheRecordsTenCoinsKeepAFullPurseFull) {
    play(2);
    Report r;
    r.isWin = 1;
    r.score = 321;
    r.stars = 3;
    pass(2)->onPassWin(r);
    // Only 3 below the largest int, so a plain addition of 10 would overflow. The sum has to stop
    // at INT_MAX.
    Singleton<GamePlayer>::getInstance()->setCoins(INT_MAX - 3, true);
    auto* panel = GameWinPanel::create(r, -21);
    scene->addUIWidget(panel, 40);
    EXPECT_EQ(coins(), INT_MAX);
}

TEST_F(PanelsTest, AWinWithoutStarsShowsTheGainsAtOnceAndNoCup) {
    play(2);
    // Sets the level's best score to 500, so the report below with a score of 0 cannot be a
    // record.
    pass(2)->onPassWin(Report{1, 500, 0, 0, 0, 0});
    Report r{1, 0, 3, 1, 0, 0};  // a lower score than the best: no record
    auto* panel = GameWinPanel::create(r, -21);
    scene->addUIWidget(panel, 40);
    frames(1);
    EXPECT_EQ(panel->getSummary()->getChildByTag(GameWinPanel::kCupTag), nullptr);
    EXPECT_EQ(panel->getContent()->getChildByTag(GameWinPanel::kFlyingStarTag + 1), nullptr);
    // A score of 0 shows one digit: the counter is shifted by three full cells.
    const float cell = panel->getScoreCounter()->getContentSize().width / 6;
    EXPECT_FLOAT_EQ(panel->getScoreCounter()->getPositionX(),
                    panel->getContent()->getContentSize().width / 2 - 3 * cell);
}

// Within a theme the button starts the next level. At level 15, the last of its theme, it returns
// to the map and keeps 15 current, unless level 16 has been passed before, in which case it goes
// straight on to 16.
TEST_F(PanelsTest, TheWinPanelsNextButtonStopsAtTheEndOfATheme) {
    struct Case {
        int current;
        bool nextPassed;
        int expectScene, expectCurrent;
    } cases[] = {
        {2, false, MainScene::kScenePlay, 3},
        {15, false, MainScene::kSceneMap, 15},
        {15, true, MainScene::kScenePlay, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        freshProfile();
        // The second number sets how far the levels count as passed. For level 15 it is 16 in the
        // row where the next level is already passed and 14 in the other.
        progress(c.current + 1, c.nextPassed ? c.current + 1 : c.current - 1);
        play(c.current);
        auto* panel = GameWinPanel::create(Report{1, 10, 0, 0, 1, 0}, -21);
        scene->addUIWidget(panel, 40);
        run(1.0f);
        panel->onNextPassBtnClicked();
        frames(1);
        EXPECT_EQ(scene->m_currentSceneId, c.expectScene);
        EXPECT_EQ(roster()->getCurrentPassId(), c.expectCurrent);
        run(1.0f);
    }
}

TEST_F(PanelsTest, ThePauseOverlayResumesOnAnyTouchAndSlidesOut) {
    PassView* view = play(2);
    view->pauseGame();
    auto* pause = widget<GamePausePanel>(scene);
    ASSERT_NE(pause, nullptr);
    run(1.0f);
    EXPECT_EQ(scene->m_modalPanelCount, 1);
    Finger f;
    f.tap({30, 30});  // the dim area
    // Together with the 0.1 s below this pins the end of the slide between 0.65 s and 0.75 s after
    // the touch.
    run(0.65f);
    EXPECT_NE(widget<GamePausePanel>(scene), nullptr) << "still sliding out";
    run(0.1f);
    EXPECT_EQ(widget<GamePausePanel>(scene), nullptr);
    EXPECT_EQ(scene->m_modalPanelCount, 0);
}

// The four buttons stand in one row across the middle, resume first, each named under itself.
TEST_F(PanelsTest, ThePauseButtonsStandInOneRowEachNamed) {
    PassView* view = play(2);
    view->pauseGame();
    auto* pause = widget<GamePausePanel>(scene);
    run(1.0f);
    const eng::Size win = pause->getContentSize();
    const struct {
        int tag;
        const char* key;
    } row[] = {{GamePausePanel::kResumeTag, "pause_resume"},
               {GamePausePanel::kHomeTag, "pause_map"},
               {GamePausePanel::kReplayTag, "pause_replay"},
               {GamePausePanel::kSoundTag, "pause_sound"}};
    // Holds the right edge of the previous button. Starting at -1 lets the first button begin at
    // 0, and after a button that ends at 120 the next must begin beyond 120.
    float left = -1;
    for (const auto& r : row) {
        SCOPED_TRACE(r.key);
        ui::Button* b = button(pause, r.tag);
        ASSERT_NE(b, nullptr);
        EXPECT_FLOAT_EQ(b->getPositionY(), win.height / 2);
        const eng::Rect box = b->boundingBox();
        EXPECT_GT(box.getMinX(), left) << "left to right, apart";
        EXPECT_GE(box.getMinX(), 0);
        EXPECT_LE(box.getMaxX(), win.width);
        left = box.getMaxX();
        ui::ShadowLabel* name = nullptr;
        for (eng::Node* c : b->getChildren())
            if (auto* l = dynamic_cast<ui::ShadowLabel*>(c)) name = l;
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), getTextByKey(r.key));
        // Guards the comparison above: two empty strings would be equal as well, and a button
        // without a name would pass.
        EXPECT_FALSE(name->getString().empty());
        // The position is in the button's own coordinates, where 0 is its lower edge.
        EXPECT_LE(name->getPositionY(), 0) << "under its button";
    }
}

TEST_F(PanelsTest, TheSoundSwitchTwiceBringsBackTheFirstImages) {
    PassView* view = play(2);
    view->pauseGame();
    auto* pause = widget<GamePausePanel>(scene);
    run(1.0f);
    auto* sound = button(pause, GamePausePanel::kSoundTag);
    // Fetches the normal node anew on each call, since a press may give the button another one.
    // Textures are compared by pointer, so the second press must bring back the very same texture.
    auto picture = [sound] { return dynamic_cast<eng::Sprite*>(sound->getNormalNode())->getTexture(); };
    // The starting state is read and not assumed. Two presses also leave the sound as the test
    // found it.
    const bool on = MusicEffectUtil::getIsSoundOn();
    eng::Texture2D* first = picture();
    press(sound);
    EXPECT_NE(MusicEffectUtil::getIsSoundOn(), on);
    EXPECT_NE(picture(), first);
    press(sound);
    EXPECT_EQ(MusicEffectUtil::getIsSoundOn(), on);
    EXPECT_EQ(picture(), first);
}

TEST_F(PanelsTest, HomeGivesTheLevelUpAndShowsTheMap) {
    PassView* view = play(2);
    view->pauseGame();
    run(1.0f);
    press(button(widget<GamePausePanel>(scene), GamePausePanel::kHomeTag));
    EXPECT_EQ(scene->m_currentSceneId, MainScene::kSceneMap);
    // Checked straight after the press, with no time for a slide: going home takes the pause panel
    // away together with the level.
    EXPECT_EQ(widget<GamePausePanel>(scene), nullptr);
    // The level must let go of its view when it is given up, or it would still point at a view
    // that has left the screen.
    EXPECT_EQ(pass(2)->getCurrentView(), nullptr);
    EXPECT_TRUE(analyticsHas("pause_back"));
}

TEST_F(PanelsTest, BackWhileTheRetryTipShowsLeavesItWithTheMap) {
    progress(5, 4);
    scene->changeScene(MainScene::kSceneTitle, StartLayer::create());
    frames(1);
    // Enters the map through the title's own start button, because the tip belongs to that way in.
    // showing the map directly would not test it.
    press(findIn<StartLayer>(scene)->getButton(StartLayer::kStartTag));
    ASSERT_EQ(scene->m_currentSceneId, MainScene::kSceneMap);
    run(0.6f);
    ASSERT_NE(widget<RetryTipPanel>(scene), nullptr) << "the map from the title beyond level 4 shows the tip";
    eng::Director::getInstance()->getKeypadDispatcher()->dispatchBack();
    frames(1);
    ASSERT_EQ(scene->m_currentSceneId, MainScene::kSceneTitle);
    EXPECT_EQ(widget<RetryTipPanel>(scene), nullptr) << "the tip covers the title";
    // Looks again a second later to catch a tip that a delayed action would bring up over the
    // title.
    run(1.0f);
    EXPECT_EQ(widget<RetryTipPanel>(scene), nullptr);
}

TEST_F(PanelsTest, TheRetryTipGoesOnceHoweverOftenItIsTouchedOutside) {
    auto* tip = RetryTipPanel::create(-80);
    scene->addUIWidget(tip, 40);
    run(0.6f);
    Finger f;
    // 200 to the left of the card's centre is still on the card, so this touch must not close it.
    f.tap(worldCentre(tip->getCard()) + eng::Vec2(-200, 0));  // on the card, off its button
    frames(1);
    EXPECT_FALSE(tip->isClosing());
    f.tap({320, 100});
    frames(2);
    // The second touch comes two frames after the first, while the tip is already on its way out.
    // It must neither start another closing nor keep the tip on screen.
    f.tap({320, 100});
    run(0.3f);
    EXPECT_EQ(widget<RetryTipPanel>(scene), nullptr);
}

TEST_F(PanelsTest, TheTutorialCardBlocksTouchesWhileItSlidesIn) {
    PassView* view = play(1);
    auto* guide = findIn<NoviceGuidePanel>(view);
    ASSERT_NE(guide, nullptr);
    auto* dispatcher = eng::Director::getInstance()->getTouchDispatcher();
    // Holds after the single frame that play() runs, so the claim is there from the start of the
    // slide and no touch can slip through to the level.
    EXPECT_TRUE(dispatcher->hasDelegate(static_cast<eng::TargetedTouchDelegate*>(guide)));
    run(0.55f);
    // Once the card has arrived the claim must be gone, or the player could not touch the level
    // the tutorial is about.
    EXPECT_FALSE(dispatcher->hasDelegate(static_cast<eng::TargetedTouchDelegate*>(guide)));
    EXPECT_NEAR(guide->getCard()->getPositionX(), guide->getContentSize().width / 2, 0.5f);
    guide->onClose();
    run(0.3f);
    EXPECT_EQ(findIn<NoviceGuidePanel>(view), nullptr);
}
