/*
 * Brings the real game up without a visible window and takes it down again, with state of two
 * lifetimes. What is loaded once per binary, and the window itself, belong to a googletest
 * environment; the store, models, bridge and main scene are made by start() and cleared by
 * finish() for each screen or level. openHost() links the two, reopening the shared window only
 * when the size changes. progress(), setStones() and hideTitle() work on what start() made, so
 * they come after it.
 */
#include "LayoutTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/GameApplication.h"
#include "app/MainScene.h"
#include "app/StartLayer.h"
#include "config/GameConfig.h"
#include "config/LuaWrapper.h"
#include "config/SystemUtil.h"
#include "engine/platform/Host.h"
#include "engine/render/Renderer.h"
#include "engine/resource/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/GamePlayer.h"
#include "model/Singleton.h"
#include "platform/JavaBridge.h"
#include "platform/MusicEffectUtil.h"
#include "platform/PlatformUtil.h"
#include "platform/RemoteParameters.h"
#include "platform/SocialService.h"
#include "play/PassView.h"
#include "screens/ScreenInstall.h"
#include "support/Models.h"
#include "ui/ButtonManager.h"

namespace layouttest {

namespace {

class LayoutEnvironment : public ::testing::Environment {
public:
    // googletest runs this once before the first test, so start() does not repeat any of it.
    void SetUp() override {
        eng::FileUtils::getInstance().setSearchPaths({GD_TEST_ASSETS});
        LuaWrapper::loadLuaFiles();
        LuaWrapper::initLuaCfg();
        PassView::registerFactory();
        GameApplication::installShellHooks();
        installScreens();
    }
    void TearDown() override { host.close(); }
    eng::Host host;
    // No requested shape is 0 x 0, so the first openHost() opens the window.
    Shape open{0, 0};
};

// Initialising this pointer registers the environment before main runs. googletest owns and
// deletes the object; the pointer only lets openHost() reach it.
LayoutEnvironment* const s_env =
    static_cast<LayoutEnvironment*>(::testing::AddGlobalTestEnvironment(new LayoutEnvironment()));

}  // namespace

const std::vector<Shape>& shapes() {
    static const std::vector<Shape> list = {{640, 1136}, {640, 960}, {640, 1280}, {640, 1386}, {768, 1024}};
    return list;
}

const std::vector<std::string>& languages() {
    static const std::vector<std::string> list = {"en", "zh-Hans", "zh-Hant"};
    return list;
}

eng::Host& openHost(const Shape& shape) {
    // Tests that follow each other at one size share the window; a new size closes it before
    // opening again.
    if (s_env->open.width != shape.width || s_env->open.height != shape.height) {
        s_env->host.close();
        eng::HostOptions opts;
        opts.headless = true;
        opts.width = shape.width;
        opts.height = shape.height;
        EXPECT_TRUE(s_env->host.open(opts));
        s_env->open = shape;
    }
    return s_env->host;
}

// The ASSERTs leave only this function, so a caller that goes on must check for a fatal failure
// itself.
void LayoutTest::start(const Shape& shape, const std::string& lang) {
    openHost(shape);
    eng::Director::getInstance()->reset();
    ButtonManager::getInstance()->reset();
    // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char dir[] = "/tmp/gd-layout-test-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    dataDir = dir;
    eng::FileUtils::getInstance().setWritablePath(dataDir);
    ASSERT_TRUE(eng::UserDefault::getInstance().open(dataDir + "/store.db"));
    RemoteParameters::getInstance().clearValues();
    rebuildModels();
    GameConfig::shareConfig()->init();
    // Must be set before makeBridge(), which reads it, as does a later goOffline().
    m_lang = lang;
    makeBridge(false);
    systemUtil::setHostLanguage(lang);
    PlatformUtil::sharePlatformUtil()->setSocialService(nullptr);
    scene = MainScene::create();
    ASSERT_NE(scene, nullptr);
    eng::Director::getInstance()->runWithScene(scene);
    quietFrames(1);
}

// Also called in mid-game by goOffline(). Assigning m_bridge destroys the previous bridge, so the
// global pointer has to be set to the new one at the end.
void LayoutTest::makeBridge(bool offline) {
    DesktopJavaBridge::Settings settings;
    settings.language = m_lang;
    settings.offline = offline;
    settings.dataDir = dataDir;
    m_bridge = std::make_unique<DesktopJavaBridge>(settings);
    // Toasts are drawn in the game, as the desktop host draws them.
    m_bridge->onToast = [](const std::string& text) { MainScene::showToast(text); };
    // This and the runner below report success without doing anything, so a test touches no real
    // clipboard and starts no program.
    m_bridge->onClipboard = [](const std::string&) { return true; };
    m_bridge->opener().setRunner([](const std::vector<std::string>&) { return true; });
    setJavaBridge(m_bridge.get());
}

void LayoutTest::goOffline() {
    makeBridge(true);
}

// Runs finish() once more even if the test called it, which also cleans up after a test that
// stopped at an ASSERT.
void LayoutTest::TearDown() {
    finish();
    EngineTest::TearDown();
}

void LayoutTest::finish() {
    // The director reset below lets go of the running scene, so this plain pointer must not
    // outlive it.
    scene = nullptr;
    eng::Director::getInstance()->reset();
    ButtonManager::getInstance()->reset();
    PlatformUtil::sharePlatformUtil()->setSocialService(nullptr);
    setJavaBridge(nullptr);
    systemUtil::setHostLanguage("");
    RemoteParameters::getInstance().clearValues();
    // The store lives in dataDir, so it is closed before the directory is deleted.
    eng::UserDefault::getInstance().close();
    std::error_code ec;
    // An empty dataDir marks a run already taken down, so a second finish() deletes nothing. With
    // the error code, a failed removal does not throw.
    if (!dataDir.empty()) std::filesystem::remove_all(dataDir, ec);
    dataDir.clear();
}

// progress(3, 2) opens levels 1 to 3 and wins 1 and 2 with a score of 100 each, leaving 3 open and
// unwon. Wins happen inside the opening loop, so `won` above `open` adds nothing, and ids without
// a model are skipped.
void LayoutTest::progress(int open, int won, int stars) {
    GamePassManager* roster = Singleton<GamePassManager>::getInstance();
    for (int id = 1; id <= open; ++id)
        if (GamePass* pass = roster->getPassModel(id)) {
            pass->openPass();
            if (id <= won) {
                Report r;
                r.isWin = 1;
                r.score = 100;
                r.stars = stars;
                pass->onPassWin(r);
            }
        }
}

void LayoutTest::setStones(int n) {
    Singleton<GamePlayer>::getInstance()->setStones(n, false);
}

void LayoutTest::hideTitle() {
    // Walks a copy of the child list, because removeFromParent() changes the original during the
    // loop.
    for (eng::Node* child : std::vector<eng::Node*>(scene->getChildren()))
        if (dynamic_cast<StartLayer*>(child)) child->removeFromParent();
}

// Depth first, a node before its children: if a tag occurs twice, the earlier node in that order
// is returned.
eng::Node* findByTag(eng::Node* root, int tag) {
    if (root->getTag() == tag) return root;
    for (eng::Node* c : root->getChildren())
        if (eng::Node* n = findByTag(c, tag)) return n;
    return nullptr;
}

// "pause  640x960 en  # text" becomes "pause 640x960 en", the same form as the keys
// ScreenMatrixTest builds. Lines with fewer than three words are skipped, words after the third
// are dropped, and a file that cannot be opened gives an empty list.
std::vector<std::string> readList(const std::string& path) {
    std::vector<std::string> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string a, b, c;
        if (words >> a >> b >> c) out.push_back(a + " " + b + " " + c);
    }
    return out;
}

}  // namespace layouttest
