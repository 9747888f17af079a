/*
 * Sets up the surroundings in which the shell tests run and takes them down again. One
 * environment, registered as the program loads, provides the host, the data directory and the
 * animations for the whole binary. Around each test the fixture then opens an empty store,
 * rebuilds the models on it and points the sound, log, bridge and retry tip hooks at its own
 * recording members. TearDown has to clear those hooks, because they refer to a fixture object
 * that dies with the test.
 */
#include "ShellTestSupport.h"

#include <filesystem>

#include "action/AnimatePacker.h"
#include "app/MainScene.h"
#include "app/ScreenFactory.h"
#include "config/ConfigRows.h"
#include "engine/base/Log.h"
#include "model/PassViewFactory.h"
#include "platform/DesktopJavaBridge.h"
#include "platform/JavaBridge.h"
#include "platform/MusicEffectUtil.h"
#include "support/GameHostEnvironment.h"

namespace shelltest {
namespace {

// Sixty levels from the fixture; every other script and picture from the built assets.
class ShellEnvironment : public GameHostEnvironment {
public:
    ShellEnvironment() : GameHostEnvironment({GD_TEST_FIXTURES "/app", GD_TEST_ASSETS}, "shell") {}
    void SetUp() override {
        GameHostEnvironment::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the animations would be loaded on a host that failed to start.
        if (::testing::Test::HasFatalFailure()) return;
        for (const char* pack : {"animation/animation.xml", "animation/sea_animation.xml"})
            AnimatePacker::getInstance()->loadAnimations(pack);
    }
};

// Runs during static initialisation, so the environment is known before the tests start.
// GoogleTest owns the object and deletes it; this pointer only gives the fixture access to it.
ShellEnvironment* const s_env =
    static_cast<ShellEnvironment*>(::testing::AddGlobalTestEnvironment(new ShellEnvironment()));

}  // namespace

void ShellTest::SetUp() {
    EngineTest::SetUp();
    ASSERT_TRUE(reopenEmptyStore(s_env->dataDir() + "/store.db"));
    // The models are rebuilt after the store was emptied, so that they do not carry over the
    // previous test's data.
    rebuildModels();

    MusicEffectUtil::setOutput(&sound);
    setLanguage("en");
    eng::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    // Counts the request and hands back an empty node in place of the real tip panel.
    screenFactory::setRetryTipCreator([this](int) {
        ++retryTipsMade;
        return eng::Node::create();
    });
}

void ShellTest::TearDown() {
    // The scenes go first, while the hooks are still in place for anything they call on their way
    // out.
    eng::Director::getInstance()->reset();
    screenFactory::setRetryTipCreator(nullptr);
    PassViewFactory::setPresenter(nullptr);
    PassViewFactory::setCreator(nullptr);  // a launch step installs the real level view
    eng::setLogSink(nullptr);
    setJavaBridge(nullptr);
    MusicEffectUtil::setOutput(nullptr);
    EngineTest::TearDown();
}

void ShellTest::setLanguage(const std::string& lang) {
    DesktopJavaBridge::Settings settings;
    settings.language = lang;
    settings.dataDir = s_env->dataDir();
    auto bridge = std::make_unique<DesktopJavaBridge>(settings);
    bridge->onToast = [this](const std::string& text) {
        toasts.push_back(text);
        // Before a main scene exists a toast is only recorded.
        if (MainScene::s_theScene) MainScene::s_theScene->addNotifyMessage(text, eng::Color3B(255, 255, 255));
    };
    // The new bridge is installed before the old one is destroyed by the assignment below, so the
    // global pointer never refers to a deleted bridge.
    setJavaBridge(bridge.get());
    m_bridge = std::move(bridge);
}

bool ShellTest::saveScreenshot(const std::string& name) {
    std::string dir = std::string(GD_BINARY_DIR) + "/screenshots/shell";
    std::error_code ec;
    // The error code form does not throw. If the directory can't be made, the save below fails and
    // its result reports it.
    std::filesystem::create_directories(dir, ec);
    return s_env->host().saveScreenshot(dir + "/" + name + ".png");
}

MainScene* ShellTest::startMainScene() {
    MainScene* scene = MainScene::create();
    eng::Director::getInstance()->runWithScene(scene);
    frames(1);
    return scene;
}

int ShellTest::countLog(const std::string& part) const {
    int n = 0;
    for (const auto& l : logLines)
        if (l.find(part) != std::string::npos) ++n;
    return n;
}

std::string ShellTest::musicFile(const char* name) {
    return cfg::soundPath(name);
}

}  // namespace shelltest
