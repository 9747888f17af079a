// The engine's Lua engine: one shared state with the standard libraries, scripts run only from
// the asset folders, and load or run errors logged with Lua's message.
#include <gtest/gtest.h>
#include <lua.hpp>

#include "ConfigTestSupport.h"
#include "config/LuaWrapper.h"
#include "engine/lua/LuaEngine.h"
#include "engine/resource/FileUtils.h"

namespace {

class LuaEngineTest : public ::testing::Test {
protected:
    // The search paths belong to a process-wide singleton, so they are saved here and put back in
    // TearDown. Otherwise later tests would look for their files in the fixture folder.
    void SetUp() override {
        m_saved = eng::FileUtils::getInstance().getSearchPaths();
        eng::FileUtils::getInstance().setSearchPaths({std::string(GD_TEST_FIXTURES) + "/config/scripts"});
    }
    void TearDown() override { eng::FileUtils::getInstance().setSearchPaths(m_saved); }
    // Tells whether a global is set to something other than nil. The value is popped again, so the
    // shared state's stack keeps its height.
    bool global(const char* name) {
        lua_State* L = eng::LuaEngine::getInstance().getLuaState();
        lua_getglobal(L, name);
        bool set = !lua_isnil(L, -1);
        lua_pop(L, 1);
        return set;
    }
    std::vector<std::string> m_saved;
};

TEST_F(LuaEngineTest, OneStateWithTheStandardLibraries) {
    lua_State* L = eng::LuaEngine::getInstance().getLuaState();
    ASSERT_NE(L, nullptr);
    EXPECT_EQ(L, eng::LuaEngine::getInstance().getLuaState());
    cfgtest::runLua(
        "assert(string.format('%03d', 7) == '007'); assert(math.floor(2.5) == 2);"
        "local t = {3, 1}; table.sort(t); assert(t[1] == 1)");
}

TEST_F(LuaEngineTest, RunsScriptsFromTheSearchPaths) {
    EXPECT_TRUE(eng::LuaEngine::getInstance().executeScriptFile("good.lua"));
    EXPECT_TRUE(global("FixtureGood"));
}

TEST_F(LuaEngineTest, ErrorsAreLoggedWithTheirMessage) {
    // The cases differ in how the script fails: a file with an error in it, one that raises an
    // error itself, and one that does not exist.
    struct Case {
        const char* name;
        const char* logged;
    } cases[] = {{"broken.lua", "lua: error in broken.lua"},
                 {"raises.lua", "raised on purpose"},
                 {"missing.lua", "lua: script not found: missing.lua"}};
    for (const auto& c : cases) {
        cfgtest::LogCapture log;
        EXPECT_FALSE(eng::LuaEngine::getInstance().executeScriptFile(c.name)) << c.name;
        EXPECT_TRUE(log.contains(c.logged)) << c.name;
    }
    // The global is there although the script failed: what a script did before its error is not
    // undone.
    EXPECT_TRUE(global("FixtureRaisesStarted"));
    // The bridge does not check the outcome and goes on.
    EXPECT_TRUE(LuaWrapper::loadLuaFile("broken.lua"));
}

TEST_F(LuaEngineTest, RefusesScriptsOutsideTheAssetFolders) {
    std::string outside = std::string(GD_TEST_FIXTURES) + "/config/outside.lua";
    // Both names lead to the same file: the first as a full path, the second by climbing one level
    // up from the scripts folder set in SetUp.
    for (const std::string& name : {outside, std::string("../outside.lua")}) {
        cfgtest::LogCapture log;
        EXPECT_FALSE(eng::LuaEngine::getInstance().executeScriptFile(name)) << name;
        EXPECT_TRUE(log.contains("lua: refused script outside the asset folders")) << name;
    }
    // The log line alone would not prove that nothing ran, so the global is checked as well.
    EXPECT_FALSE(global("FixtureOutside"));
}

}  // namespace
