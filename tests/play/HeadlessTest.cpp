/*
 * Opens a single headless host when the first suite starts and keeps it for the whole process.
 * Each test then gets that host's renderer, the test search paths and a log sink that fills m_log,
 * which logged() searches. After the test the sink is removed and the shared caches are emptied.
 */
#include "HeadlessTest.h"

#include <memory>

#include "config/LuaWrapper.h"
#include "engine/base/Log.h"
#include "engine/lua/LuaEngine.h"
#include "engine/platform/Host.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/resource/FileUtils.h"
#include "support/HeadlessHost.h"

namespace {
std::unique_ptr<eng::Host>& host() {
    static std::unique_ptr<eng::Host> h;
    return h;
}
}  // namespace

void HeadlessTest::SetUpTestSuite() {
    // The test framework calls this once per suite, so later suites find the host already there.
    if (host()) return;
    host() = std::make_unique<eng::Host>();
    ASSERT_TRUE(openHeadless(*host()));
}

void HeadlessTest::SetUp() {
    EngineTest::SetUp();
    eng::FileUtils::getInstance().setSearchPaths({std::string(GD_TEST_FIXTURES) + "/play", GD_TEST_ASSETS});
    eng::Director::getInstance()->setRenderer(host()->getRenderer());
    eng::setLogSink([this](const std::string& line) { m_log.push_back(line); });
}

void HeadlessTest::TearDown() {
    // The sink holds a pointer to this fixture and must be gone before the fixture is destroyed.
    eng::setLogSink({});
    EngineTest::TearDown();
    eng::Director::getInstance()->setRenderer(host()->getRenderer());
    eng::AnimationCache::getInstance().removeAllAnimations();
    eng::SpriteFrameCache::getInstance().removeAllSpriteFrames();
    eng::TextureCache::getInstance().removeAllTextures();
}

void HeadlessTest::loadConfig() {
    static bool s_loaded = false;
    if (s_loaded) return;
    s_loaded = true;
    // The paths are set here too, because a suite may load the tables from SetUpTestSuite(),
    // before any SetUp() has run.
    eng::FileUtils::getInstance().setSearchPaths({std::string(GD_TEST_FIXTURES) + "/play", GD_TEST_ASSETS});
    LuaWrapper::loadLuaFiles();
    LuaWrapper::initLuaCfg();
}

void HeadlessTest::runLua(const std::string& source) {
    ASSERT_TRUE(eng::LuaEngine::getInstance().executeString(source, "test rows")) << source;
}

size_t HeadlessTest::logged(const std::string& piece) const {
    size_t n = 0;
    // Each comparison adds 0 or 1, so a line that contains the piece twice still counts once.
    for (const std::string& l : m_log) n += l.find(piece) != std::string::npos;
    return n;
}

void HeadlessTest::pumpEvents() {
    host()->pumpEvents();
}

bool HeadlessTest::saveScreenshot(const std::string& path) const {
    return host()->saveScreenshot(path);
}
