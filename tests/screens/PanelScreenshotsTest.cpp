// Headless pictures of the level map and of every panel around a level, in English and in
// simplified Chinese, written to build/screenshots/screens/ for a person to look at. Each
// picture is also checked for the one thing that must show: something drawn where the panel is.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "ScreensTestSupport.h"
#include "app/MainScene.h"
#include "config/SystemUtil.h"
#include "engine/platform/Host.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/GameThemeManager.h"
#include "model/Singleton.h"
#include "play/PassView.h"
#include "screens/GameBeginPanel.h"
#include "screens/GameOverAndPanel.h"
#include "screens/GamePausePanel.h"
#include "screens/GameWinPanel.h"
#include "screens/PassManageView.h"
#include "screens/RetryTipPanel.h"

using screentest::ScreenTest;

namespace {

// The share of pixels in the window's middle band that differ from the picture's corner.
double drawnShare(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return 0;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(raw);
    auto at = [s](int x, int y) { return static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x]; };
    int differ = 0, total = 0;
    for (int y = s->h / 3; y < 2 * s->h / 3; y += 4)
        for (int x = 0; x < s->w; x += 4, ++total) differ += at(x, y) != at(0, 0);
    SDL_FreeSurface(s);
    return total ? static_cast<double>(differ) / total : 0;
}

}  // namespace

class PanelScreenshotsTest : public ScreenTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        systemUtil::setHostLanguage(GetParam());
        ScreenTest::SetUp();
        hideTitle();
        m_dir = std::string(GD_BINARY_DIR) + "/screenshots/screens";
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override {
        ScreenTest::TearDown();
        systemUtil::setHostLanguage("");
    }
    void shoot(const std::string& name) {
        frames(1);
        const std::string path = m_dir + "/" + name + "_" + GetParam() + ".png";
        ASSERT_TRUE(screentest::host().saveScreenshot(path));
        EXPECT_GT(drawnShare(path), 0.2) << path;
    }
    void showMap(bool focusLatest) {
        scene->changeScene(MainScene::kSceneMap, PassManageView::create(focusLatest));
        frames(1);
    }
    void play(int id) {
        Singleton<GamePassManager>::getInstance()->challengePass(id);
        frames(1);
    }
    std::string m_dir;
};

TEST_P(PanelScreenshotsTest, MapAndPanels) {
    progress(16, 15, 2);
    Singleton<GameThemeManager>::getInstance()->unlockTheme(2);
    Singleton<GameThemeManager>::getInstance()->resetOpenAnimationToRun();
    showMap(true);
    run(0.5f);
    shoot("map");
    static_cast<PassManageView*>(scene->m_currentView)->getMapLayer()->setPositionY(-3300);
    shoot("map_cloud");

    auto* begin = GameBeginPanel::create(17, -1);
    scene->addUIWidget(begin, 40);
    run(1.0f);
    shoot("begin_new");
    begin->removeFromParent();
    begin = GameBeginPanel::create(3, -1);
    scene->addUIWidget(begin, 40);
    run(1.0f);
    shoot("begin_passed");
    begin->removeFromParent();

    auto* tip = RetryTipPanel::create(-80);
    scene->addUIWidget(tip, 40);
    run(0.7f);
    shoot("retry_tip");
    tip->removeFromParent();

    play(1);
    run(0.7f);
    shoot("tutorial");

    // The result is credited before the level view exists, so it opens no panel of its own.
    Report win{1, 1234, 7, 2, 3, 10};
    Singleton<GamePassManager>::getInstance()->getPassModel(3)->onPassWin(win);
    play(3);
    auto* view = static_cast<PassView*>(scene->m_currentView);
    view->pauseGame();
    run(1.0f);
    shoot("pause");
    // The level stays paused behind the result panels, as it holds still once an attempt ends.
    for (eng::Node* n : std::vector<eng::Node*>(scene->getWidgetContainer()->getChildren()))
        if (dynamic_cast<GamePausePanel*>(n)) n->removeFromParent();

    auto* panel = GameWinPanel::create(win, -21);
    scene->addUIWidget(panel, 40);
    run(2.0f);
    shoot("win_stars");
    run(4.0f);  // the reward tip has come and gone
    shoot("win");
    panel->removeFromParent();
    run(0.5f);

    setStones(1);
    auto* lose = GameOverAndPanel::create(-21);
    scene->addUIWidget(lose, 40);
    run(1.0f);
    shoot("lose");
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelScreenshotsTest, ::testing::Values("en", "zh-Hans"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "en" ? "English" : "Chinese";
                         });
