/*
 * Runs screen tests on one headless host that stays open for the whole binary, while the store,
 * the models and the main scene are made anew for each test. The environment loads the
 * configuration and installs the screens once. A test's set-up then goes in a fixed order: temp
 * folder, store, models, scene, first frame. The helpers that reopen the store rebuild the models
 * afterwards, so that none keeps values from the store before. Fingers send touches through the
 * director's dispatcher, and log and analytics lines are collected for the checks.
 */
#include "ScreensTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/GameApplication.h"
#include "app/MainScene.h"
#include "app/StartLayer.h"
#include "config/LuaWrapper.h"
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/resource/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/GamePlayer.h"
#include "model/Singleton.h"
#include "platform/Analytics.h"
#include "platform/RemoteParameters.h"
#include "play/PassView.h"
#include "screens/ScreenInstall.h"
#include "support/HeadlessHost.h"
#include "support/Models.h"
#include "ui/ButtonManager.h"

namespace screentest {

namespace {

class ScreensEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(openHeadless(m_host));
        eng::FileUtils::getInstance().setSearchPaths({GD_TEST_FIXTURES "/screens", GD_TEST_ASSETS});
        LuaWrapper::loadLuaFiles();
        LuaWrapper::initLuaCfg();
        PassView::registerFactory();
        GameApplication::installShellHooks();
        installScreens();
    }
    void TearDown() override { m_host.close(); }
    eng::Host& host() { return m_host; }

private:
    eng::Host m_host;
};

// Registered during static initialisation, before the tests run. googletest takes ownership of the
// environment, so this pointer must not be deleted.
ScreensEnvironment* const s_env =
    static_cast<ScreensEnvironment*>(::testing::AddGlobalTestEnvironment(new ScreensEnvironment()));

}  // namespace

eng::Host& host() {
    return s_env->host();
}

void ScreenTest::SetUp() {
    EngineTest::SetUp();
    // The sink captures this, so TearDown has to clear it before the fixture is destroyed.
    eng::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    ButtonManager::getInstance()->reset();
    // mkdtemp writes the final name over the X's, so it needs a writable array and not a literal.
    char dir[] = "/tmp/gd-screens-test-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    dataDir = dir;
    eng::FileUtils::getInstance().setWritablePath(dataDir);
    ASSERT_TRUE(eng::UserDefault::getInstance().open(dataDir + "/store.db"));
    RemoteParameters::getInstance().clearValues();
    Analytics::getInstance()->start("0123456789abcdef01234567", "test");
    // The store has to be open on its new path by now, or the models would start from another
    // test's state.
    rebuildModels();
    scene = MainScene::create();
    ASSERT_NE(scene, nullptr);
    eng::Director::getInstance()->runWithScene(scene);
    frames(1);
}

void ScreenTest::TearDown() {
    scene = nullptr;
    eng::Director::getInstance()->reset();
    ButtonManager::getInstance()->reset();
    Analytics::getInstance()->stop();
    RemoteParameters::getInstance().clearValues();
    eng::UserDefault::getInstance().close();
    eng::setLogSink(nullptr);
    // With an error code, a failed removal is ignored instead of throwing out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    EngineTest::TearDown();
}

// Wins are limited by the open levels: progress(5, 2, 3) opens 1 to 5 and wins 1 and 2 with three
// stars, while progress(3, 5) wins just 1 to 3. An id without a model is skipped.
void ScreenTest::progress(int open, int won, int stars) {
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

void ScreenTest::setStones(int n) {
    Singleton<GamePlayer>::getInstance()->setStones(n, false);
}
int ScreenTest::stones() const {
    return Singleton<GamePlayer>::getInstance()->getStones();
}
int ScreenTest::coins() const {
    return Singleton<GamePlayer>::getInstance()->getCoins();
}

void ScreenTest::setRemoteParams(const std::string& lines) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // loadLocalFile reads it. Each call replaces the file's earlier lines.
    std::ofstream(dataDir + "/" + RemoteParameters::kLocalFileName) << lines;
    RemoteParameters::getInstance().clearValues();
    ASSERT_TRUE(RemoteParameters::getInstance().loadLocalFile());
}

void ScreenTest::freshProfile() {
    ASSERT_TRUE(reopenEmptyStore(dataDir + "/store.db"));
    rebuildModels();
}

void ScreenTest::hideTitle() {
    // Walks a copy of the child list, because removeFromParent changes the scene's own list.
    for (eng::Node* child : std::vector<eng::Node*>(scene->getChildren()))
        if (dynamic_cast<StartLayer*>(child)) child->removeFromParent();
}

// Opens the same path without deleting the file, so saved progress survives, unlike in
// freshProfile.
void ScreenTest::restartGame() {
    eng::UserDefault::getInstance().close();
    ASSERT_TRUE(eng::UserDefault::getInstance().open(dataDir + "/store.db"));
    rebuildModels();
}

std::vector<std::string> ScreenTest::analyticsLines() const {
    // The update comes before the file is opened, so that whatever it writes is part of the read.
    Analytics::getInstance()->update(0);
    std::ifstream in(Analytics::getInstance()->getPath());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool ScreenTest::analyticsHas(const std::string& part) const {
    for (const std::string& line : analyticsLines())
        if (line.find(part) != std::string::npos) return true;
    return false;
}

int ScreenTest::countLog(const std::string& part) const {
    int n = 0;
    // Adds 0 or 1 per line, so a line that holds the text twice counts once.
    for (const std::string& line : logLines) n += line.find(part) != std::string::npos;
    return n;
}

void ScreenTest::Finger::at(eng::Vec2 p) {
    touch.previous = touch.location;
    touch.location = p;
    touch.locationInView = eng::Director::getInstance()->convertToUI(p);
}

void ScreenTest::Finger::down(eng::Vec2 p) {
    at(p);
    touch.start = p;
    // Replaces the previous point that at() took from the last gesture. A finger lifted at (100,
    // 200) and pressed at (300, 400) thus begins with no movement.
    touch.previous = p;
    eng::Director::getInstance()->getTouchDispatcher()->touchesBegan({&touch});
}

void ScreenTest::Finger::move(eng::Vec2 p) {
    at(p);
    eng::Director::getInstance()->getTouchDispatcher()->touchesMoved({&touch});
}

void ScreenTest::Finger::up(eng::Vec2 p) {
    at(p);
    eng::Director::getInstance()->getTouchDispatcher()->touchesEnded({&touch});
}

eng::Vec2 worldCentre(const eng::Node* node) {
    const eng::Size s = node->getContentSize();
    return node->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2));
}

}  // namespace screentest
