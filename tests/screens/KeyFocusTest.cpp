// The key focus on the game's own screens, installed as the game installs it: the button each
// screen and panel starts on, the arrows' way around the win and pause panels, no focus while the
// arrows steer the hero, and the map scrolling to the level icon the focus comes to. The pause and
// win panels are also saved as pictures with the ring (build/screenshots/keys/).
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ScreensTestSupport.h"
#include "app/KeyShortcuts.h"
#include "app/MainScene.h"
#include "app/StartLayer.h"
#include "engine/input/Keys.h"
#include "engine/platform/Host.h"
#include "model/GamePassManager.h"
#include "model/GameThemeManager.h"
#include "model/Singleton.h"
#include "play/PassView.h"
#include "screens/ExchangePageNode.h"
#include "screens/GameBeginPanel.h"
#include "screens/GameOverAndPanel.h"
#include "screens/GamePausePanel.h"
#include "screens/GameWinPanel.h"
#include "screens/HelpPanel.h"
#include "screens/OpenWechatTipPanel.h"
#include "screens/PassIconView.h"
#include "screens/PassManageView.h"
#include "screens/RetryTipPanel.h"
#include "screens/SetPages.h"
#include "screens/SetPanel.h"
#include "screens/SharePanel.h"
#include "screens/ShopPanel.h"
#include "screens/UILayer.h"
#include "support/PngPixels.h"
#include "ui/Button.h"
#include "ui/Dialog.h"
#include "ui/FocusRing.h"

using screentest::ScreenTest;
using screentest::widget;

