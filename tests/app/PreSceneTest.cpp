// The loading scene: it moves on when loading is done and the remote parameters answered, a
// returning player waiting at most 10 s and nobody waiting without a network.
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "app/MainScene.h"
#include "app/PreScene.h"
#include "config/GameConfig.h"
#include "config/LocalizedText.h"
#include "engine/app/Director.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/TransitionFade.h"
#include "model/Singleton.h"
#include "model/UserDefultUtil.h"
#include "platform/RemoteParameters.h"

using shelltest::ShellTest;

namespace {

class PreSceneTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The answer is handed over only when the test says so.
        RemoteParameters::getInstance().setUrl("");
        RemoteParameters::getInstance().setDrivenByFrameLoop(false);
    }
    void TearDown() override {
        answer();  // gives the scene's extra reference back
        RemoteParameters::getInstance().setDrivenByFrameLoop(true);
        ShellTest::TearDown();
    }
    PreScene* start(bool returning, bool online) {
        // The fixture's fresh profile already marked the player as returning.
        Singleton<UserDefultUtil>::getInstance()->setIntegerForKey("isOldPlayer", returning ? 1 : 0);
        setNetwork(online);
        PreScene* scene = PreScene::create();
        eng::Director::getInstance()->runWithScene(scene);
        return scene;
    }
    void setNetwork(bool online);
    static void answer() { RemoteParameters::getInstance().pollMainThread(); }
    // Frames stepped until the scene finished, or -1 within the limit.
    int framesToFinish(PreScene* scene, int limit) {
        for (int f = 1; f <= limit; ++f) {
            frames(1);
            if (scene->isFinished()) return f;
        }
        return -1;
    }
};

void PreSceneTest::setNetwork(bool online) {
    DesktopJavaBridge::Settings settings;
    settings.language = "en";
    settings.offline = !online;
    m_offlineBridge = std::make_unique<DesktopJavaBridge>(settings);
    m_offlineBridge->onToast = [this](const std::string& text) { toasts.push_back(text); };
    setJavaBridge(m_offlineBridge.get());
}

TEST_F(PreSceneTest, AReturningPlayerWaitsTenSecondsForParametersThatNeverCome) {
    PreScene* scene = start(true, true);
    int f = framesToFinish(scene, 700);
    // 600 frames make 10 s; the frame that passes the limit moves on.
    EXPECT_GE(f, 600);
    EXPECT_LE(f, 602);
    EXPECT_TRUE(scene->isLoaded());
    EXPECT_EQ(scene->getRemoteResult(), -1);
    EXPECT_NE(MainScene::s_theScene, nullptr);
}

TEST_F(PreSceneTest, AFirstTimePlayerWaitsForTheAnswer) {
    PreScene* scene = start(false, true);
    EXPECT_EQ(framesToFinish(scene, 900), -1);
    answer();
    EXPECT_EQ(scene->getRemoteResult(), 0);  // no server: a failed answer still counts
    EXPECT_EQ(framesToFinish(scene, 2), 1);
}

TEST_F(PreSceneTest, WithoutANetworkNobodyWaitsButLoadingStillComesFirst) {
    PreScene* scene = start(false, false);
    EXPECT_TRUE(scene->isNetworkAvailable() == false);
    // The toast waits for the texts, which the loading step reads.
    EXPECT_TRUE(toasts.empty());
    int f = framesToFinish(scene, 60);
    ASSERT_GT(f, 0);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], getTextByKey("no_network_tip"));
    EXPECT_FALSE(toasts[0].empty());
    EXPECT_GE(f, 6);  // the loading step runs 0.1 s after the scene was built
    EXPECT_LE(f, 8);
}

TEST_F(PreSceneTest, AnEarlyAnswerDoesNotEndTheSceneBeforeLoading) {
    PreScene* scene = start(false, true);
    answer();
    EXPECT_EQ(scene->getRemoteResult(), 0);
    frames(3);
    EXPECT_FALSE(scene->isLoaded());
    EXPECT_FALSE(scene->isFinished());
    int f = framesToFinish(scene, 60);
    EXPECT_GT(f, 0);
    EXPECT_TRUE(scene->isLoaded());
}

struct FinishCase {
    const char* name;
    bool music, effects, review, offerWall;
};

class PreSceneFinish : public PreSceneTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(PreSceneFinish, AppliesTheSoundSettingsRegistersTheReminderAndFadesToTheMainScene) {
    const FinishCase& c = GetParam();
    GameConfig* config = GameConfig::shareConfig();
    config->setIsBackgroundMusicOn(c.music);
    config->setIsEffectOn(c.effects);
    config->setIsInReview(c.review);
    config->setIsOpenADWall(c.offerWall);
    PreScene* scene = start(false, false);
    const int f = framesToFinish(scene, 60);
    ASSERT_GT(f, 0);
    EXPECT_FLOAT_EQ(sound.musicVolume, c.music ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(sound.effectsVolume, c.effects ? 1.0f : 0.0f);
    EXPECT_EQ(countLog("注册本地推送"), 1);
    EXPECT_EQ(countLog("offer wall"), !c.review && c.offerWall ? 1 : 0);
    EXPECT_EQ(countLog("region lookup"), 1);

    // The main scene is built at once and faded in over 0.4 s.
    MainScene* main = MainScene::s_theScene;
    ASSERT_NE(main, nullptr);
    eng::Director* d = eng::Director::getInstance();
    frames(1);
    EXPECT_NE(dynamic_cast<eng::TransitionFade*>(d->getRunningScene()), nullptr);
    frames(20);  // 0.35 s into the fade
    EXPECT_NE(d->getRunningScene(), main);
    frames(6);
    EXPECT_EQ(d->getRunningScene(), main);
    // Finished once: nothing is registered or built again.
    frames(30);
    EXPECT_EQ(countLog("注册本地推送"), 1);
    EXPECT_EQ(MainScene::s_theScene, main);
    config->setIsInReview(true);
    config->setIsOpenADWall(false);
    config->setIsBackgroundMusicOn(true);
    config->setIsEffectOn(true);
}

INSTANTIATE_TEST_SUITE_P(Settings, PreSceneFinish,
                         ::testing::Values(FinishCase{"AllOnInReview", true, true, true, true},
                                           FinishCase{"MusicOffOfferWallOn", false, true, false, true},
                                           FinishCase{"EffectsOffOfferWallOff", true, false, false, false}),
                         [](const testing::TestParamInfo<FinishCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(PreSceneTest, TheCloudAnimationShowsItsThirdImageTwice) {
    PreScene* scene = start(false, false);
    ASSERT_GT(framesToFinish(scene, 60), 0);
    eng::Animation* cloud = eng::AnimationCache::getInstance().animationByName("cloud_animation");
    ASSERT_NE(cloud, nullptr);
    ASSERT_EQ(cloud->getFrames().size(), 6u);
    EXPECT_EQ(cloud->getFrames()[1].frame->getTexture(), cloud->getFrames()[2].frame->getTexture());
    EXPECT_NE(cloud->getFrames()[0].frame->getTexture(), cloud->getFrames()[1].frame->getTexture());
    eng::Animation* ing = eng::AnimationCache::getInstance().animationByName("ing_animation");
    ASSERT_NE(ing, nullptr);
    EXPECT_EQ(ing->getFrames().size(), 10u);
}

}  // namespace
