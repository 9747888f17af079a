// Headless pictures of the level map and of every panel around a level, in English and in
// simplified Chinese, written to build/screenshots/screens/ for a person to look at. Each
// picture is also checked for what must show: the map is drawn, and each panel draws its own
// card, buttons or cloud (the frame with the part hidden differs over the part's rectangle, so
// the map behind, which always fills the window, counts for nothing).
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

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
#include "screens/NotifyLayer.h"
#include "screens/NoviceGuidePanel.h"
#include "screens/PassManageView.h"
#include "screens/RetryTipPanel.h"
#include "screens/ShopPanel.h"
#include "screens/UILayer.h"
#include "support/PngPixels.h"
#include "ui/Dialog.h"

using screentest::findIn;
using screentest::ScreenTest;
using screentest::widget;

namespace {

// The share of sampled pixels in the window's middle band that differ from the picture's corner.
double drawnShare(const std::string& path) {
    PngPixels png(path);
    if (!png.s) return 0;
    int differ = 0, total = 0;
    const eng::Color3B corner = png.at(0, 0);
    for (int y = png.s->h / 3; y < 2 * png.s->h / 3; y += 4)
        for (int x = 0; x < png.s->w; x += 4, ++total) {
            const eng::Color3B c = png.at(x, y);
            differ += c.r != corner.r || c.g != corner.g || c.b != corner.b;
        }
    return total ? static_cast<double>(differ) / total : 0;
}

// The part's rectangle in the window (design points, y up), cut to the frame.
eng::Rect windowRect(const eng::Node* part, int w, int h) {
    const eng::Size s = part->getContentSize();
    const eng::Vec2 a = part->convertToWorldSpace(eng::Vec2(0, 0));
    const eng::Vec2 b = part->convertToWorldSpace(eng::Vec2(s.width, s.height));
    const float x0 = std::max(0.0f, std::min(a.x, b.x)), x1 = std::min<float>(w, std::max(a.x, b.x));
    const float y0 = std::max(0.0f, std::min(a.y, b.y)), y1 = std::min<float>(h, std::max(a.y, b.y));
    return eng::Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

// The share of sampled pixels of rect that differ between the two pictures.
double changedShare(const PngPixels& with, const PngPixels& without, const eng::Rect& r) {
    int differ = 0, total = 0;
    for (int y = static_cast<int>(r.getMinY()); y < static_cast<int>(r.getMaxY()); y += 3)
        for (int x = static_cast<int>(r.getMinX()); x < static_cast<int>(r.getMaxX()); x += 3, ++total) {
            const eng::Color3B a = with.at(x, y), b = without.at(x, y);
            differ += a.r != b.r || a.g != b.g || a.b != b.b;
        }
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
    std::string save(const std::string& name) {
        frames(1);
        const std::string path = m_dir + "/" + name + "_" + GetParam() + ".png";
        EXPECT_TRUE(screentest::host().saveScreenshot(path));
        return path;
    }
    // The map itself fills the window.
    void shootMap(const std::string& name) { EXPECT_GT(drawnShare(save(name)), 0.2) << name; }
    // The picture, then each part hidden alone for one frame: every part must draw over at
    // least `share` of its own rectangle.
    void shoot(const std::string& name, std::initializer_list<eng::Node*> parts, double share = 0.4) {
        const std::string path = save(name);
        PngPixels with(path);
        ASSERT_NE(with.s, nullptr) << name;
        const std::string hidden = m_dir + "/" + name + "_" + GetParam() + ".hidden.png";
        for (eng::Node* part : parts) {
            ASSERT_NE(part, nullptr) << name;
            part->setVisible(false);
            frames(1);
            ASSERT_TRUE(screentest::host().saveScreenshot(hidden));
            part->setVisible(true);
            PngPixels without(hidden);
            ASSERT_NE(without.s, nullptr) << name;
            const eng::Rect r = windowRect(part, with.s->w, with.s->h);
            EXPECT_GT(r.size.width * r.size.height, 400) << name << ": the part is off the window";
            EXPECT_GT(changedShare(with, without, r), share)
                << name << ": the part draws too little of itself";
        }
        std::filesystem::remove(hidden);
        frames(1);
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
    shootMap("map");
    auto* map = static_cast<PassManageView*>(scene->m_currentView);
    map->getMapLayer()->setPositionY(-3300);
    shoot("map_cloud", {map->getCloud(3)});

    auto* begin = GameBeginPanel::create(17, -1);
    scene->addUIWidget(begin, 40);
    run(1.0f);
    shoot("begin_new", {begin->getContent()});
    begin->removeFromParent();
    begin = GameBeginPanel::create(3, -1);
    scene->addUIWidget(begin, 40);
    run(1.0f);
    shoot("begin_passed", {begin->getContent()});
    begin->removeFromParent();

    auto* tip = RetryTipPanel::create(-80);
    scene->addUIWidget(tip, 40);
    run(0.7f);
    shoot("retry_tip", {tip->getCard()});
    tip->removeFromParent();

    play(1);
    run(0.7f);
    auto* guide = findIn<NoviceGuidePanel>(scene->m_currentView);
    ASSERT_NE(guide, nullptr);
    shoot("tutorial", {guide->getCard()});

    // The result is credited before the level view exists, so it opens no panel of its own.
    Report win{1, 1234, 7, 2, 3, 10};
    Singleton<GamePassManager>::getInstance()->getPassModel(3)->onPassWin(win);
    play(3);
    auto* view = static_cast<PassView*>(scene->m_currentView);
    view->pauseGame();
    run(1.0f);
    auto* pause = widget<GamePausePanel>(scene);
    ASSERT_NE(pause, nullptr);
    shoot(
        "pause",
        {pause->getChildByTag(GamePausePanel::kResumeTag), pause->getChildByTag(GamePausePanel::kHomeTag),
         pause->getChildByTag(GamePausePanel::kReplayTag), pause->getChildByTag(GamePausePanel::kSoundTag)});
    // The level stays paused behind the result panels, as it holds still once an attempt ends.
    pause->removeFromParent();

    auto* panel = GameWinPanel::create(win, -21);
    scene->addUIWidget(panel, 40);
    run(2.0f);
    shoot("win_stars", {panel->getContent()});
    run(4.0f);  // the reward tip has come and gone
    shoot("win", {panel->getContent(), panel->getSummary()->getChildByTag(GameWinPanel::kCupTag)}, 0.3);
    panel->removeFromParent();
    run(0.5f);

    setStones(1);
    auto* lose = GameOverAndPanel::create(-21);
    scene->addUIWidget(lose, 40);
    run(1.0f);
    shoot("lose", {lose->getContent()});
    lose->removeFromParent();

    // Opening the desert early with too few stones: the notice says why, the shop opens.
    freshProfile();
    progress(15, 15);
    setStones(3);
    scene->getUILayer()->updateCoins(false, 0);
    scene->getUILayer()->updateStones(false, 0);
    showMap(true);
    map = static_cast<PassManageView*>(scene->m_currentView);
    Singleton<GamePassManager>::getInstance()->setEarlyOpenTheme(2);
    map->openNextTheme();
    run(1.0f);
    auto* shop = widget<ShopPanel>(scene);
    ASSERT_NE(shop, nullptr);
    ASSERT_GT(scene->getNotifyLayer()->getMessageCount(), 0u);
    shoot("map_too_few_stones", {shop->getContent(), scene->getNotifyLayer()->getMessage(0)}, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelScreenshotsTest, ::testing::Values("en", "zh-Hans"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "en" ? "English" : "Chinese";
                         });
