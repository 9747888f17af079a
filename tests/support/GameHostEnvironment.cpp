/*
 * Opens the host, then a store in a new temp folder, then the Lua configuration, and undoes this
 * after the last test. The search paths must be set before the Lua files load.
 */
#include "support/GameHostEnvironment.h"

#include <unistd.h>

#include <filesystem>

#include "config/LuaWrapper.h"
#include "engine/resource/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "support/HeadlessHost.h"

void GameHostEnvironment::SetUp() {
    ASSERT_TRUE(openHeadless(m_host));
    eng::FileUtils::getInstance().setSearchPaths(m_searchPaths);
    std::string pattern = "/tmp/gd-" + m_name + "-test-XXXXXX";
    // mkdtemp fills in the X's inside the string's own buffer, so pattern holds the real folder
    // name afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_dir = pattern;
    eng::FileUtils::getInstance().setWritablePath(m_dir);
    ASSERT_TRUE(eng::UserDefault::getInstance().open(m_dir + "/store.db"));
    LuaWrapper::loadLuaFiles();
    LuaWrapper::initLuaCfg();
}

void GameHostEnvironment::TearDown() {
    eng::UserDefault::getInstance().close();
    m_host.close();
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
}
