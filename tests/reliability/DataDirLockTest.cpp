// One game per data dir: while another process holds the dir, the game says so in one line and
// exits without touching the profile; the lock goes with the process that held it, so games one
// after another (and a game after a killed one) start as usual.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

struct GameRun {
    std::string out;
    int code = -1;
};

class DataDirLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/gd-lock-test-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_data = tmpl;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_data, ec);
    }
    GameRun game(const std::string& args) const {
        std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(GD_BINARY_DIR) +
                          "/glimmer-dash --headless --offline --assets " + GD_TEST_ASSETS + " --data-dir " +
                          m_data.string() + " " + args + " 2>&1";
        GameRun r;
        FILE* p = ::popen(cmd.c_str(), "r");
        if (!p) return r;
        char buf[512];
        while (std::fgets(buf, sizeof buf, p)) r.out += buf;
        int status = ::pclose(p);
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    }
    fs::path m_data;
};

TEST_F(DataDirLockTest, ASecondGameOnTheSameDataDirSaysSoInOneLineAndExits) {
    // Another game's lock, held here as the running game holds it.
    int held = ::open((m_data / "glimmer-dash.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    GameRun second = game("--frames 30");
    EXPECT_EQ(second.code, 1) << second.out;
    EXPECT_EQ(second.out, "glimmer-dash: another game is already running on the data dir " + m_data.string() +
                              "/; only one may use it at a time\n");
    EXPECT_FALSE(fs::exists(m_data / "UserDefault.sqlite")) << "the second game touched the profile";
    // A level played from the command line keeps to its own store and may run beside the game.
    GameRun bot = game("--play 1 --frames 30");
    EXPECT_NE(bot.out.find("frames 30"), std::string::npos) << bot.out;

    ::close(held);
    for (int start = 0; start < 2; ++start) {
        GameRun next = game("--frames 30");
        EXPECT_EQ(next.code, 0) << next.out;
        EXPECT_EQ(next.out.find("another game"), std::string::npos) << next.out;
    }
}

// A game killed while it holds the dir does not keep the next one out.
TEST_F(DataDirLockTest, AKilledGameLeavesTheDataDirFree) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string bin = std::string(GD_BINARY_DIR) + "/glimmer-dash";
        ::execl(bin.c_str(), bin.c_str(), "--headless", "--offline", "--assets", GD_TEST_ASSETS, "--data-dir",
                m_data.c_str(), "--frames", "100000000", static_cast<char*>(nullptr));
        _exit(127);
    }
    // Wait until the game holds the dir (our own try fails then), for a minute at most.
    for (int tries = 0;; ++tries) {
        if (tries == 6000) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            FAIL() << "the game never held the data dir";
        }
        int fd = ::open((m_data / "glimmer-dash.lock").c_str(), O_RDWR);
        bool taken = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        if (fd >= 0) ::close(fd);
        if (taken) break;
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, WNOHANG), 0) << "the game ended before it held the dir";
        ::usleep(10000);
    }
    EXPECT_EQ(game("--frames 10").code, 1);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    GameRun next = game("--frames 10");
    EXPECT_EQ(next.code, 0) << next.out;
}

}  // namespace
