#include "PanelsTestSupport.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <new>

#include "app/MainScene.h"
#include "app/StartLayer.h"
#include "config/GameConfig.h"
#include "config/LuaWrapper.h"
#include "config/SystemUtil.h"
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/resource/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "model/GamePassManager.h"
#include "model/GamePlayer.h"
#include "model/GameSkill.h"
#include "model/GameThemeManager.h"
#include "model/Singleton.h"
#include "platform/JavaBridge.h"
#include "platform/MusicEffectUtil.h"
#include "platform/PlatformUtil.h"
#include "platform/RemoteParameters.h"
#include "platform/SocialService.h"
#include "ui/ButtonManager.h"

namespace panelstest {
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
        eng::FileUtils::getInstance().setSearchPaths({GD_TEST_ASSETS});
        char dir[] = "/tmp/gd-panels-test-XXXXXX";
        ASSERT_NE(::mkdtemp(dir), nullptr);
        g_dir = dir;
        eng::FileUtils::getInstance().setWritablePath(g_dir + "/");
        ASSERT_TRUE(eng::UserDefault::getInstance().open(g_dir + "/store.db"));
        LuaWrapper::loadLuaFiles();
        LuaWrapper::initLuaCfg();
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

void rebuildModels() {
    rebuild<GameThemeManager>();
    rebuild<GameSkill>();
    rebuild<GamePassManager>();
    rebuild<GamePlayer>();
    GameConfig::shareConfig()->init();
}

}  // namespace

void PanelsTest::SetUp() {
    EngineTest::SetUp();
    ButtonManager::getInstance()->reset();
    eng::UserDefault::getInstance().close();
    const std::string store = g_dir + "/store.db";
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(store + suffix);
    ASSERT_TRUE(eng::UserDefault::getInstance().open(store));
    setRemoteParams("");
    rebuildModels();
    MusicEffectUtil::setOutput(&sound);
    PlatformUtil::sharePlatformUtil()->setSocialService(nullptr);
    eng::setLogSink([this](const std::string& line) { logLines.push_back(line); });
}

void PanelsTest::TearDown() {
    m_kept.clear();
    eng::Director::getInstance()->reset();
    eng::setLogSink(nullptr);
    ButtonManager::getInstance()->reset();
    PlatformUtil::sharePlatformUtil()->setSocialService(nullptr);
    setJavaBridge(nullptr);
    systemUtil::setHostLanguage("");
    MusicEffectUtil::setOutput(nullptr);
    setRemoteParams("");
    EngineTest::TearDown();
}

MainScene* PanelsTest::startMainScene(const std::string& language) {
    DesktopJavaBridge::Settings settings;
    settings.language = language;
    settings.dataDir = g_dir;
    m_bridge = std::make_unique<DesktopJavaBridge>(settings);
    m_bridge->onToast = [this](const std::string& text) { toasts.push_back(text); };
    m_bridge->onClipboard = [this](const std::string& text) { clipboard.push_back(text); };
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
    // The title lies over the map at launch; the panels are tested on the map.
    for (eng::Node* child : std::vector<eng::Node*>(scene->getChildren()))
        if (auto* title = dynamic_cast<StartLayer*>(child)) title->onStartBtnClicked();
    quietFrames(1);
    return scene;
}

void PanelsTest::restart() {
    eng::UserDefault::getInstance().close();
    ASSERT_TRUE(eng::UserDefault::getInstance().open(g_dir + "/store.db"));
    rebuildModels();
}

void PanelsTest::setRemoteParams(const std::string& lines) {
    const std::string path = g_dir + "/test_params.txt";
    std::ofstream(path) << lines;
    RemoteParameters::getInstance().clearValues();
    RemoteParameters::getInstance().loadLocalFile(path);
}

GamePlayer* PanelsTest::player() {
    return Singleton<GamePlayer>::getInstance();
}

void PanelsTest::quietFrames(int n) {
    eng::Director* d = eng::Director::getInstance();
    eng::Renderer* r = d->getRenderer();
    d->setRenderer(nullptr);
    frames(n);
    d->setRenderer(r);
}

void PanelsTest::tap(const eng::Vec2& world) {
    eng::Director* d = eng::Director::getInstance();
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
    return g_host && g_host->saveScreenshot(std::string(GD_BINARY_DIR) + "/" + name);
}

}  // namespace panelstest