namespace {

GamePassManager* roster() {
    return Singleton<GamePassManager>::getInstance();
}

// Two opposite corners are converted separately and then put in order with min and abs, so the
// size stays non-negative even when a parent flips the node. For a node turned at an angle this is
// only the box between those two corners.
eng::Rect windowBox(const eng::Node* n) {
    const eng::Size s = n->getContentSize();
    const eng::Vec2 a = n->convertToWorldSpace(eng::Vec2(0, 0)),
                    b = n->convertToWorldSpace(eng::Vec2(s.width, s.height));
    return eng::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// Dialogs are direct children of the running scene, not of the widget container that holds the
// panels, so a search of the container would miss them. Gives the first one, or null when no
// dialog is up.
Dialog* dialogOnStage() {
    for (eng::Node* n : eng::Director::getInstance()->getRunningScene()->getChildren())
        if (auto* d = dynamic_cast<Dialog*>(n)) return d;
    return nullptr;
}

// The ring's light colour (the level's own art has none of it: see the no-ring check).
bool ringYellow(const eng::Color3B& c) {
    // An exact match on all three channels: a pixel of the ring that is blended with its
    // background does not count.
    return c.r == 255 && c.g == 230 && c.b == 60;
}

}  // namespace

// The tests send key presses to the director's keyboard dispatcher, let frames run, and then read
// the focus from the one shared FocusRing, or look for the ring's colour in a saved picture. The
// helpers put up a screen or a panel and run a frame where the change needs one to show.
class KeyFocusTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        installKeyShortcuts();
        hideTitle();
    }
    // Goes in where the dispatcher takes its keys, so the installed shortcuts and the ring are
    // tested along with the screens. A press sent from here stays down until the matching call
    // with false.
    static bool key(int k, bool down) {
        return eng::Director::getInstance()->getKeyboardDispatcher()->dispatch(k, down);
    }
    // Press and release fall in the same frame, which suits buttons and focus steps but not
    // steering: a test that needs a key held uses key() itself. The frame afterwards lets the
    // result be read at once.
    void tapKey(int k) {
        key(k, true);
        key(k, false);
        frames(1);
    }
    static eng::Node* focused() { return ui::FocusRing::instance().focused(); }
    PassManageView* showMap(bool focusLatest) {
        PassManageView* map = PassManageView::create(focusLatest);
        scene->changeScene(MainScene::kSceneMap, map);
        frames(1);
        return map;
    }
    // Nothing here asks for the play screen: it follows from challenging the level, and is the
    // current view one frame later. The result is null if another view is up by then.
    PassView* play(int id) {
        roster()->challengePass(id);
        frames(1);
        return dynamic_cast<PassView*>(scene->m_currentView);
    }
    // Hands the panel back as a plain node so that creating and adding fit in one expression.
    // Callers cast it to the type they have just created.
    eng::Node* addPanel(eng::Node* panel) {
        scene->addUIWidget(panel, 40);
        return panel;
    }
    // Every panel and dialog taken off, the screen beneath left as it is.
    void closePanels() {
        // The nodes are gathered first and removed afterwards, because removing a child inside the
        // loop would change the very list being walked. The top bar lives in the same container
        // and is spared by its tag.
        std::vector<eng::Node*> gone;
        for (eng::Node* n : scene->getWidgetContainer()->getChildren())
            if (n->getTag() != UILayer::kTag) gone.push_back(n);
        // The dialog hangs on the scene itself, so the loop above cannot have found it.
        if (Dialog* d = dialogOnStage()) gone.push_back(d);
        for (eng::Node* n : gone) n->removeFromParent();
        frames(1);
    }
    // The frame as a picture under build/screenshots/keys/.
    std::string shoot(const std::string& name) {
        // One more frame is drawn so that the picture shows the state the test has just brought
        // about.
        frames(1);
        const std::string dir = std::string(GD_BINARY_DIR) + "/screenshots/keys";
        std::filesystem::create_directories(dir);
        const std::string path = dir + "/" + name + ".png";
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value. Callers therefore check that the picture loaded before they read
        // pixels.
        EXPECT_TRUE(screentest::host().saveScreenshot(path));
        return path;
    }
    // Whether the ring is drawn round n: its light line 2 to 6 points outside each side's middle.
    static bool ringAround(const PngPixels& png, const eng::Node* n) {
        // Probes one pixel 4 points outside the middle of each side. A button from x 100 to 200
        // and y 300 to 340 is probed at (96, 320), (204, 320), (150, 296) and (150, 344). Window
        // points serve directly as picture coordinates, so the button must stand more than 4
        // points inside the window.
        const eng::Rect b = windowBox(n);
        const int midX = static_cast<int>(b.getMidX()), midY = static_cast<int>(b.getMidY());
        const int left = static_cast<int>(b.getMinX()) - 4, right = static_cast<int>(b.getMaxX()) + 4;
        const int bottom = static_cast<int>(b.getMinY()) - 4, top = static_cast<int>(b.getMaxY()) + 4;
        return ringYellow(png.at(left, midY)) && ringYellow(png.at(right, midY)) &&
               ringYellow(png.at(midX, bottom)) && ringYellow(png.at(midX, top));
    }
    // Counts over the whole picture, so zero means there is no ring anywhere, not just none round
    // one button.
    static int ringPixels(const PngPixels& png) {
        int n = 0;
        for (int y = 0; y < png.s->h; ++y)
            for (int x = 0; x < png.s->w; ++x) n += ringYellow(png.at(x, y));
        return n;
    }
};

