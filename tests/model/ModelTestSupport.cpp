/*
 * Gives each model test its own store in a temporary directory, a Lua configuration from the
 * fixture files, and recording fakes in place of level views. SetUp works in order: log sink and
 * store, then configuration, then the view hooks, and last the models, which are built from all of
 * these. restartGame, freshInstall and configure each change one of those inputs and end with
 * rebuildModels, so tests should fetch their models again afterwards. TearDown removes the hooks
 * and the log sink because their lambdas capture the fixture.
 */
#include "ModelTestSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "config/LuaWrapper.h"
#include "engine/base/Log.h"
#include "engine/lua/LuaEngine.h"
#include "engine/resource/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/PassViewFactory.h"
#include "model/Singleton.h"
#include "model/UserDefultUtil.h"
#include "platform/RemoteParameters.h"

namespace modeltest {

namespace {

// Loads the Lua files once per process. Later tests share that Lua state, which is why SetUp runs
// model_fixture_reset() after this call each time.
void loadFixtureConfig() {
    static bool s_loaded = false;
    if (s_loaded) return;
    s_loaded = true;
    eng::FileUtils::getInstance().setSearchPaths({std::string(GD_TEST_FIXTURES) + "/model"});
    LuaWrapper::loadLuaFiles();
    LuaWrapper::initLuaCfg();
}

}  // namespace

void FakePassView::onChallengeEnd(bool win) {
    add(win ? "end:win" : "end:lose");
    // Read during the call, so a test can tell whether the best values were updated before the
    // views heard of the end. Without a model for passId both stay at -1.
    if (GamePass* pass = Singleton<GamePassManager>::getInstance()->getPassModel(passId)) {
        bestScoreAtEnd = pass->getBestScore();
        bestStarAtEnd = pass->getBestStar();
    }
}

void ModelTest::SetUp() {
    EngineTest::SetUp();
    eng::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    // mkdtemp writes the final name over the X characters, so this must be a writable array. m_dir
    // has to be set before storePath() is used below.
    char dir[] = "/tmp/gd-model-test-XXXXXX";
    const char* made = ::mkdtemp(dir);
    ASSERT_NE(made, nullptr);
    m_dir = made;
    eng::FileUtils::getInstance().setWritablePath(m_dir);
    ASSERT_TRUE(eng::UserDefault::getInstance().open(storePath()));
    loadFixtureConfig();
    ASSERT_TRUE(eng::LuaEngine::getInstance().executeString("model_fixture_reset()", "reset"));

    PassViewFactory::setCreator([this](const PassInfo& info) -> IPassView* {
        if (!viewsCanBeBuilt) return nullptr;
        // A deque keeps its elements in place when it grows at the end, so pointers handed out
        // earlier stay valid.
        builtViews.emplace_back();
        builtViews.back().passId = info.passId;
        return &builtViews.back();
    });
    PassViewFactory::setPresenter([this](IPassView* view, bool rebuild) {
        // The cast holds because the creator above hands out only FakePassView objects.
        auto* fake = static_cast<FakePassView*>(view);
        presented.push_back((rebuild ? "rebuild:" : "show:") + std::to_string(fake->passId));
    });
    rebuildModels();
    // A first run leaves nothing waiting for a flush either.
    EXPECT_FALSE(eng::UserDefault::getInstance().hasPendingChanges());
}

void ModelTest::TearDown() {
    PassViewFactory::setCreator(nullptr);
    PassViewFactory::setPresenter(nullptr);
    RemoteParameters::getInstance().clearValues();
    eng::UserDefault::getInstance().close();
    eng::setLogSink(nullptr);
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing, so it cannot break the
    // rest of the teardown.
    std::filesystem::remove_all(m_dir, ec);
    EngineTest::TearDown();
}

void ModelTest::restartGame() {
    // Every model flushes what it changes, so a kill at this point would lose nothing.
    EXPECT_FALSE(eng::UserDefault::getInstance().hasPendingChanges());
    eng::UserDefault::getInstance().close();
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(eng::UserDefault::getInstance().open(storePath()));
    rebuildModels();
}

void ModelTest::freshInstall() {
    ASSERT_TRUE(reopenEmptyStore(storePath()));
    ASSERT_TRUE(eng::LuaEngine::getInstance().executeString("model_fixture_reset()", "reset"));
    // logLines is not cleared, so countLog() still counts lines from before the fresh start.
    builtViews.clear();
    presented.clear();
    rebuildModels();
}

void ModelTest::configure(const std::string& lua) {
    ASSERT_TRUE(eng::LuaEngine::getInstance().executeString(lua, "test configuration")) << lua;
    rebuildModels();
}

int ModelTest::storedInt(const std::string& key) {
    // The odd default lets a test tell a missing key from a stored 0.
    return Singleton<UserDefultUtil>::getInstance()->getIntegerForKey(key.c_str(), -12345);
}

bool ModelTest::hasStored(const std::string& key) {
    return eng::UserDefault::getInstance().hasKey(key);
}

int ModelTest::countLog(const std::string& line) const {
    int n = 0;
    for (const auto& l : logLines)
        if (l == line) ++n;
    return n;
}

bool ModelTest::logContains(const std::string& part) const {
    for (const auto& l : logLines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace modeltest
