// A first win in the game's own order of events: the title, the map and the start panel by taps,
// level 1 walked by its held buttons, and the level model taking the result while the level
// view opens the win panel, as the game does it (no panel built by hand after the model).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "PanelsTestSupport.h"
#include "action/AnimatePacker.h"
#include "app/GameApplication.h"
#include "app/MainScene.h"
#include "app/ScreenFactory.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/GamePlayer.h"
#include "model/PassViewFactory.h"
#include "model/Singleton.h"
#include "platform/Analytics.h"
#include "play/PassView.h"
#include "play/PassViewHooks.h"
#include "play/ReplayDriver.h"
#include "play/ReplayScript.h"
#include "screens/GameWinPanel.h"
#include "screens/ScreenInstall.h"

using panelstest::PanelsTest;

namespace {

// The opening of the whole road (frames from the main scene's first one, taps in design points):
// Start on the title, the level 1 icon, the start panel's Start, then right held to the exit.
const char* const kToTheFirstWin =
    "30 tap 330 565\n"
    "70 tap 100 226\n"
    "130 tap 320 476\n"
    "200 R\n"
    "560 -\n";

class FirstWinTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        // What the launch step installs, and the packs the loading scene loads for level 1.
        PassView::registerFactory();
        GameApplication::installShellHooks();
        installScreens();
        for (const char* pack : {"animation/animation.xml", "animation/sea_animation.xml"})
            AnimatePacker::getInstance()->loadAnimations(pack);
        Analytics::getInstance()->start("0123456789abcdef01234567", "test");
    }
    void TearDown() override {
        Analytics::getInstance()->stop();
        PassViewHooks::get() = PassViewHooks();
        PassViewFactory::setCreator(nullptr);
        PassViewFactory::setPresenter(nullptr);
        screenFactory::setMapCreator(nullptr);
        screenFactory::setRetryTipCreator(nullptr);
        PanelsTest::TearDown();
    }
    // Plays the script from the main scene's first frame until the win panel shows.
    GameWinPanel* playToTheWinPanel(MainScene* scene, const char* text) {
        ReplayScript script;
        std::string error;
        EXPECT_TRUE(script.parse(text, error)) << error;
        ReplayDriver driver(script);
        for (long frame = 1; frame < 1200; ++frame) {
            driver.feed(frame);
            frames(1);
            for (eng::Node* n : scene->getWidgetContainer()->getChildren())
                if (auto* win = dynamic_cast<GameWinPanel*>(n)) {
                    driver.release();
                    return win;
                }
        }
        driver.release();
        return nullptr;
    }
    bool analyticsHas(const std::string& part) {
        Analytics::getInstance()->update(0);
        std::ifstream in(Analytics::getInstance()->getPath());
        for (std::string line; std::getline(in, line);)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(FirstWinTest, AFirstThreeStarWinOfLevelOneShowsTheCupAndPaysTenCoins) {
    MainScene* scene = startMainScene("en", true);
    GamePass* level1 = Singleton<GamePassManager>::getInstance()->getPassModel(1);
    ASSERT_NE(level1, nullptr);
    ASSERT_FALSE(level1->isPassed());
    const int coinsBefore = player()->getCoins();

    GameWinPanel* win = playToTheWinPanel(scene, kToTheFirstWin);
    ASSERT_NE(win, nullptr) << "level 1 was not won";
    const Report report = win->getReport();
    ASSERT_EQ(report.stars, 3);
    EXPECT_EQ(level1->getBestScore(), report.score);

    eng::Node* cup = win->getSummary()->getChildByTag(GameWinPanel::kCupTag);
    ASSERT_NE(cup, nullptr) << "a first win is a new record";
    EXPECT_EQ(player()->getCoins(), coinsBefore + report.coins + GameWinPanel::kRecordReward);
    EXPECT_TRUE(analyticsHas("\"three_star_break_record_pass\",\"label\":\"pass_1\""));

    frames(3 * 36 + 36 + 6);  // the stars, then the cup's own flight
    EXPECT_TRUE(cup->isVisible());
    // Landed (from five times its size) wholly inside the summary box, "New Best" included.
    const eng::Size box = win->getSummary()->getContentSize();
    const float halfW = cup->getContentSize().width * cup->getScale() / 2;
    const float halfH = cup->getContentSize().height * cup->getScale() / 2;
    EXPECT_GT(cup->getScale(), 0.5f);
    EXPECT_LE(cup->getScale(), 1.0f);
    EXPECT_GE(cup->getPositionX() - halfW, 0);
    EXPECT_LE(cup->getPositionX() + halfW, box.width);
    EXPECT_GE(cup->getPositionY() - halfH, 0);
    EXPECT_LE(cup->getPositionY() + halfH, box.height);
    EXPECT_TRUE(level1->isPassed());
    EXPECT_TRUE(screenshot("panel_first_win_en.png"));

    // Stored with the rest of the profile: a restart keeps the reward.
    restart();
    EXPECT_EQ(player()->getCoins(), coinsBefore + report.coins + GameWinPanel::kRecordReward);
}

}  // namespace
