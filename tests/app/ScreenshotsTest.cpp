// Pictures of the shell's screens in English and Chinese, written to <build>/screenshots/shell
// for a person to look at: the title, the title with a panel, the top bar with a flying tip and
// the exchange badge, notices, and the countdown.
#include <gtest/gtest.h>

#include <filesystem>

#include "ShellTestSupport.h"
#include "app/MainScene.h"
#include "app/StartLayer.h"
#include "config/ConfigRows.h"
#include "engine/base/RefPtr.h"
#include "model/GamePlayer.h"
#include "model/Singleton.h"
#include "screens/CounterLayer.h"
#include "screens/OpenWechatTipPanel.h"
#include "screens/SharePanel.h"
#include "screens/ShopPanel.h"
#include "screens/UILayer.h"

using shelltest::ShellTest;

namespace {

// The parameter is the language. One test walks through the screens and takes a picture at each
// stop, so every step depends on the state the one before it left behind.
class ScreenshotsTest : public ShellTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Finds the title among the scene's direct children and returns null when there is none, so it
    // is useful only while the title is the current view.
    StartLayer* title(MainScene* scene) {
        for (eng::Node* child : scene->getChildren())
            if (auto* t = dynamic_cast<StartLayer*>(child)) return t;
        return nullptr;
    }
    // Saves the last drawn frame, so frames must be stepped before each call. Any language other
    // than "en" gets the suffix "zh". A failed save ends only this function, and the walk goes on
    // to the next picture.
    void shot(const std::string& name) {
        std::string file = name + "_" + (std::string(GetParam()) == "en" ? "en" : "zh");
        ASSERT_TRUE(saveScreenshot(file)) << file;
        EXPECT_GT(
            std::filesystem::file_size(std::string(GD_BINARY_DIR) + "/screenshots/shell/" + file + ".png"),
            1000u);
    }
};

TEST_P(ScreenshotsTest, EveryShellScreen) {
    // Set before the main scene is built, replacing the English bridge that SetUp installed.
    setLanguage(GetParam());
    MainScene* scene = startMainScene();
    frames(30);
    shot("title");

    title(scene)->onHelpBtnClicked();
    frames(60);  // the card has dropped into place
    shot("title_help");
    // Back closes the open panel first. Only when none is left, as in the third call below, does
    // it bring up the quit toast.
    eng::Director::getInstance()->getKeypadDispatcher()->dispatchBack();
    frames(30);
    title(scene)->onSetBtnClicked();
    frames(60);
    shot("title_settings");
    eng::Director::getInstance()->getKeypadDispatcher()->dispatchBack();
    frames(30);
    eng::Director::getInstance()->getKeypadDispatcher()->dispatchBack();  // the quit toast
    frames(20);
    shot("title_back_toast");

    title(scene)->onStartBtnClicked();
    frames(2);
    GamePlayer* player = Singleton<GamePlayer>::getInstance();
    // Two and a half stones' worth of coins. Multiplying first keeps the half: a value of 10 gives
    // 25, where 5 / 2 on its own would be cut to 2 and give 20.
    player->setCoins(player->getCoins() + cfg::valueOfStone() * 5 / 2, true);
    player->setStones(player->getStones() + 3, true);
    // A tip grows for 0.2 s and flies for 0.4 s, so after 24 frames, 0.4 s, the first is about
    // halfway through its flight.
    frames(24);
    shot("topbar_tips_flying");
    // The second tip starts 24 frames after the first and needs 36, so both have landed well
    // before this picture.
    frames(85);
    shot("topbar_exchange_badge");

    scene->getUILayer()->onCoinsIconClicked();
    frames(60);
    shot("shop");
    for (eng::Node* child : scene->getWidgetContainer()->getChildren())
        if (auto* shop = dynamic_cast<ShopPanel*>(child)) shop->onCloseBtnClicked();
    frames(30);
    SharePanel* share = SharePanel::create(-99);
    scene->addUIWidget(share, 40);
    frames(30);
    shot("share");
    share->close();
    frames(30);
    eng::RefPtr<OpenWechatTipPanel> offer(OpenWechatTipPanel::create(-99, true));
    scene->addUIWidget(offer.get(), 40);
    frames(2);
    shot("follow");
    offer->removeFromParent();

    CounterLayer* countdown = CounterLayer::create(-21);
    scene->addUIWidget(countdown, 50);
    // Each number stands for 60 frames, so 70 frames put the countdown on "2".
    frames(70);
    shot("countdown");
}

INSTANTIATE_TEST_SUITE_P(Language, ScreenshotsTest, ::testing::Values("en", "zh-Hans"));

}  // namespace
