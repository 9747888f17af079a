// Every screen and panel of the game at every phone shape in every language, checked from the
// node tree (see LayoutCheck.h). A screen that still fails is listed in known_failures.txt and
// printed; one that fails without being listed, or is listed and passes, fails the test, so the
// list only shrinks. With GD_SCREENS_DIR set, each screen is also written there as a PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "LayoutCheck.h"
#include "LayoutTestSupport.h"
#include "app/MainScene.h"
#include "config/ConfigRows.h"
#include "config/GameConfig.h"
#include "config/LocalizedText.h"
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/GamePlayer.h"
#include "model/GameThemeManager.h"
#include "model/Singleton.h"
#include "platform/PlatformUtil.h"
#include "platform/SocialService.h"
#include "play/PassView.h"
#include "screens/CounterLayer.h"
#include "screens/ExchangePageNode.h"
#include "screens/FreeCoins.h"
#include "screens/GameBeginPanel.h"
#include "screens/GameOverAndPanel.h"
#include "screens/GamePausePanel.h"
#include "screens/GameWinPanel.h"
#include "screens/HelpPanel.h"
#include "screens/OpenWechatTipPanel.h"
#include "screens/PassManageView.h"
#include "screens/RetryTipPanel.h"
#include "screens/SetPanel.h"
#include "screens/SharePanel.h"
#include "screens/ShopPanel.h"
#include "screens/ThemeOpening.h"
#include "screens/UILayer.h"
#include "ui/Button.h"

using layouttest::LayoutTest;
using layouttest::Shape;

namespace {

// One window shape in one language. Each case becomes one googletest test that goes through the
// whole list of screens.
struct Case {
    Shape shape;
    std::string lang;
};

// googletest finds this by argument type and prints "640x960 en" on a failure instead of the raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.shape.name() << " " << c.lang;
}

// googletest allows no '-' in a test name, so zh-Hans at 640 x 960 becomes 640x960_zh_Hans.
std::string caseName(const Case& c) {
    std::string lang = c.lang;
    std::replace(lang.begin(), lang.end(), '-', '_');
    return c.shape.name() + "_" + lang;
}

// Languages are the inner loop, so cases of one shape stand next to each other and, run in that
// order, share the open window.
std::vector<Case> allCases() {
    std::vector<Case> out;
    for (const Shape& s : layouttest::shapes())
        for (const std::string& l : layouttest::languages()) out.push_back({s, l});
    return out;
}

// Adjacent literals are joined here, so GD_SOURCE_DIR has to expand to a quoted string.
const std::string kKnownFile = GD_SOURCE_DIR "/tests/layout/known_failures.txt";

}  // namespace

class ScreenMatrixTest : public LayoutTest, public ::testing::WithParamInterface<Case> {
protected:
    using Setup = std::function<void()>;

    // Progress, themes and flags are set before this is called, so the map is built from them.
    void showMap(bool focusLatest) {
        hideTitle();
        scene->changeScene(MainScene::kSceneMap, PassManageView::create(focusLatest));
        run(0.5f);
    }
    // Null while the current view is of another kind. The test body uses level() in this way to
    // tell whether a level is on stage.
    PassManageView* map() { return dynamic_cast<PassManageView*>(scene->m_currentView); }
    PassView* level() { return dynamic_cast<PassView*>(scene->m_currentView); }
    void play(int id) {
        hideTitle();
        Singleton<GamePassManager>::getInstance()->challengePass(id);
        run(1.0f);
    }
    // The ASSERT on a null node leaves only this helper; the setup that called it goes on, and the
    // test body stops at the fatal failure afterwards. `seconds` is how long the panel has run
    // when the check reads it.
    void panel(eng::Node* node, float seconds, int z = 40) {
        ASSERT_NE(node, nullptr);
        scene->addUIWidget(node, z);
        run(seconds);
    }
    // Out of review with the walkthrough on, so the WeChat and Tips buttons show; the top bar is
    // built anew to take it.
    void showOffers() {
        GameConfig::shareConfig()->setIsInReview(false);
        GameConfig::shareConfig()->setIsOpenRaiders(true);
        eng::Node* widgets = scene->getWidgetContainer();
        if (eng::Node* bar = widgets->getChildByTag(UILayer::kTag)) {
            // The new bar takes the depth and tag of the old one, so it is drawn in the same order
            // and can still be found by tag.
            const int z = bar->getZOrder();
            bar->removeFromParentAndCleanup(true);
            widgets->addChild(UILayer::create(), z, UILayer::kTag);
        }
    }
    // Counts from theme 2, so 1 unlocks nothing and 4 unlocks themes 2, 3 and 4.
    void openThemesUpTo(int theme) {
        for (int t = 2; t <= theme; ++t) Singleton<GameThemeManager>::getInstance()->unlockTheme(t);
    }

