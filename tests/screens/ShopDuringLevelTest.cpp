// The shop over a level being played: it pauses the level while it is the only panel, and the
// last panel to close resumes it.
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "app/MainScene.h"
#include "model/GamePassManager.h"
#include "model/Singleton.h"
#include "play/PassView.h"
#include "screens/ShopPanel.h"

using screentest::ScreenTest;

namespace {

// Begins each test with level 1 in play and the title screen gone.
class ShopDuringLevelTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        hideTitle();
        Singleton<GamePassManager>::getInstance()->challengePass(1);
        frames(1);
        view = dynamic_cast<PassView*>(scene->m_currentView);
        // Stops the set-up here if the current view is no PassView, before a test can use the null
        // pointer.
        ASSERT_NE(view, nullptr);
        run(1.0f);
    }
    ShopPanel* openShop() {
        ShopPanel* shop = ShopPanel::create(-99, 1);
        EXPECT_NE(shop, nullptr);
        scene->addUIWidget(shop, 40);
        frames(1);
        return shop;
    }
    PassView* view = nullptr;
};

TEST_F(ShopDuringLevelTest, TheShopPausesTheLevelAndClosingItResumes) {
    ASSERT_FALSE(view->isPaused());
    ShopPanel* shop = openShop();
    EXPECT_TRUE(view->isPaused());
    EXPECT_TRUE(shop->hasPausedPlay());
    EXPECT_EQ(scene->m_modalPanelCount, 1);
    run(1.0f);
    shop->onCloseBtnClicked();
    // Thirty frames give the panel time to finish closing before the count and the pause are
    // checked.
    run(0.5f);
    EXPECT_EQ(scene->m_modalPanelCount, 0);
    EXPECT_FALSE(view->isPaused());
}

TEST_F(ShopDuringLevelTest, OverAnotherPanelTheShopLeavesTheLevelAsItIs) {
    // Raised by hand, with no real panel behind it. The shop then finds a count above zero and
    // must neither pause the level nor resume it on closing, and the count has to come back to 1,
    // not 0.
    ++scene->m_modalPanelCount;  // another panel is open
    ShopPanel* shop = openShop();
    EXPECT_FALSE(view->isPaused());
    EXPECT_FALSE(shop->hasPausedPlay());
    run(1.0f);
    shop->onCloseBtnClicked();
    run(0.5f);
    EXPECT_EQ(scene->m_modalPanelCount, 1);
    EXPECT_FALSE(view->isPaused());
    // Takes back the hand-made panel, leaving the scene's count balanced.
    --scene->m_modalPanelCount;
}

}  // namespace
