// Opens one headless host for the whole widget test binary: pictures need a renderer, and the
// window is the 640 x 1366 design the screens are laid out for. Pictures come from the test
// fixtures first, then from the built assets (fonts, the configuration scripts). The settings
// go to a fresh store of their own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "config/LuaWrapper.h"
#include "engine/platform/Host.h"
#include "engine/resource/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "ui/TestHost.h"

namespace {

class HostEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        eng::HostOptions opts;
        opts.headless = true;
        opts.width = 640;
        opts.height = 1366;
        ASSERT_TRUE(m_host.open(opts));
        eng::FileUtils::getInstance().setSearchPaths({GD_TEST_FIXTURES "/ui", GD_TEST_ASSETS});
        char dir[] = "/tmp/gd-ui-test-XXXXXX";
        ASSERT_NE(::mkdtemp(dir), nullptr);
        m_dir = dir;
        eng::FileUtils::getInstance().setWritablePath(m_dir);
        ASSERT_TRUE(eng::UserDefault::getInstance().open(m_dir + "/store.db"));
        LuaWrapper::loadLuaFiles();
        LuaWrapper::initLuaCfg();
    }
    void TearDown() override {
        eng::UserDefault::getInstance().close();
        m_host.close();
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    eng::Host& host() { return m_host; }

private:
    eng::Host m_host;
    std::string m_dir;
};

HostEnvironment* const s_env =
    static_cast<HostEnvironment*>(::testing::AddGlobalTestEnvironment(new HostEnvironment()));

}  // namespace

eng::Host& testHost() {
    return s_env->host();
}