    // Each screen from a fresh start: its name and how to bring it up.
    std::vector<std::pair<std::string, Setup>> screens() {
        // Nothing is shown while this list is built. The test body runs each setup after a start()
        // of its own, and the lambdas read `scene` through `this` at that moment, since every
        // start() makes a new one. A name is also the first word of its key in known_failures.txt
        // and part of the PNG's file name, so it must hold no spaces, and renaming a listed screen
        // means changing the list too.
        std::vector<std::pair<std::string, Setup>> s;
        s.emplace_back("title", [this] { run(1.0f); });
        s.emplace_back("map_top", [this] {
            progress(2, 1);
            showMap(true);
            eng::Node* layer = map()->getMapLayer();
            // Scrolls to the upper end by lining up the top of the layer with the top of the view:
            // a layer 5000 high in a view 1136 high goes to y -3864.
            layer->setPositionY(map()->getContentSize().height - layer->getContentSize().height);
            run(0.2f);
        });
        // One level number for each theme, in step with the names below; index t stands for theme
        // t + 1.
        const int firsts[4] = {1, 16, 31, 46};
        const char* const themes[4] = {"sea", "desert", "forest", "snow"};
        for (int t = 0; t < 4; ++t)
            s.emplace_back(std::string("map_") + themes[t], [this, t, firsts] {
                // For desert t is 1: themes up to 2 are unlocked, levels 1 to 17 opened and 1 to
                // 16 won with three stars. t and the array are captured by value because the
                // lambda runs long after this loop has ended.
                openThemesUpTo(t + 1);
                progress(firsts[t] + 1, firsts[t], 3);
                showMap(true);
            });
        s.emplace_back("map_offers", [this] {
            // Comes before the map is created, so both the map and the rebuilt top bar see the
            // changed flags.
            showOffers();
            progress(2, 1);
            showMap(true);
        });
        s.emplace_back("tutorial_offers", [this] {
            showOffers();
            play(1);
            run(0.5f);
        });
        s.emplace_back("map_lock_cloud", [this] {
            // Level 15 is open but not won, and no second theme is unlocked; the next screen
            // differs in having all 15 won, with one star each.
            progress(15, 14, 2);
            showMap(true);
        });
        s.emplace_back("map_early_open_dialog", [this] {
            progress(15, 15, 1);
            showMap(true);
            auto* unlock =
                dynamic_cast<ui::Button*>(layouttest::findByTag(map(), ThemeOpening::forTheme(2)->unlockTag));
            // Leaves only this lambda, but the failure is fatal, so the test body stops before
            // checking a screen that lacks the dialog.
            ASSERT_NE(unlock, nullptr);
            // Calls the handler directly with the button, so no touch has to be aimed at a cloud
            // that may be scrolled elsewhere.
            map()->onUnlockBtnClicked(unlock);
            run(1.0f);
        });
        s.emplace_back("begin_new", [this] {
            // Wins stop at 16, so the panel for level 17 shows a level not yet won; begin_won
            // below opens level 3 after winning it.
            progress(17, 16, 2);
            openThemesUpTo(2);
            showMap(true);
            panel(GameBeginPanel::create(17, -1), 1.0f);
        });
        s.emplace_back("begin_won", [this] {
            progress(4, 3, 2);
            showMap(true);
            panel(GameBeginPanel::create(3, -1), 1.0f);
        });
        s.emplace_back("sign_in", [this] {
            progress(4, 3, 2);
            showMap(true);
            auto* begin = GameBeginPanel::create(3, -1);
            panel(begin, 1.0f);
            freeCoins::press(begin->getFreeCoinButton(), eng::Color3B(255, 255, 255));
            run(0.5f);
        });
        s.emplace_back("sign_in_again", [this] {
            progress(4, 3, 2);
            showMap(true);
            auto* begin = GameBeginPanel::create(3, -1);
            panel(begin, 1.0f);
            freeCoins::press(begin->getFreeCoinButton(), eng::Color3B(255, 255, 255));
            // Three seconds separate the two presses, where sign_in above checks the screen half a
            // second after a single one.
            run(3.0f);
            freeCoins::press(begin->getFreeCoinButton(), eng::Color3B(255, 255, 255));
            run(0.5f);
        });
        s.emplace_back("retry_tip", [this] {
            showMap(false);
            panel(RetryTipPanel::create(-80), 0.7f);
        });
        s.emplace_back("tutorial", [this] {
            play(1);
            run(0.5f);
        });
        // Sea uses level 2 here because level 1 is already covered by the tutorial screens.
        const int levels[4] = {2, 16, 31, 46};
        for (int t = 0; t < 4; ++t)
            s.emplace_back(std::string("level_") + themes[t], [this, t, levels] {
                openThemesUpTo(t + 1);
                // Wins everything before the chosen level, so it is open but unwon: for desert,
                // levels 1 to 15 are won and 16 is played.
                progress(levels[t], levels[t] - 1);
                play(levels[t]);
            });
        s.emplace_back("pause", [this] {
            progress(3, 2);
            play(3);
            level()->pauseGame();
            run(1.0f);
        });
        s.emplace_back("win_cup", [this] {
            progress(3, 2);
            play(3);
            Report win{1, 1234, 7, 2, 3, 10};
            // Level 3 had no win before this one, and the win is recorded in the model before the
            // panel is built, the order share_notice repeats.
            Singleton<GamePassManager>::getInstance()->getPassModel(3)->onPassWin(win);
            panel(GameWinPanel::create(win, -21), 3.0f);
        });
        s.emplace_back("win_plain", [this] {
            // Level 3 is already won with three stars here, and the report below goes to the panel
            // only, not to the model.
            progress(3, 3, 3);
            play(3);
            Report win{1, 50, 1, 0, 1, 10};
            panel(GameWinPanel::create(win, -21), 3.0f);
        });
        s.emplace_back("lose", [this] {
            progress(3, 2);
            play(3);
            // Set before the panel is created. lose_poor repeats the same steps with no stones at
            // all, so both states of the panel are checked.
            setStones(10);
            panel(GameOverAndPanel::create(-21), 1.0f);
        });
        s.emplace_back("lose_poor", [this] {
            progress(3, 2);
            play(3);
            setStones(0);
            panel(GameOverAndPanel::create(-21), 1.0f);
        });
        s.emplace_back("relive_countdown", [this] {
            progress(3, 2);
            play(3);
            // Checked after only 0.2 seconds, while the countdown is still near its start, and at
            // depth 50 instead of the usual 40.
            panel(CounterLayer::create(-30), 0.2f, 50);
        });
        // A purse large enough to wrap the tip; then the moment after an exchange.
        s.emplace_back("shop_coins", [this] {
            showMap(false);
            Singleton<GamePlayer>::getInstance()->setCoins(123456, false);
            panel(ShopPanel::create(-99, 1), 1.0f);
        });
        s.emplace_back("shop_exchange", [this] {
            showMap(false);
            const int v = cfg::valueOfStone();
            // Two and a half times the value, in whole numbers: a value of 100 gives 250 coins, so
            // a remainder is left after whole multiples.
            Singleton<GamePlayer>::getInstance()->setCoins(2 * v + v / 2, false);
            ShopPanel* shop = ShopPanel::create(-99, 2);
            panel(shop, 1.0f);
            shop->getExchangePage()->onExchangeBtnClicked();
            run(1.8f);  // the reward has reached the top bar; the tip line still answers
        });
        s.emplace_back("settings_options", [this] {
            showMap(false);
            panel(SetPanel::create(-100), 1.0f);
        });
        s.emplace_back("settings_about", [this] {
            showMap(false);
            SetPanel* set = SetPanel::create(-100);
            // The page is chosen before the panel joins the scene, so the whole second of running
            // time is spent on it; help_skills does the same.
            set->selectAboutPanel();
            panel(set, 1.0f);
        });
        s.emplace_back("help_rules", [this] {
            showMap(false);
            panel(HelpPanel::create(-100), 1.0f);
        });
        s.emplace_back("help_skills", [this] {
            showMap(false);
            HelpPanel* help = HelpPanel::create(-100);
            help->selectIntroPanel();
            panel(help, 1.0f);
        });
        s.emplace_back("share", [this] {
            showMap(false);
            panel(SharePanel::create(-22), 1.0f);
        });
        s.emplace_back("follow_offer", [this] {
            showMap(false);
            panel(OpenWechatTipPanel::create(-22, false), 4.0f);
        });
        s.emplace_back("relive_offer", [this] {
            progress(3, 2);
            play(3);
            // The flag is the difference from follow_offer above: true over a level, false over
            // the map.
            panel(OpenWechatTipPanel::create(-22, true), 4.0f);
        });
        s.emplace_back("notices", [this] {
            showMap(false);
            MainScene::showToast(getTextByKey("click_again_tip"));
            goOffline();
            // The result is dropped. The call has to follow goOffline() so that it meets the
            // bridge reporting no network, and the toast is still up when it does.
            PlatformUtil::isNetworkAvalidate();
            run(0.5f);
        });
        s.emplace_back("share_notice", [this] {
            progress(3, 2);
            play(3);
            Report win{1, 1234, 7, 2, 3, 10};
            Singleton<GamePassManager>::getInstance()->getPassModel(3)->onPassWin(win);
            panel(GameWinPanel::create(win, -21), 3.0f);
            // A local object, so it lives until the lambda ends and its callbacks stay valid while
            // the half second below runs.
            DesktopSocialService social(
                nullptr, [](const std::string&) { return true; },
                [](const std::string& t) { MainScene::showToast(t); });
            social.share(1, "text", "", nullptr);
            run(0.5f);
        });
        s.emplace_back("notice_title", [this] {
            // hideTitle() is not called here, so the toast is checked against the title and not
            // the map.
            run(1.0f);
            MainScene::showToast(getTextByKey("click_again_tip"));
            run(0.5f);
        });
        return s;
    }
};

