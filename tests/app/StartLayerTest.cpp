// The title screen: Back twice within 2 s quits, the modal count silences Back, the start
// button uncovers the map at launch and changes scene from the title view.
#include <gtest/gtest.h>

#include <iterator>
#include "ShellTestSupport.h"
#include "app/MainScene.h"
#include "app/StartLayer.h"

#include "engine/app/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "screens/SetPanel.h"
#include "screens/TwoPagePanel.h"
#include "screens/UILayer.h"

using shelltest::ShellTest;

namespace {

// Drives the title through the real keypad and touch dispatchers or by calling its button
// handlers, and judges it by toasts, the modal count and the director's ending state. At launch
// the title is a child of the main scene lying over the map, while the current view is already the
// map; later it can be the current view itself. Tests of the start button depend on that
// difference.
class StartLayerTest : public ShellTest {
protected:
    // Looks at the scene's direct children only. Null means that the title has gone, which the
    // start test relies on.
    StartLayer* titleOf(MainScene* scene) const {
        for (eng::Node* child : scene->getChildren())
            if (auto* title = dynamic_cast<StartLayer*>(child)) return title;
        return nullptr;
    }
    void back() { eng::Director::getInstance()->getKeypadDispatcher()->dispatchBack(); }
    // Quitting shows as the director's ending state, so the test process itself goes on.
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
    // One second, within the limit. The second press counted as a new first one, so the third
    // quits and shows no toast.
    frames(60);
    back();
    EXPECT_TRUE(ending());
    EXPECT_EQ(toasts.size(), 2u);
}

TEST_F(StartLayerTest, BackDoesNothingWhileAModalPanelIsOpen) {
    MainScene* scene = startMainScene();
    // Set by hand without any panel, so the test covers the count alone; it is put back below
    // because no panel will lower it.
    scene->m_modalPanelCount = 1;
    back();
    back();
    EXPECT_TRUE(toasts.empty());
    EXPECT_FALSE(ending());
    scene->m_modalPanelCount = 0;
}

TEST_F(StartLayerTest, WithItsSettingsOrHelpOpenBackDoesNothingOnTheTitle) {
    // Handlers held as member pointers, so both panels go through the same checks.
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
        // Two presses, as one that got through would show a toast and a second would quit.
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
        // One toast and no quitting also shows that the silenced presses were not remembered as a
        // first press.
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
    // The buttons over the map stay hidden as long as the launch title covers it.
    EXPECT_FALSE(scene->getUILayer()->isVisible());
    size_t music = sound.music.size();
    logLines.clear();
    // Taken before the click, as titleOf finds nothing afterwards. It serves to check that the
    // title has also left the touch dispatcher.
    const eng::TargetedTouchDelegate* asDelegate = titleOf(scene);
    titleOf(scene)->onStartBtnClicked();
    frames(1);
    EXPECT_EQ(titleOf(scene), nullptr);
    EXPECT_FALSE(eng::Director::getInstance()->getTouchDispatcher()->hasDelegate(asDelegate));
    EXPECT_TRUE(scene->getUILayer()->isVisible());
    // The same view, the same id, no new music and no advertisement: together they show that
    // changeScene's rules did not run.
    EXPECT_EQ(scene->m_currentView, map);
    EXPECT_EQ(scene->m_currentSceneId, MainScene::kSceneMap);
    EXPECT_EQ(sound.music.size(), music);
    EXPECT_EQ(countLog("openInterstitialAd"), 0);
}

TEST_F(StartLayerTest, StartFromTheTitleViewChangesToANewMap) {
    MainScene* scene = startMainScene();
    // Removes the launch title first, so the one created next is the only title and comes in as
    // the current view.
    titleOf(scene)->onStartBtnClicked();
    StartLayer* title = StartLayer::create();
    scene->changeScene(MainScene::kSceneTitle, title);
    frames(1);
    title->onStartBtnClicked();
    EXPECT_EQ(scene->m_currentSceneId, MainScene::kSceneMap);
    EXPECT_NE(scene->m_currentView, title);
}

TEST_F(StartLayerTest, ANarrowScreenMovesTheSideCloudsOutAndShrinksTheGrass) {
    // At 640 both clouds move out by 32, the left to -32 and the right to 640 + 32 = 672, and the
    // grass shrinks to 0.8. At 768 nothing is moved or scaled.
    struct Case {
        float designWidth;
        float leftX, rightOut;  // the right cloud's x beyond the window's right edge
        float grass;
    } cases[] = {{640, -32, 32, 0.8f}, {768, 0, 0, 1.0f}};
    eng::Director* d = eng::Director::getInstance();
    // The director is shared, so its design size is kept here and put back at the end.
    const eng::Size design = d->getWinSize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.designWidth);
        // Must come before the title is created: no frame is stepped here, so the positions
        // checked are those set at creation.
        d->setDesignResolutionSize(c.designWidth, 1366);
        const eng::Size win = d->getWinSize();
        ASSERT_FLOAT_EQ(win.width, c.designWidth);
        StartLayer* title = StartLayer::create();
        ASSERT_NE(title, nullptr);
        // ASSERT cannot be used in a lambda that returns a value. A missing child is therefore
        // reported here and gives a far-off position that fails the comparison too.
        auto at = [title](int tag) {
            eng::Node* n = title->getChildByTag(tag);
            EXPECT_NE(n, nullptr) << tag;
            return n ? n->getPosition() : eng::Vec2(-9999, -9999);
        };
        EXPECT_EQ(at(StartLayer::kCloudLeftTag), eng::Vec2(c.leftX, win.height / 2 + 260));
        EXPECT_EQ(at(StartLayer::kCloudRightTag), eng::Vec2(win.width + c.rightOut, win.height / 2 + 280));
        // This cloud keeps x = 138 at both widths.
        EXPECT_EQ(at(StartLayer::kCloudLeftUpTag), eng::Vec2(138, win.height / 2 + 300));
        for (int tag : {StartLayer::kGrassLeftTag, StartLayer::kGrassRightTag}) {
            ASSERT_NE(title->getChildByTag(tag), nullptr) << tag;
            EXPECT_FLOAT_EQ(title->getChildByTag(tag)->getScale(), c.grass) << tag;
        }
        EXPECT_EQ(at(StartLayer::kGrassRightTag), eng::Vec2(win.width, 0));
    }
    d->setDesignResolutionSize(design.width, design.height);
}

