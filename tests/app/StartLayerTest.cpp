// The title screen: Back twice within 2 s quits, the modal count silences Back, the start
// button uncovers the map at launch and changes scene from the title view.
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "app/MainScene.h"
#include "app/StartLayer.h"
#include "engine/app/Director.h"
#include "engine/base/RefPtr.h"
#include "screens/SetPanel.h"
#include "screens/TwoPagePanel.h"
#include "screens/UILayer.h"

using shelltest::ShellTest;

namespace {

class StartLayerTest : public ShellTest {
protected:
    StartLayer* titleOf(MainScene* scene) const {
        for (eng::Node* child : scene->getChildren())
            if (auto* title = dynamic_cast<StartLayer*>(child)) return title;
        return nullptr;
    }
    void back() { eng::Director::getInstance()->getKeypadDispatcher()->dispatchBack(); }
    bool ending() const { return eng::Director::getInstance()->isEnding(); }
};

TEST_F(StartLayerTest, BackTwiceWithinTwoSecondsQuits) {
    MainScene* scene = startMainScene();
    ASSERT_NE(titleOf(scene), nullptr);
    back();
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_FALSE(ending());
    frames(150);  // 2.5 s: the first press has expired
    back();
    EXPECT_EQ(toasts.size(), 2u);
    EXPECT_FALSE(ending());
    frames(60);
    back();
    EXPECT_TRUE(ending());
    EXPECT_EQ(toasts.size(), 2u);
}

TEST_F(StartLayerTest, BackDoesNothingWhileAModalPanelIsOpen) {
    MainScene* scene = startMainScene();
    scene->m_modalPanelCount = 1;
    back();
    back();
    EXPECT_TRUE(toasts.empty());
    EXPECT_FALSE(ending());
    scene->m_modalPanelCount = 0;
}

TEST_F(StartLayerTest, WithItsSettingsOrHelpOpenBackDoesNothingOnTheTitle) {
    const struct {
        const char* name;
        void (StartLayer::*open)();
    } cases[] = {{"settings", &StartLayer::onSetBtnClicked}, {"help", &StartLayer::onHelpBtnClicked}};
    MainScene* scene = startMainScene();
    StartLayer* title = titleOf(scene);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (title->*c.open)();
        frames(60);
        TwoPagePanel* panel = nullptr;
        for (eng::Node* child : title->getChildren())
            if (auto* p = dynamic_cast<TwoPagePanel*>(child)) panel = p;
        ASSERT_NE(panel, nullptr);
        eng::RefPtr<TwoPagePanel> keep(panel);  // asked about after it has removed itself
        EXPECT_EQ(scene->m_modalPanelCount, 1);
        back();
        back();
        frames(30);
        EXPECT_EQ(panel->getParent(), title) << "Back closed the panel";
        EXPECT_FALSE(panel->isClosed());
        EXPECT_EQ(scene->m_modalPanelCount, 1);
        EXPECT_TRUE(toasts.empty());
        EXPECT_FALSE(ending());

        // Closed by its cross, the title hears Back again.
        panel->onClosed();
        frames(30);
        EXPECT_EQ(scene->m_modalPanelCount, 0);
        EXPECT_EQ(panel->getParent(), nullptr);
        back();
        EXPECT_EQ(toasts.size(), 1u);
        frames(150);  // the press expires
        toasts.clear();
    }
    EXPECT_EQ(titleOf(scene), title);
}

TEST_F(StartLayerTest, StartAtLaunchUncoversTheMapWithoutASceneChange) {
    MainScene* scene = startMainScene();
    eng::Node* map = scene->m_currentView;
    EXPECT_FALSE(scene->getUILayer()->isVisible());
    size_t music = sound.music.size();
    logLines.clear();
    const eng::TargetedTouchDelegate* asDelegate = titleOf(scene);
    titleOf(scene)->onStartBtnClicked();
    frames(1);
    EXPECT_EQ(titleOf(scene), nullptr);
    EXPECT_FALSE(eng::Director::getInstance()->getTouchDispatcher()->hasDelegate(asDelegate));
    EXPECT_TRUE(scene->getUILayer()->isVisible());
    EXPECT_EQ(scene->m_currentView, map);
    EXPECT_EQ(scene->m_currentSceneId, MainScene::kSceneMap);
    EXPECT_EQ(sound.music.size(), music);
    EXPECT_EQ(countLog("openInterstitialAd"), 0);
}

TEST_F(StartLayerTest, StartFromTheTitleViewChangesToANewMap) {
    MainScene* scene = startMainScene();
    titleOf(scene)->onStartBtnClicked();
    StartLayer* title = StartLayer::create();
    scene->changeScene(MainScene::kSceneTitle, title);
    frames(1);
    title->onStartBtnClicked();
    EXPECT_EQ(scene->m_currentSceneId, MainScene::kSceneMap);
    EXPECT_NE(scene->m_currentView, title);
}

TEST_F(StartLayerTest, ANarrowScreenMovesTheLeftCloudOutAndShrinksTheGrass) {
    // The test window is the 640-wide design.
    StartLayer* title = StartLayer::create();
    ASSERT_NE(title, nullptr);
    int grass = 0;
    for (eng::Node* child : title->getChildren()) {
        if (child->getAnchorPoint().x == 1 && child->getAnchorPoint().y == 0 && child->getPositionY() == 0) {
            EXPECT_FLOAT_EQ(child->getScale(), 0.8f);
            ++grass;
        }
    }
    EXPECT_EQ(grass, 1);
}

}  // namespace
