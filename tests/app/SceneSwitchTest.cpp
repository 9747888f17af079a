// The main scene's view swap: music, retry tip and advertisement rules of each change.
#include <gtest/gtest.h>

#include <functional>
#include "ShellTestSupport.h"

#include "app/MainScene.h"
#include "app/ScreenFactory.h"
#include "engine/base/RefPtr.h"
#include "model/GamePassManager.h"
#include "model/Singleton.h"
#include "model/UserDefultUtil.h"
#include "screens/NotifyLayer.h"

using shelltest::ShellTest;

namespace {

// Advertisement requests are counted through this part of their log line.
constexpr const char* kAdLog = "openInterstitialAd";

// Each test starts the main scene, swaps its view with bare nodes, and then reads what the fixture
// recorded: music paths, log lines and the number of retry tips. Bare nodes are enough because the
// rules under test depend on the scene ids and the stored progress, not on what the view contains.
class SceneSwitchTest : public ShellTest {
protected:
    // Counts requests, not what is playing now: the recorder adds a path on every
    // playBackgroundMusic, so asking for the same file twice gives 2.
    int themeMusicCount() const {
        int n = 0;
        for (const auto& m : sound.music)
            if (m == musicFile("theme_music")) ++n;
        return n;
    }
};

TEST_F(SceneSwitchTest, FirstChangeShowsTheMapWithThemeMusicOnly) {
    MainScene* scene = startMainScene();
    EXPECT_EQ(scene->m_currentSceneId, MainScene::kSceneMap);
    ASSERT_NE(scene->m_currentView, nullptr);
    EXPECT_EQ(scene->m_currentView->getParent(), scene);
    // Comparing the whole list also rules out any other music before or after the theme.
    EXPECT_EQ(sound.music, std::vector<std::string>{musicFile("theme_music")});
    EXPECT_EQ(retryTipsMade, 0);
    EXPECT_EQ(countLog(kAdLog), 0);
}

// The latest opened level, and the retry tips expected over both rounds of a test. A 1 therefore
// means that the second round stayed silent.
struct TipCase {
    int latest;
    int tips;
};

class TitleToMapTip : public SceneSwitchTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(TitleToMapTip, ShowsTheRetryTipOnceBeyondLevelFour) {
    openPassesUpTo(GetParam().latest);
    // The limit lies between levels 4 and 5, so the case means nothing unless the progress really
    // stands at the given level.
    ASSERT_EQ(Singleton<GamePassManager>::getInstance()->getLatestPassId(), GetParam().latest);
    MainScene* scene = startMainScene();
    // The second round finds the flag isShowTipSToM already set by the first, which is what keeps
    // the tip from coming again.
    for (int round = 0; round < 2; ++round) {
        scene->changeScene(MainScene::kSceneTitle, eng::Node::create());
        scene->changeScene(MainScene::kSceneMap, eng::Node::create());
    }
    EXPECT_EQ(retryTipsMade, GetParam().tips);
    EXPECT_EQ(Singleton<UserDefultUtil>::getInstance()->getBoolForKey("isShowTipSToM"), GetParam().tips > 0);
    EXPECT_EQ(countLog(kAdLog), 4);  // type 1 to the title, type 2 to the map, twice
    // Music was playing all along, so neither change restarted it.
    EXPECT_EQ(themeMusicCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Latest, TitleToMapTip, ::testing::Values(TipCase{4, 0}, TipCase{5, 1}));

class PlayToMapTip : public SceneSwitchTest, public ::testing::WithParamInterface<TipCase> {};

// This direction keeps a flag of its own, isShowTipPToM. At a theme's last level no tip is shown
// and the flag stays false.
TEST_P(PlayToMapTip, ShowsTheRetryTipOnceExceptAtAThemesLastLevel) {
    openPassesUpTo(GetParam().latest);
    MainScene* scene = startMainScene();
    for (int round = 0; round < 2; ++round) {
        scene->changeScene(MainScene::kScenePlay, eng::Node::create());
        scene->changeScene(MainScene::kSceneMap, eng::Node::create());
    }
    EXPECT_EQ(retryTipsMade, GetParam().tips);
    EXPECT_EQ(Singleton<UserDefultUtil>::getInstance()->getBoolForKey("isShowTipPToM"), GetParam().tips > 0);
    // Back from play always starts the map music again: the first change plus two returns.
    EXPECT_EQ(themeMusicCount(), 3);
}

// 15, 30 and 45 are last levels and give no tip; 31, just past one, and 5, in the middle of a
// theme, give one each.
INSTANTIATE_TEST_SUITE_P(Latest, PlayToMapTip,
                         ::testing::Values(TipCase{15, 0}, TipCase{30, 0}, TipCase{31, 1}, TipCase{45, 0},
                                           TipCase{5, 1}));

TEST_F(SceneSwitchTest, TheRetryTipGoesAboveTheViewBelowTheTopBar) {
    openPassesUpTo(5);
    MainScene* scene = startMainScene();
    size_t before = scene->getWidgetContainer()->getChildrenCount();
    scene->changeScene(MainScene::kSceneTitle, eng::Node::create());
    scene->changeScene(MainScene::kSceneMap, eng::Node::create());
    ASSERT_EQ(scene->getWidgetContainer()->getChildrenCount(), before + 1);
    // Children tagged -1000 are passed over and the last of the others gives the order. The
    // starting 0 makes the check fail if no such child is found.
    int panelZ = 0;
    for (eng::Node* child : scene->getWidgetContainer()->getChildren())
        if (child->getTag() != -1000) panelZ = child->getZOrder();
    EXPECT_EQ(panelZ, 40);
}

TEST_F(SceneSwitchTest, TheRetryTipGoesWithTheViewItCameWith) {
    // Holds the tip after the scene has let it go, so that its parent can still be asked for.
    eng::RefPtr<eng::Node> tip;
    screenFactory::setRetryTipCreator([&tip](int) {
        tip = eng::Node::create();
        return tip.get();
    });
    openPassesUpTo(5);
    MainScene* scene = startMainScene();
    // Three ways for the map view to go. The last one keeps the scene id and replaces only the
    // view, which shows that the tip is tied to the view and not to the id.
    const struct {
        const char* name;
        std::function<void()> leave;
    } cases[] = {
        {"back to the title", [scene] { scene->changeScene(MainScene::kSceneTitle, eng::Node::create()); }},
        {"into a level", [scene] { scene->changeScene(MainScene::kScenePlay, eng::Node::create()); }},
        {"the view rebuilt", [scene] { scene->reInitScene(MainScene::kSceneMap, eng::Node::create()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tip is shown once per store, so the flag is cleared to get a new one for each case.
        Singleton<UserDefultUtil>::getInstance()->setBoolForKey("isShowTipSToM", false);
        scene->changeScene(MainScene::kSceneTitle, eng::Node::create());
        // Emptied first, so a tip found after the change was made by that change and is not left
        // from the previous case.
        tip = nullptr;
        scene->changeScene(MainScene::kSceneMap, eng::Node::create());
        ASSERT_NE(tip, nullptr);
        ASSERT_EQ(tip->getParent(), scene->getWidgetContainer());
        c.leave();
        EXPECT_EQ(tip->getParent(), nullptr);
    }
    // A tip that has closed itself is simply forgotten.
    Singleton<UserDefultUtil>::getInstance()->setBoolForKey("isShowTipSToM", false);
    scene->changeScene(MainScene::kSceneTitle, eng::Node::create());
    scene->changeScene(MainScene::kSceneMap, eng::Node::create());
    // The tip leaves before its view does. The following change must then take no other widget out
    // of the container, so the count stays the same.
    tip->removeFromParent();
    const size_t widgets = scene->getWidgetContainer()->getChildrenCount();
    scene->changeScene(MainScene::kSceneTitle, eng::Node::create());
    EXPECT_EQ(scene->getWidgetContainer()->getChildrenCount(), widgets);
}

TEST_F(SceneSwitchTest, MapToTitleStartsMusicOnlyWhenNoneIsPlaying) {
    MainScene* scene = startMainScene();
    // Silence is set directly in the recorder. The next change starts the theme a second time,
    // which sets playing to true again, and so the two changes after it leave the count at 2.
    sound.playing = false;
    scene->changeScene(MainScene::kSceneTitle, eng::Node::create());
    EXPECT_EQ(themeMusicCount(), 2);
    scene->changeScene(MainScene::kSceneMap, eng::Node::create());
    scene->changeScene(MainScene::kSceneTitle, eng::Node::create());
    EXPECT_EQ(themeMusicCount(), 2);
}

TEST_F(SceneSwitchTest, ChangingToTheCurrentViewDoesNothing) {
    MainScene* scene = startMainScene();
    eng::Node* map = scene->m_currentView;
    // Starting the scene has already recorded music, so both records are emptied to show only what
    // the two calls below do.
    logLines.clear();
    sound.music.clear();
    scene->changeScene(MainScene::kSceneMap, map);
    // The id differs but the node is the current view, and that alone makes the call do nothing:
    // the id stays at the map.
    scene->changeScene(MainScene::kScenePlay, map);
    EXPECT_EQ(scene->m_currentView, map);
    EXPECT_EQ(scene->m_currentSceneId, MainScene::kSceneMap);
    EXPECT_TRUE(sound.music.empty());
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SceneSwitchTest, PlayMusicFollowsTheThemeOfTheCurrentLevel) {
    openPassesUpTo(16);
    // Makes 16 the current level before the change to play, which picks its music by that level.
    Singleton<GamePassManager>::getInstance()->challengePass(16);
    MainScene* scene = startMainScene();
    scene->changeScene(MainScene::kScenePlay, eng::Node::create());
    EXPECT_EQ(sound.music.back(), musicFile("desert_music"));
    // The recorder starts at volume 1.0, so 0.8 was set by the scene.
    EXPECT_FLOAT_EQ(sound.musicVolume, 0.8f);
}

TEST_F(SceneSwitchTest, ReInitReplacesTheViewWithoutTheRules) {
    MainScene* scene = startMainScene();
    scene->changeScene(MainScene::kScenePlay, eng::Node::create());
    size_t musicBefore = sound.music.size();
    eng::Node* old = scene->m_currentView;
    // Created while the old view is still in place, so the two addresses differ. The old pointer
    // is only compared afterwards, never followed.
    eng::Node* fresh = eng::Node::create();
    scene->reInitScene(MainScene::kScenePlay, fresh);
    EXPECT_EQ(scene->m_currentView, fresh);
    EXPECT_EQ(fresh->getParent(), scene);
    EXPECT_NE(old, fresh);
    EXPECT_EQ(sound.music.size(), musicBefore);
    EXPECT_EQ(scene->m_currentSceneId, MainScene::kScenePlay);
}

}  // namespace

namespace {

TEST_F(SceneSwitchTest, ToastsBeforeTheMainSceneWaitForItsNoticeLayer) {
    // No main scene exists yet, so the message has to be kept until the notice layer is there. The
    // later toast adds to the same layer, giving 2.
    MainScene::showToast("no network");
    MainScene* scene = startMainScene();
    ASSERT_EQ(scene->getNotifyLayer()->getMessageCount(), 1u);
    MainScene::showToast("again");
    EXPECT_EQ(scene->getNotifyLayer()->getMessageCount(), 2u);
}

}  // namespace
