/*
 * Puts the game's global singletons into a known state for each panel test and points their
 * outputs at the fixture. SetUp empties the store, clears the remote parameters, rebuilds models
 * and settings on that store and installs the recorders. startMainScene then adds a desktop bridge
 * and runs the scene, so tests call it before they open a panel. TearDown withdraws the pointers
 * to fixture members while those members are still alive.
 */
#include "PanelsTestSupport.h"

#include <fstream>

#include "app/MainScene.h"
#include "app/StartLayer.h"
#include "config/GameConfig.h"
#include "config/SystemUtil.h"
#include "engine/base/Log.h"
#include "engine/store/UserDefault.h"
#include "model/GamePlayer.h"
#include "model/Singleton.h"
#include "platform/JavaBridge.h"
#include "platform/MusicEffectUtil.h"
#include "platform/PlatformUtil.h"
#include "platform/RemoteParameters.h"
#include "platform/SocialService.h"
#include "support/GameHostEnvironment.h"
#include "support/Models.h"
#include "ui/ButtonManager.h"

namespace panelstest {
namespace {

// Registered during static initialization, before the tests run. GoogleTest owns and deletes the
// environment, so this pointer must not be deleted here.
GameHostEnvironment* const s_env = static_cast<GameHostEnvironment*>(
    ::testing::AddGlobalTestEnvironment(new GameHostEnvironment({GD_TEST_ASSETS}, "panels")));

std::string storePath() {
    return s_env->dataDir() + "/store.db";
}

// The models and the game's settings, built again on the store as it is.
void rebuildModelsAndSettings() {
    rebuildModels();
    GameConfig::shareConfig()->init();
}

}  // namespace

void PanelsTest::SetUp() {
    EngineTest::SetUp();
    ButtonManager::getInstance()->reset();
    ASSERT_TRUE(reopenEmptyStore(storePath()));
    setRemoteParams("");
    rebuildModelsAndSettings();
    MusicEffectUtil::setOutput(&sound);
    PlatformUtil::sharePlatformUtil()->setSocialService(nullptr);
    eng::setLogSink([this](const std::string& line) { logLines.push_back(line); });
}

void PanelsTest::TearDown() {
    // Kept nodes go before the director is reset; left alone, they would be released with the
    // fixture's members, after the engine's own TearDown.
    m_kept.clear();
    eng::Director::getInstance()->reset();
    // The sink captures this, so it must not outlive the fixture. The bridge and sound pointers
    // below are cleared for the same reason.
    eng::setLogSink(nullptr);
    ButtonManager::getInstance()->reset();
    PlatformUtil::sharePlatformUtil()->setSocialService(nullptr);
    setJavaBridge(nullptr);
    systemUtil::setHostLanguage("");
    MusicEffectUtil::setOutput(nullptr);
    setRemoteParams("");
    EngineTest::TearDown();
}

MainScene* PanelsTest::startMainScene(const std::string& language, bool withTitle) {
    DesktopJavaBridge::Settings settings;
    settings.language = language;
    settings.dataDir = s_env->dataDir();
    m_bridge = std::make_unique<DesktopJavaBridge>(settings);
    m_bridge->onToast = [this](const std::string& text) { toasts.push_back(text); };
    m_bridge->onClipboard = [this](const std::string& text) {
        clipboard.push_back(text);
        return eng::setClipboardText(text);  // the system clipboard, as the desktop host has it
    };
    // Records the last argument, the address, and reports success without launching anything. argv
    // must not be empty.
    m_bridge->opener().setRunner([this](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
    });
    setJavaBridge(m_bridge.get());
    systemUtil::setHostLanguage(language);
    PlatformUtil::sharePlatformUtil()->setSocialService(nullptr);
    MainScene* scene = MainScene::create();
    eng::Director::getInstance()->runWithScene(scene);
    quietFrames(1);
    if (withTitle) return scene;
    // The title lies over the map at launch; the panels are tested on the map.
    for (eng::Node* child : std::vector<eng::Node*>(scene->getChildren()))
        if (auto* title = dynamic_cast<StartLayer*>(child)) title->onStartBtnClicked();
    quietFrames(1);
    return scene;
}

void PanelsTest::restart() {
    // Unlike SetUp, this reopens the file with its contents. The running scene and its panels stay
    // as they are.
    eng::UserDefault::getInstance().close();
    ASSERT_TRUE(eng::UserDefault::getInstance().open(storePath()));
    rebuildModelsAndSettings();
}

void PanelsTest::setRemoteParams(const std::string& lines) {
    const std::string path = s_env->dataDir() + "/test_params.txt";
    // The temporary stream closes at the end of this statement, so the lines are on disk before
    // loadLocalFile reads them.
    std::ofstream(path) << lines;
    RemoteParameters::getInstance().clearValues();
    RemoteParameters::getInstance().loadLocalFile(path);
}

GamePlayer* PanelsTest::player() {
    return Singleton<GamePlayer>::getInstance();
}

void PanelsTest::tap(const eng::Vec2& world) {
    eng::Director* d = eng::Director::getInstance();
    // All three positions are equal, so the touch has no movement, and it begins and ends without
    // a frame in between.
    m_touch.location = m_touch.previous = m_touch.start = world;
    m_touch.locationInView = d->convertToUI(world);
    d->getTouchDispatcher()->touchesBegan({&m_touch});
    d->getTouchDispatcher()->touchesEnded({&m_touch});
}

eng::Vec2 PanelsTest::centreOf(const eng::Node* node) {
    const eng::Size s = node->getContentSize();
    return node->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2));
}

bool PanelsTest::screenshot(const std::string& name) {
    frames(1);
    return s_env->host().saveScreenshot(std::string(GD_BINARY_DIR) + "/" + name);
}

}  // namespace panelstest