TEST_F(StartLayerTest, TheTitleTakesEveryTouchAtPriorityMinus100) {
    struct Probe : eng::TargetedTouchDelegate {
        explicit Probe(bool claims) : claims(claims) {}
        // Counts the touch first, then answers whether it is claimed.
        bool onTouchBegan(eng::Touch*) override { return ++began, claims; }
        bool claims;
        int began = 0;
    };
    // Registered before the title: on a tie of priorities the later registration, the title,
    // is served first. One touch reaching `first` and none the others puts the title at -100.
    Probe first(false), tie(true), next(true), beneath(true);
    eng::TouchDispatcher* touches = eng::Director::getInstance()->getTouchDispatcher();
    // Served before -100 and claims nothing, so it sees each touch and lets it pass. A title
    // served ahead of it would leave its count at 0.
    touches->addTargetedDelegate(&first, -101, false);
    touches->addTargetedDelegate(&tie, -100, true);
    // A title placed later than -99 would let touches reach this one first.
    touches->addTargetedDelegate(&next, -99, true);
    touches->addTargetedDelegate(&beneath, 0, true);
    MainScene* scene = startMainScene();
    ASSERT_NE(titleOf(scene), nullptr);
    const eng::Vec2 points[] = {{5, 5}, {635, 1360}, {320, 900}, {60, 1330}, {600, 300}};
    eng::Touch touch;
    for (const eng::Vec2& p : points) {
        // One touch object serves all points, so every position is reset before it begins again.
        touch.location = touch.previous = touch.start = p;
        touch.locationInView = eng::Director::getInstance()->convertToUI(p);
        touches->touchesBegan({&touch});
        // The old place is stored before the touch moves 40 down, so the move handler sees a real
        // drag.
        touch.previous = p;
        touch.location = p + eng::Vec2(0, -40);
        touches->touchesMoved({&touch});
        touches->touchesEnded({&touch});
        frames(1);
    }
    const int n = static_cast<int>(std::size(points));
    EXPECT_EQ(first.began, n);
    EXPECT_EQ(tie.began, 0);
    EXPECT_EQ(next.began, 0);
    EXPECT_EQ(beneath.began, 0);
    EXPECT_EQ(titleOf(scene)->getParent(), scene) << "a touch off the buttons does nothing";
    // The probes live on the stack and must leave the dispatcher before they go out of scope.
    for (Probe* p : {&first, &tie, &next, &beneath}) touches->removeDelegate(p);
}

}  // namespace
