// The whole game, started headless from the desktop binary on a copy of the built assets with
// one thing broken (a missing image or sound, a broken map layer, a Lua syntax error, a truncated
// sheet, a store that is not a database): it keeps running to the last frame, a log line names
// the broken file, and the fallback leaves the rest of the game working.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct GameRun {
    std::string log;      // stdout and stderr together
    bool exited = false;  // false when a signal ended it
    int code = -1;
};

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeAll(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

class BadAssets : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/gd-bad-assets-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_root = tmpl;
        m_assets = m_root / "assets";
        m_data = m_root / "data";
        fs::copy(GD_TEST_ASSETS, m_assets, fs::copy_options::recursive);
        fs::create_directories(m_data);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }

    // `assets` as given on the command line, run from the temp dir.
    GameRun game(const std::string& args, const std::string& assets = "") const {
        std::string cmd = "cd " + m_root.string() + " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                          std::string(GD_BINARY_DIR) + "/glimmer-dash --headless --offline --assets " +
                          (assets.empty() ? m_assets.string() : assets) + " --data-dir " + m_data.string() +
                          " " + args + " 2>&1";
        GameRun r;
        FILE* p = ::popen(cmd.c_str(), "r");
        if (!p) return r;
        char buf[512];
        while (std::fgets(buf, sizeof buf, p)) r.log += buf;
        int status = ::pclose(p);
        r.exited = WIFEXITED(status);
        r.code = r.exited ? WEXITSTATUS(status) : -1;
        return r;
    }

    fs::path m_root, m_assets, m_data;
};

// The log lines that mention `piece`, for failure messages and checks.
std::string linesWith(const std::string& log, const std::string& piece) {
    std::istringstream in(log);
    std::string line, out;
    while (std::getline(in, line))
        if (line.find(piece) != std::string::npos) out += line + "\n";
    return out;
}

TEST_F(BadAssets, TheGameRunsOnWithALogLineNamingTheFile) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& assets, const fs::path& data)> breakIt;
        const char* args;
        const char* named;  // the file the log line must name
    };
    const Case cases[] = {
        {"missing image", [](const fs::path& a, const fs::path&) { fs::remove(a / "ui/start.png"); },
         "--frames 240", "ui/start.png"},
        {"missing sound", [](const fs::path& a, const fs::path&) { fs::remove(a / "sound/theme_music.ogg"); },
         "--frames 240", "theme_music.ogg"},
        {"map with a broken layer",
         [](const fs::path& a, const fs::path&) {
             fs::path map = a / "maps/level_01.tmx";
             std::string text = readAll(map);
             size_t data = text.find("<data encoding=\"csv\">");
             ASSERT_NE(data, std::string::npos);
             text.insert(data + 21, "x,-7,99999999999,");
             writeAll(map, text);
         },
         "--play 1 --frames 120", "level_01.tmx"},
        {"Lua syntax error",
         [](const fs::path& a, const fs::path&) {
             writeAll(a / "luaConfig/StringConfig.lua",
                      readAll(a / "luaConfig/StringConfig.lua") + "\nthen end = (\n");
         },
         "--frames 240", "StringConfig.lua"},
        {"truncated sheet",
         [](const fs::path& a, const fs::path&) {
             fs::path sheet = a / "animation/figures.plist";
             std::string text = readAll(sheet);
             writeAll(sheet, text.substr(0, text.size() / 2));
         },
         "--frames 240", "figures.plist"},
        {"store that is not a database",
         [](const fs::path&, const fs::path& d) {
             writeAll(d / "UserDefault.sqlite", "this is not a database\n");
         },
         "--frames 240", "UserDefault.sqlite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.breakIt(m_assets, m_data);
        GameRun r = game(c.args);
        EXPECT_TRUE(r.exited) << r.log;
        EXPECT_EQ(r.code, 0) << r.log;
        EXPECT_NE(linesWith(r.log, c.named), "") << r.log;
        EXPECT_EQ(linesWith(r.log, "runtime error"), "");  // no sanitizer report
        EXPECT_EQ(linesWith(r.log, "ERROR: AddressSanitizer"), "");
    }
}

// Every script and file of a relative asset folder is found as from an absolute one.
TEST_F(BadAssets, ARelativeAssetFolderLoadsItsScripts) {
    GameRun r = game("--frames 60", "assets");
    EXPECT_EQ(r.code, 0) << r.log;
    EXPECT_EQ(linesWith(r.log, "not found"), "") << r.log;
    EXPECT_EQ(linesWith(r.log, "lua:"), "") << r.log;
}

}  // namespace