// Each screen gets a fresh game, is checked, compared with the known list and taken down before
// the next. An ordinary failure does not stop the loop, so one run reports every bad screen of the
// case.
TEST_P(ScreenMatrixTest, EveryScreenFitsAndReads) {
    const Case c = GetParam();
    const std::vector<std::string> known = layouttest::readList(kKnownFile);
    const char* dir = std::getenv("GD_SCREENS_DIR");
    // Names a file that collects the key of each failing screen, in the format of
    // known_failures.txt.
    const char* knownOut = std::getenv("GD_LAYOUT_KNOWN_OUT");
    int knownLeft = 0;
    std::vector<std::pair<std::string, Setup>> list = screens();
    for (auto& [name, setup] : list) {
        SCOPED_TRACE(name);
        // A picture that did not load leaves a hole nobody sees in the node tree.
        std::vector<std::string> missing;
        // rfind at position 0 tests how the line begins. The sink refers to `missing`, which dies
        // with this pass of the loop, so it is removed right after the setup and before the early
        // return below.
        eng::setLogSink([&missing](const std::string& line) {
            if (line.rfind("cannot load image", 0) == 0 || line.rfind("render texture:", 0) == 0)
                missing.push_back(line);
        });
        start(c.shape, c.lang);
        setup();
        eng::setLogSink(nullptr);
        // An ASSERT in start() or a setup returned only from that function, so the half-built
        // screen is given up here; TearDown() then runs finish().
        if (::testing::Test::HasFatalFailure()) return;
        std::vector<std::string> problems = layout::checkScreen(scene, c.lang);
        problems.insert(problems.end(), missing.begin(), missing.end());
        // Also true for panels shown over a level, so the cells are checked again beneath pause,
        // win and lose.
        if (PassView* view = level()) {
            cfg::PassContent content = cfg::passContent(cfg::passRow(view->getPassId()).monsterConfigId);
            // A start needs a column and a row; without both there is nowhere to begin the search.
            if (content.startPosition.size() >= 2)
                for (const std::string& p :
                     layout::checkLevel(*view, content.startPosition[0], content.startPosition[1]))
                    problems.push_back(p);
        }
        if (dir) {
            std::filesystem::create_directories(dir);
            const std::string path =
                std::string(dir) + "/" + c.lang + "_" + c.shape.name() + "_" + name + ".png";
            // The window already has this shape, so openHost() returns it as it is and the picture
            // shows the screen just checked.
            EXPECT_TRUE(layouttest::openHost(c.shape).saveScreenshot(path)) << path;
        }
        // For example "pause 640x960 zh-Hant". The language keeps its '-' here, unlike in the test
        // name.
        const std::string key = name + " " + c.shape.name() + " " + c.lang;
        const bool listed = std::find(known.begin(), known.end(), key) != known.end();
        for (const std::string& p : problems)
            std::printf("layout: %s: %s%s\n", key.c_str(), p.c_str(), listed ? " (known)" : "");
        // Opened for appending, so all cases of a run add to one file; it is not emptied first.
        if (!problems.empty() && knownOut) std::ofstream(knownOut, std::ios::app) << key << "\n";
        // Problems fail the test only when the screen is not listed, and a listed screen fails
        // only when it has none. The other two combinations pass.
        if (!problems.empty() && !listed)
            ADD_FAILURE() << key << ": " << problems.size() << " layout problems (printed above)";
        if (problems.empty() && listed) ADD_FAILURE() << key << " now passes: take it off " << kKnownFile;
        knownLeft += listed;
        // Needed on each pass, because the next start() makes a new data directory and would lose
        // track of this one.
        finish();
    }
    std::printf("layout: %s %s: %d of %zu screens still known to fail\n", c.shape.name().c_str(),
                c.lang.c_str(), knownLeft, list.size());
}

// Shape and language together make each name unique, as googletest requires within one suite.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenMatrixTest, ::testing::ValuesIn(allCases()),
                         [](const testing::TestParamInfo<Case>& info) { return caseName(info.param); });
