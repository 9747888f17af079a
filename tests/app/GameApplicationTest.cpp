// The launch step and the app's background and foreground.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ShellTestSupport.h"
#include "app/GameApplication.h"
#include "app/HostEntryPoints.h"
#include "app/PreScene.h"
#include "config/GameConfig.h"
#include "engine/app/Director.h"
#include "platform/Analytics.h"
#include "platform/RemoteParameters.h"

using shelltest::ShellTest;

namespace {

// The fixture lets tests launch the application in full, then undoes what a launch leaves in the
// shared director, analytics and remote parameters, all of which outlive a single test.
class GameApplicationTest : public ShellTest {
protected:
    // The parameters are answered first so that a loading scene gives up its hold on itself before
    // the base class resets the director.
    void TearDown() override {
        // The loading scene holds itself until the parameters answer.
        RemoteParameters::getInstance().pollMainThread();
        Analytics::getInstance()->stop();
        eng::Director::getInstance()->setFrameSize(m_frame);
        eng::Director::getInstance()->setDesignResolutionSize(640, 1366);
        ShellTest::TearDown();
    }
    // Reads the whole analytics file as it is now. A file that can't be opened gives an empty
    // string, so the searches on it fail instead of passing by accident.
    std::string analyticsText() const {
        std::ifstream in(Analytics::getInstance()->getPath());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Initialised when the fixture is constructed, before a test body changes the frame size, so
    // TearDown can put the old size back.
    eng::Size m_frame = eng::Director::getInstance()->getFrameSize();
};

TEST_F(GameApplicationTest, LaunchPicksTheDesignByTheScreensShapeAndRunsTheLoadingScene) {
    // Width divided by height decides: 768x1024 is 0.75 and gets the wide design, while 640x900 at
    // 0.71 and 720x1280 at 0.56 get 640.
    struct Case {
        float w, h, designWidth;
    } cases[] = {{768, 1024, 768}, {720, 1280, 640}, {640, 900, 640}};
    eng::Director* director = eng::Director::getInstance();
    for (const Case& c : cases) {
        director->reset();
        // The size must be set before the launch, which reads it to choose the design.
        director->setFrameSize(eng::Size(c.w, c.h));
        ASSERT_TRUE(GameApplication::sharedApplication()->applicationDidFinishLaunching());
        EXPECT_EQ(director->getDesignResolutionSize().width, c.designWidth) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(director->getAnimationInterval(), 1.0f / 60.0f);
        frames(1);
        EXPECT_NE(dynamic_cast<PreScene*>(director->getRunningScene()), nullptr);
        // Each round leaves a loading scene waiting, so it is answered here before the next reset.
        RemoteParameters::getInstance().pollMainThread();
    }
    EXPECT_TRUE(Analytics::getInstance()->isStarted());
}

TEST_F(GameApplicationTest, TheBackgroundStopsTheFrameLoopAndTheForegroundRestartsIt) {
    ASSERT_TRUE(GameApplication::sharedApplication()->applicationDidFinishLaunching());
    GameApplication::sharedApplication()->applicationDidEnterBackground();
    EXPECT_FALSE(eng::Director::getInstance()->isAnimating());
    GameApplication::sharedApplication()->applicationWillEnterForeground();
    EXPECT_TRUE(eng::Director::getInstance()->isAnimating());
    frames(1);  // the service writes its lines once a frame
    std::string text = analyticsText();
    EXPECT_NE(text.find("\"kind\":\"background\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"kind\":\"foreground\""), std::string::npos) << text;
    // Started with the build's channel.
    EXPECT_NE(text.find(std::string("\"channel\":\"") + GameConfig::getChannel() + "\""), std::string::npos)
        << text;
}

TEST_F(GameApplicationTest, TheBackgroundHoldsTheMusicAndTheEffectsAndTheForegroundTakesThemUp) {
    ASSERT_TRUE(GameApplication::sharedApplication()->applicationDidFinishLaunching());
    frames(1);
    sound.pauses.clear();
    // what the hosts call when the window is minimised or the app leaves the screen, and back
    hostEnteredBackground();
    EXPECT_EQ(sound.pauses, (std::vector<std::string>{"pause music", "pause effects"}));
    sound.pauses.clear();
    hostWillEnterForeground();
    EXPECT_EQ(sound.pauses, (std::vector<std::string>{"resume music", "resume effects"}));
}

}  // namespace
