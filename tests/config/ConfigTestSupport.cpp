/*
 * Prepares the process-wide singletons that the configuration tests share. Scripts are loaded and
 * bound once per process, so changes a test makes to the Lua state stay visible to later tests,
 * while each fresh store gets a folder of its own. Log lines reach a LogCapture through the
 * engine's sink.
 */
#include "ConfigTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "config/LuaWrapper.h"
#include "engine/base/Log.h"
#include "engine/lua/LuaEngine.h"
#include "engine/resource/FileUtils.h"
#include "engine/store/UserDefault.h"

namespace cfgtest {

void loadGameConfig() {
    static bool s_loaded = false;
    if (s_loaded) return;
    s_loaded = true;
    eng::FileUtils::getInstance().setSearchPaths({std::string(GD_SOURCE_DIR) + "/assets"});
    LuaWrapper::loadLuaFiles();
    LuaWrapper::initLuaCfg();
}

void runLua(const std::string& source) {
    ASSERT_TRUE(eng::LuaEngine::getInstance().executeString(source, "test chunk")) << source;
}

std::string openFreshStore() {
    // mkdtemp replaces the X's in place, so this must be a writable array.
    char dir[] = "/tmp/gd-config-test-XXXXXX";
    const char* made = ::mkdtemp(dir);
    EXPECT_NE(made, nullptr);
    std::string folder = made ? made : "/tmp";
    eng::FileUtils::getInstance().setWritablePath(folder);
    EXPECT_TRUE(eng::UserDefault::getInstance().open(folder + "/store.db"));
    return folder;
}

LogCapture::LogCapture() {
    // The sink keeps `this`, so the capture must stay where it was built.
    eng::setLogSink([this](const std::string& line) { lines.push_back(line); });
}

LogCapture::~LogCapture() {
    eng::setLogSink(nullptr);
}

int LogCapture::count(const std::string& line) const {
    int n = 0;
    for (const auto& l : lines)
        if (l == line) ++n;
    return n;
}

bool LogCapture::contains(const std::string& part) const {
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace cfgtest
