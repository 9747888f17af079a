#include "ShellTestSupport.h"

#include <unistd.h>

#include <filesystem>
#include <new>

#include "action/AnimatePacker.h"
#include "app/MainScene.h"
#include "app/ScreenFactory.h"
#include "config/ConfigRows.h"
#include "config/LuaWrapper.h"
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/resource/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "model/GamePassManager.h"
#include "model/GamePlayer.h"
#include "model/GameSkill.h"
#include "model/GameThemeManager.h"
#include "model/PassViewFactory.h"
#include "model/Singleton.h"
#include "platform/DesktopJavaBridge.h"
#include "platform/JavaBridge.h"
#include "platform/MusicEffectUtil.h"

namespace shelltest {
namespace {

std::string g_dir;
eng::Host* g_host = nullptr;

class HostEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        eng::HostOptions opts;
        opts.headless = true;
        opts.width = 640;
        opts.height = 1366;
        ASSERT_TRUE(m_host.open(opts));
        g_host = &m_host;
        // Sixty levels from the fixture; every other script and picture from the built assets.
        eng::FileUtils::getInstance().setSearchPaths({GD_TEST_FIXTURES "/app", GD_TEST_ASSETS});
        char dir[] = "/tmp/gd-shell-test-XXXXXX";
        ASSERT_NE(::mkdtemp(dir), nullptr);
        g_dir = dir;
        eng::FileUtils::getInstance().setWritablePath(g_dir);
        ASSERT_TRUE(eng::UserDefault::getInstance().open(g_dir + "/store.db"));
        LuaWrapper::loadLuaFiles();
        LuaWrapper::initLuaCfg();
        for (const char* pack : {"animation/animation.xml", "animation/sea_animation.xml"})
            AnimatePacker::getInstance()->loadAnimations(pack);
    }
    void TearDown() override {
        eng::UserDefault::getInstance().close();
        g_host = nullptr;
        m_host.close();
        std::error_code ignored;
        std::filesystem::remove_all(g_dir, ignored);
    }

private:
    eng::Host m_host;
};

const auto* const s_env = ::testing::AddGlobalTestEnvironment(new HostEnvironment());

template <class T>
void rebuild() {
    T* model = Singleton<T>::getInstance();
    model->~T();
    new (model) T();
}

}  // namespace

void ShellTest::SetUp() {
    EngineTest::SetUp();
    eng::UserDefault::getInstance().close();
    std::string store = g_dir + "/store.db";
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(store + suffix);
    ASSERT_TRUE(eng::UserDefault::getInstance().open(store));
    rebuild<GameThemeManager>();
    rebuild<GameSkill>();
    rebuild<GamePassManager>();
    rebuild<GamePlayer>();

    MusicEffectUtil::setOutput(&sound);
    setLanguage("en");
    eng::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    screenFactory::setRetryTipCreator([this](int) {
        ++retryTipsMade;
        return eng::Node::create();
    });
}

void ShellTest::TearDown() {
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
    settings.dataDir = g_dir;
    auto bridge = std::make_unique<DesktopJavaBridge>(settings);
    bridge->onToast = [this](const std::string& text) {
        toasts.push_back(text);
        if (MainScene::s_theScene) MainScene::s_theScene->addNotifyMessage(text, eng::Color3B(255, 255, 255));
    };
    setJavaBridge(bridge.get());
    m_bridge = std::move(bridge);
}

bool ShellTest::saveScreenshot(const std::string& name) {
    std::string dir = std::string(GD_BINARY_DIR) + "/screenshots/shell";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return g_host && g_host->saveScreenshot(dir + "/" + name + ".png");
}

MainScene* ShellTest::startMainScene() {
    MainScene* scene = MainScene::create();
    eng::Director::getInstance()->runWithScene(scene);
    frames(1);
    return scene;
}

void ShellTest::openPassesUpTo(int n) {
    for (int id = 1; id <= n; ++id) {
        GamePass* pass = Singleton<GamePassManager>::getInstance()->getPassModel(id);
        ASSERT_NE(pass, nullptr) << id;
        if (!pass->isOpen()) pass->openPass();
    }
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