// Each screen and panel starts the focus on the button a player there most likely presses next.
TEST_F(KeyFocusTest, EachScreenAndPanelStartsOnTheButtonAPlayerWants) {
    using Open = std::function<eng::Node*()>;
    // Passes a missing parent on as null, which the loop below reports under the name of the case
    // instead of crashing here.
    auto button = [](eng::Node* parent, int tag) { return parent ? parent->getChildByTag(tag) : nullptr; };
    // The loss panel of level 2 with that many stones, and its button with that tag.
    auto lossPanel = [&](int stones, int tag) {
        // The stones are set before the panel is created, because the starting button depends on
        // them: 5 stones lead to Revive, 1 or 0 to the close button.
        progress(3, 2);
        setStones(stones);
        play(2);
        return button(static_cast<GameOverAndPanel*>(addPanel(GameOverAndPanel::create(-21)))->getContent(),
                      tag);
    };
    // Each case is a function, not a ready node, so its screen is built only when the loop reaches
    // it, after the profile is fresh and the previous case's panels are gone.
    const struct Case {
        const char* name;
        Open open;  // builds the screen, returns the button expected to have the focus
    } cases[] = {
        {"title: Start",
         [&] {
             auto* title = StartLayer::create();
             scene->changeScene(MainScene::kSceneTitle, title);
             return title->getButton(StartLayer::kStartTag);
         }},
        {"map: the newest open level",
         [&] {
             // Progress is set before the map is built. The icons are counted from 0, so the
             // newest open level, 3, is at index 2.
             progress(3, 2);
             return showMap(true)->getIcons().at(2);
         }},
        {"map on a fresh profile: level 1", [&] { return showMap(false)->getIcons().at(0); }},
        {"start panel of a new level: Start",
         [&] {
             progress(3, 2);
             showMap(true);
             addPanel(GameBeginPanel::create(3, -1));
             return button(widget<GameBeginPanel>(scene)->getContent(), GameBeginPanel::kStartTag);
         }},
        {"start panel of a won level: Start",
         [&] {
             progress(3, 2);
             showMap(true);
             addPanel(GameBeginPanel::create(2, -1));
             return button(widget<GameBeginPanel>(scene)->getContent(), GameBeginPanel::kStartTag);
         }},
        {"pause panel: Resume",
         [&] {
             progress(3, 2);
             play(2);
             // The panel is opened by the key rather than by pauseGame(), so this case also covers
             // the pause shortcut.
             key(eng::keys::kPause, true);  // a pad's Start
             key(eng::keys::kPause, false);
             frames(1);
             return button(widget<GamePausePanel>(scene), GamePausePanel::kResumeTag);
         }},
        {"win panel: Next",
         [&] {
             progress(3, 2);
             play(2);
             auto* win =
                 static_cast<GameWinPanel*>(addPanel(GameWinPanel::create(Report{1, 10, 0, 0, 1, 0}, -21)));
             return button(win->getButtonRow(), GameWinPanel::kNextTag);
         }},
        {"loss panel with stones for the revival: Revive",
         [&] { return lossPanel(5, GameOverAndPanel::kReliveTag); }},
        {"loss panel with stones for the skip only: the close button, which replays",
         [&] { return lossPanel(1, GameOverAndPanel::kCloseTag); }},
        {"loss panel without stones: the close button",
         [&] { return lossPanel(0, GameOverAndPanel::kCloseTag); }},
        {"the skill question of a level: its Open button",
         [&]() -> eng::Node* {
             progress(3, 2);
             setStones(8);
             PassView* view = play(2);
             view->onSkillBtnClicked(3);  // the hide skill, not owned
             Dialog* d = dialogOnStage();
             return d ? d->getFirstButton() : nullptr;
         }},
        {"the early theme question of the map: OK",
         [&]() -> eng::Node* {
             // Level 15 must be open and won before the map offers theme 2 early, and 12 stones
             // cover its price of 10.
             progress(15, 15);
             setStones(12);
             PassManageView* map = showMap(true);
             auto* unlock = dynamic_cast<ui::Button*>(map->getCloud(2)->getChildByTag(-305));
             if (!unlock) return nullptr;
             // The handler is called directly, with no tap, since only the dialog's starting focus
             // matters here.
             map->onUnlockBtnClicked(unlock);
             Dialog* d = dialogOnStage();
             return d ? d->getFirstButton() : nullptr;
         }},
        {"settings: the music switch",
         [&] {
             showMap(true);
             return static_cast<SetPanel*>(addPanel(SetPanel::create(-1)))->getOptionPage()->getMusicButton();
         }},
        {"help: the tab of the page not shown yet",
         [&] {
             showMap(true);
             return static_cast<HelpPanel*>(addPanel(HelpPanel::create(-1)))->getTab(1);
         }},
        {"shop: Exchange",
         [&] {
             showMap(true);
             auto* shop = static_cast<ShopPanel*>(addPanel(ShopPanel::create(ShopPanel::kOpenPriority, 2)));
             return shop->getExchangePage()->getExchangeButton();
         }},
        {"share card: the top platform",
         [&] {
             progress(3, 2);
             play(2);
             // The win panel goes in first and the share card over it, so the case also shows that
             // the focus moves to the panel added last.
             addPanel(GameWinPanel::create(Report{1, 10, 0, 0, 1, 0}, -21));
             return static_cast<SharePanel*>(addPanel(SharePanel::create(-22)))->getPlatformButton(0);
         }},
        {"retry tip: OK",
         [&] {
             showMap(true);
             // The OK button is not a direct child of the tip: it sits in the tip's last child.
             return addPanel(RetryTipPanel::create(-80))
                 ->getChildren()
                 .back()
                 ->getChildByTag(RetryTipPanel::kOkTag);
         }},
        {"WeChat tip: OK",
         [&] {
             showMap(true);
             return static_cast<OpenWechatTipPanel*>(addPanel(OpenWechatTipPanel::create(-1, false)))
                 ->getOkButton();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshProfile();
        eng::Node* expected = c.open();
        // Must be fatal: focused() is null when nothing has the focus, so a null expected button
        // would match a screen that has no focus at all.
        ASSERT_NE(expected, nullptr);
        run(1.5f);  // past every pop-out and slide-in
        EXPECT_EQ(focused(), expected);
        // Also takes off a dialog, which hangs on the scene and not on the screen the next case
        // replaces.
        closePanels();
    }
}

// From the win panel's Next the arrows reach sharing and the other buttons; the pause panel's row
// is walked from Resume and back.
TEST_F(KeyFocusTest, TheArrowsReachEveryButtonOfTheWinAndPausePanels) {
    progress(3, 2);
    play(2);
    auto* win = static_cast<GameWinPanel*>(addPanel(GameWinPanel::create(Report{1, 10, 0, 0, 1, 0}, -21)));
    run(1.5f);
    eng::Node* row = win->getButtonRow();
    eng::Node* next = row->getChildByTag(GameWinPanel::kNextTag);
    eng::Node* retry = row->getChildByTag(GameWinPanel::kRetryTag);
    eng::Node* home = row->getChildByTag(GameWinPanel::kHomeTag);
    eng::Node* share = win->getContent()->getChildByTag(GameWinPanel::kShowOffTag);
    struct Step {
        int key;
        eng::Node* to;
    };
    // The assertions in here leave only the lambda when they fail, and the test itself goes on.
    auto walk = [&](eng::Node* start, const std::vector<Step>& steps) {
        ASSERT_EQ(focused(), start);
        // While the ring is hidden the first arrow only brings it up and leaves the focus in
        // place. Without this press the first step would be swallowed. On the second walk the ring
        // is already up, so a press here would move the focus, hence the condition.
        if (!ui::FocusRing::instance().ringShown()) tapKey(eng::keys::kRight);  // only shows the ring
        ASSERT_EQ(focused(), start);
        for (size_t i = 0; i < steps.size(); ++i) {
            tapKey(steps[i].key);
            EXPECT_EQ(focused(), steps[i].to) << "step " << i;
        }
    };
    // The row runs home, retry, Next from left to right. Up from the share button comes to retry,
    // not back to Next where the walk began.
    walk(next, {{eng::keys::kDown, share},
                {eng::keys::kUp, retry},
                {eng::keys::kLeft, home},
                {eng::keys::kRight, retry},
                {eng::keys::kRight, next}});
    closePanels();

    PassView* view = play(2);
    view->pauseGame();
    run(1.0f);
    auto* pause = widget<GamePausePanel>(scene);
    ASSERT_NE(pause, nullptr);
    eng::Node* resume = pause->getChildByTag(GamePausePanel::kResumeTag);
    eng::Node* map = pause->getChildByTag(GamePausePanel::kHomeTag);
    eng::Node* replay = pause->getChildByTag(GamePausePanel::kReplayTag);
    eng::Node* sound = pause->getChildByTag(GamePausePanel::kSoundTag);
    // The row runs Resume, map, replay, sound. The second Right on sound must leave the focus
    // there: the row does not wrap round to Resume.
    walk(resume, {{eng::keys::kRight, map},
                  {eng::keys::kRight, replay},
                  {eng::keys::kRight, sound},
                  {eng::keys::kRight, sound},
                  {eng::keys::kLeft, replay},
                  {eng::keys::kLeft, map},
                  {eng::keys::kLeft, resume}});
}

// The ring as it is drawn: on Resume and on Next, never during play, and back with the pause panel.
TEST_F(KeyFocusTest, NoRingWhileTheArrowsSteerTheHeroAndItComesBackWithAPanel) {
    progress(3, 2);
    showMap(true);
    run(0.5f);
    // Return acts on its first press, even if the ring has not been shown yet, unlike an arrow.
    tapKey(eng::keys::kReturn);  // the focused level 3 icon opens its start panel
    run(1.0f);
    ASSERT_NE(widget<GameBeginPanel>(scene), nullptr);
    tapKey(eng::keys::kReturn);  // Start
    run(0.5f);
    auto* view = dynamic_cast<PassView*>(scene->m_currentView);
    ASSERT_NE(view, nullptr);
    // Shows that the ring is switched on, so its absence below comes from there being no targets
    // and not from the keys being unused.
    ASSERT_TRUE(ui::FocusRing::instance().ringShown()) << "keys were used";
    EXPECT_EQ(focused(), nullptr);
    EXPECT_TRUE(ui::FocusRing::instance().targets().empty());
    {
        PngPixels png(shoot("level_in_play"));
        ASSERT_NE(png.s, nullptr);
        EXPECT_EQ(ringPixels(png), 0) << "no ring while the hero is steered";
    }
    // The arrows are the hero's.
    key(eng::keys::kRight, true);
    frames(1);
    EXPECT_NE(view->getDirection(), 0);
    EXPECT_EQ(focused(), nullptr);
    key(eng::keys::kRight, false);
    frames(1);

    key(eng::keys::kPause, true);
    key(eng::keys::kPause, false);
    run(1.0f);
    auto* pause = widget<GamePausePanel>(scene);
    ASSERT_NE(pause, nullptr);
    eng::Node* resume = pause->getChildByTag(GamePausePanel::kResumeTag);
    {
        PngPixels png(shoot("pause_panel"));
        ASSERT_NE(png.s, nullptr);
        EXPECT_TRUE(ringAround(png, resume));
        // The counter-check: a probe that said yes to any button would fail here.
        EXPECT_FALSE(ringAround(png, pause->getChildByTag(GamePausePanel::kHomeTag)));
    }
    tapKey(eng::keys::kReturn);  // Resume
    run(1.0f);
    EXPECT_EQ(widget<GamePausePanel>(scene), nullptr);
    EXPECT_FALSE(view->isPaused());
    {
        PngPixels png(shoot("level_resumed"));
        ASSERT_NE(png.s, nullptr);
        EXPECT_EQ(ringPixels(png), 0);
    }

    auto* win = static_cast<GameWinPanel*>(addPanel(GameWinPanel::create(Report{1, 10, 0, 0, 1, 0}, -21)));
    run(1.5f);
    PngPixels png(shoot("win_panel"));
    ASSERT_NE(png.s, nullptr);
    EXPECT_TRUE(ringAround(png, win->getButtonRow()->getChildByTag(GameWinPanel::kNextTag)));
    EXPECT_FALSE(ringAround(png, win->getContent()->getChildByTag(GameWinPanel::kShowOffTag)));
}

// The arrows walk the map's open levels down to level 1 and up to the newest; each icon the focus
// comes to is scrolled fully between the top bar and the bottom buttons, and Enter opens its level.
TEST_F(KeyFocusTest, TheMapScrollsToTheLevelIconTheFocusComesTo) {
    // Level 45 is the last one before theme 4, so themes 2 and 3 have to be opened as well for the
    // levels to match their clouds.
    constexpr int kOpen = 45;
    progress(kOpen, kOpen - 1);
    for (int theme = 2; theme <= 3; ++theme) Singleton<GameThemeManager>::getInstance()->unlockTheme(theme);
    PassManageView* map = showMap(true);
    run(3.0f);  // past the clouds' opening
    const std::vector<PassIconView*>& icons = map->getIcons();
    ASSERT_EQ(focused(), icons.at(kOpen - 1));
    tapKey(eng::keys::kDown);  // shows the ring
    const float bottom = map->getBottomBarTop(), top = map->getTopBarBottom();
    EXPECT_GT(top - bottom, 600) << "the band between the top bar and the bottom buttons";
    // Presses k until the focus stays or leaves the icons; the levels it came to on the way.
    auto walk = [&](int k) {
        std::vector<int> seen;
        // Bounded by the number of open levels, so a focus that circles among the icons cannot
        // hang the test. From 45 down to 1 there are at most 44 downward moves.
        for (int i = 0; i < kOpen; ++i) {
            eng::Node* before = focused();
            tapKey(k);
            // Waits just past the scroll's own time, so the icon is measured where it comes to
            // rest.
            run(PassManageView::kFocusScrollTime + 0.05f);
            auto* icon = dynamic_cast<PassIconView*>(focused());
            // Ends on a press that moves nothing or that leaves the icons. In the second case the
            // focus stays on what it reached, and the next walk starts from there.
            if (!icon || icon == before) break;
            seen.push_back(icon->getPassId());
            const eng::Rect box = windowBox(icon);
            EXPECT_GE(box.getMinY(), bottom) << "level " << icon->getPassId();
            EXPECT_LE(box.getMaxY(), top) << "level " << icon->getPassId();
        }
        return seen;
    };
    const float startY = map->getMapLayer()->getPositionY();
    const std::vector<int> down = walk(eng::keys::kDown);
    ASSERT_FALSE(down.empty());
    EXPECT_EQ(down.back(), 1) << "down the icons, never to the bottom buttons on the way";
    const float atLevelOne = map->getMapLayer()->getPositionY();
    // The layer's y is 0 with level 1 in view and negative further up, so scrolling down to level
    // 1 makes it grow.
    EXPECT_GT(atLevelOne, startY + 3000) << "the map scrolled down to level 1";
    const std::vector<int> up = walk(eng::keys::kUp);
    ASSERT_FALSE(up.empty());
    // Accepts 43, 44 or 45, since the way up may end on any icon of the top row.
    EXPECT_GE(up.back(), kOpen - 2) << "up the icons to the top row, never to the top bar on the way";
    EXPECT_LT(map->getMapLayer()->getPositionY(), atLevelOne - 3000) << "and the map back up";
    // A level reached by scrolling opens by Enter.
    tapKey(eng::keys::kDown);
    run(0.5f);
    auto* icon = dynamic_cast<PassIconView*>(focused());
    ASSERT_NE(icon, nullptr);
    {
        PngPixels png(shoot("map_scrolled"));
        ASSERT_NE(png.s, nullptr);
        EXPECT_TRUE(ringAround(png, icon));
    }
    tapKey(eng::keys::kReturn);
    frames(1);
    auto* panel = widget<GameBeginPanel>(scene);
    ASSERT_NE(panel, nullptr);
    // Compared with the focused icon and not with a fixed number, as the level reached depends on
    // where the walk up ended.
    EXPECT_EQ(panel->getPassId(), icon->getPassId());
}
