// The desktop binary's data dir: a relative --data-dir is resolved once, at start, so the local
// remote parameters and the profile are found in it; --print-profile on a folder without a
// profile says so and leaves the folder as it was.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "config/GameConfig.h"
#include "engine/store/UserDefault.h"

namespace {

struct BinaryRun {
    int rc = -1;
    std::string out;
};

// Runs the binary in `cwd` with its stderr joined to its stdout.
BinaryRun glimmer(const std::string& cwd, const std::string& args) {
    std::string cmd = "cd '" + cwd + "' && " + GD_BINARY_DIR +
                      "/glimmer-dash --headless --offline --lang en " + args + " 2>&1";
    BinaryRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) r.out += buf;
    int status = pclose(p);
    r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class DataDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        char dir[] = "/tmp/gd-data-dir-XXXXXX";
        ASSERT_NE(::mkdtemp(dir), nullptr);
        m_dir = dir;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    std::string m_dir;
};

TEST_F(DataDirTest, ARelativeDataDirHoldsTheLocalParametersAndTheProfile) {
    std::filesystem::create_directories(m_dir + "/rel");
    std::ofstream(m_dir + "/rel/remote_params.txt")
        << "reliveStones = 4\nchannel_vision_inreview = other_1001_open|" << GameConfig::getChannel()
        << "_1001_open\n";
    BinaryRun result = glimmer(m_dir, "--data-dir rel --frames 40");
    ASSERT_EQ(result.rc, 0) << result.out;
    EXPECT_NE(result.out.find("remote parameters: 2 values from " + m_dir + "/rel/remote_params.txt"),
              std::string::npos)
        << result.out;
    // Read at start: the build is listed out of review.
    EXPECT_NE(result.out.find("是否处于审核状态:false"), std::string::npos) << result.out;
    EXPECT_TRUE(std::filesystem::exists(m_dir + "/rel/UserDefault.sqlite"));
    BinaryRun shown = glimmer(m_dir, "--data-dir rel --print-profile");
    EXPECT_EQ(shown.rc, 0) << shown.out;
    EXPECT_NE(shown.out.find("stones 15"), std::string::npos) << shown.out;
}

TEST_F(DataDirTest, PrintProfileOnAFolderWithoutAProfileSaysSoAndWritesNothing) {
    std::filesystem::create_directories(m_dir + "/empty");
    struct Case {
        std::string dataDir;
        bool exists;
    } cases[] = {
        {m_dir + "/empty", true}, {m_dir + "/mistyped", false}, {"empty", true}, {"mis/typed", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataDir);
        BinaryRun result = glimmer(m_dir, "--data-dir " + c.dataDir + " --print-profile");
        EXPECT_EQ(result.rc, 1);
        EXPECT_NE(result.out.find("no profile in "), std::string::npos) << result.out;
        EXPECT_EQ(result.out.find("coins "), std::string::npos) << result.out;
        const std::string full = c.dataDir[0] == '/' ? c.dataDir : m_dir + "/" + c.dataDir;
        EXPECT_EQ(std::filesystem::exists(full), c.exists);
        if (c.exists) {
            EXPECT_TRUE(std::filesystem::is_empty(full));
        }
    }
}

// A store that holds no profile (made by a run that never got to the profile) is not given one.
TEST_F(DataDirTest, PrintProfileOnAStoreWithoutAProfileLeavesItWithout) {
    const std::string dir = m_dir + "/store-only";
    {
        eng::UserDefault store;
        ASSERT_TRUE(store.open(dir + "/" + eng::UserDefault::kDefaultFileName));
        store.setStringForKey("unrelated", "x");
        store.close();
    }
    BinaryRun result = glimmer(m_dir, "--data-dir " + dir + " --print-profile");
    EXPECT_EQ(result.rc, 1);
    EXPECT_NE(result.out.find("no profile in " + dir), std::string::npos) << result.out;
    eng::UserDefault store;
    ASSERT_TRUE(store.open(dir + "/" + eng::UserDefault::kDefaultFileName));
    EXPECT_FALSE(store.hasKey("isOldPlayer"));
    EXPECT_FALSE(store.hasKey("coins"));
    EXPECT_TRUE(store.hasKey("unrelated"));
}

}  // namespace
