// The whole game started on a data dir whose disk is full, then read-only: the played profile is
// shown and kept, the player gets one notice and the log one line, no start moves the store
// aside, and once the disk has room again the profile is there unchanged. Needs a small tmpfs,
// so it runs where the test may mount one (root) and says so where it may not.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/store/UserDefault.h"
#include "model/Singleton.h"
#include "model/UserDefultUtil.h"

namespace fs = std::filesystem;

namespace {

std::string run(const std::string& cmd, int* code = nullptr) {
    std::string out;
    FILE* p = ::popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    int status = ::pclose(p);
    if (code) *code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

int countLines(const std::string& log, const std::string& piece) {
    int n = 0;
    for (size_t at = log.find(piece); at != std::string::npos; at = log.find(piece, at + 1)) ++n;
    return n;
}

class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/gd-full-disk-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_root = tmpl;
        m_data = m_root / "data";
        fs::create_directories(m_data);
        if (::mount("tmpfs", m_data.c_str(), "tmpfs", 0, "size=1m") != 0) {
            GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno)
                         << "); the full-disk start is covered by the fault file-system tests only";
        }
        m_mounted = true;
    }
    void TearDown() override {
        if (m_mounted) ::umount2(m_data.c_str(), MNT_DETACH);
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }

    std::string game(const std::string& args, int* code = nullptr) const {
        return run("cd " + m_root.string() + " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                       std::string(GD_BINARY_DIR) + "/glimmer-dash --headless --offline --assets " +
                       GD_TEST_ASSETS + " --data-dir " + m_data.string() + " " + args,
                   code);
    }

    // A played profile in the game's own format: two levels won, the third open.
    void writePlayedProfile() const {
        eng::UserDefault& store = eng::UserDefault::getInstance();
        ASSERT_TRUE(store.open((m_data / "UserDefault.sqlite").string()));
        UserDefultUtil* u = Singleton<UserDefultUtil>::getInstance();
        const std::pair<const char*, int> values[] = {
            {"isOldPlayer", 1},       {"coins", 77},        {"stones", 33},          {"stars", 5},
            {"experience", 14},       {"pass1_openTag", 1}, {"pass1_hasPassTag", 1}, {"pass1_bestStar", 3},
            {"pass1_bestScore", 910}, {"pass2_openTag", 1}, {"pass2_hasPassTag", 1}, {"pass2_bestStar", 2},
            {"pass2_bestScore", 640}, {"pass3_openTag", 1},
        };
        for (auto [key, value] : values) u->setIntegerForKey(key, value);
        store.close();
    }

    void fillTheDisk() const {
        FILE* f = std::fopen((m_data / "filler").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        static char block[4096];
        while (std::fwrite(block, 1, sizeof block, f) == sizeof block && std::fflush(f) == 0) {
        }
        std::fclose(f);
    }

    bool anythingMovedAside() const {
        for (auto& e : fs::directory_iterator(m_data))
            if (e.path().filename().string().find(".broken-") != std::string::npos) return true;
        return false;
    }

    fs::path m_root, m_data;
    bool m_mounted = false;
};

TEST_F(FullDisk, APlayedProfileSurvivesStartsOnAFullAndAReadOnlyDiskUnchanged) {
    writePlayedProfile();
    const std::string before = game("--print-profile");
    ASSERT_NE(before.find("coins 77 stones 33 stars 5"), std::string::npos) << before;

    fillTheDisk();
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE("start on a full disk " + std::to_string(start + 1));
        int code = -1;
        std::string log = game("--frames 90 --screenshot " + (m_root / "full.png").string(), &code);
        EXPECT_EQ(code, 0) << log;
        EXPECT_EQ(countLines(log, "user defaults:"), 1) << log;
        EXPECT_EQ(countLines(log, "cannot be written now"), 1) << log;
        EXPECT_FALSE(anythingMovedAside()) << log;
    }

    // Read-only: the same, and nothing is written.
    fs::remove(m_data / "filler");
    ASSERT_EQ(::mount(nullptr, m_data.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
    int code = -1;
    std::string log = game("--frames 90", &code);
    EXPECT_EQ(code, 0) << log;
    EXPECT_EQ(countLines(log, "user defaults:"), 1) << log;
    EXPECT_EQ(countLines(log, "cannot be written now"), 1) << log;
    ASSERT_EQ(::mount(nullptr, m_data.c_str(), nullptr, MS_REMOUNT, nullptr), 0) << std::strerror(errno);

    // Room again: the same profile.
    EXPECT_FALSE(anythingMovedAside());
    EXPECT_EQ(game("--print-profile"), before);
}

}  // namespace
