/*
 * Checks what the JniUtil calls answer, log, open and copy, first with no host and then with a
 * DesktopJavaBridge built from plain settings. A test registers its bridge with setJavaBridge,
 * makes its calls through JniUtil and reads the effects back from the captured log, a replaced
 * runner or toast hook, or the files on disk. The registered bridge is one global pointer to a
 * local object, so a test that sets it clears it again before it ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/resource/FileUtils.h"
#include "platform/DesktopJavaBridge.h"
#include "platform/JniUtil.h"

namespace {

// Collects the log lines written while it is in scope. The sink is one global function holding
// `this`, so the object must stay where it was built; the destructor sets the sink to null, not to
// an earlier one, so two captures do not nest.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        eng::setLogSink([this](const std::string& l) { lines.push_back(l); });
    }
    ~LogCapture() { eng::setLogSink(nullptr); }
    bool has(const std::string& s) const {
        for (auto& l : lines)
            if (l.find(s) != std::string::npos) return true;
        return false;
    }
};

// One folder shared by the tests that call this; it is made when missing but not emptied, so files
// of an earlier test or run may still be in it.
std::string dataDir() {
    std::string d = std::string(GD_BINARY_DIR) + "/test-data/bridge";
    eng::makeDirectories(d);
    return d;
}

}  // namespace

TEST(JniUtil, AMissingHostGivesTheFallbacks) {
    setJavaBridge(nullptr);
    LogCapture log;
    EXPECT_EQ(JniUtil::callLanguage("{}"), 300);
    EXPECT_TRUE(JniUtil::isNetworkAvailable());
    // A void call has no fallback value to check, so its log lines tell the story: the "no such
    // function" line must be there and the "finished" line must not.
    JniUtil::callJni("{}");
    EXPECT_TRUE(log.has("jni->com/qorvane/glimmerDash/utils/JniUtils/callJni:此函数不存在"));
    EXPECT_FALSE(log.has("jni-java函数执行完毕"));
}

TEST(JniUtil, CommandTextsHaveTheirFormAndEscapeTheirValues) {
    EXPECT_EQ(JniUtil::command("language", "language", ""),
              "{\"group\":\"language\", \"func\":\"language\", \"attr\":{}}");
    EXPECT_EQ(JniUtil::command("toast", "toast", JniUtil::member("message", "say \"hi\"")),
              "{\"group\":\"toast\", \"func\":\"toast\", \"attr\":{\"message\":\"say \\\"hi\\\"\"}}");
}

TEST(DesktopJavaBridge, AnswersLanguageAndNetworkFromItsSettings) {
    struct Case {
        const char* lang;
        bool offline;
        int code;
    } cases[] = {
        {"zh-Hans", false, 300}, {"zh-Hant", true, 301}, {"en", false, 302}, {"ja_JP.UTF-8", false, 302}};
    for (auto& c : cases) {
        DesktopJavaBridge bridge({c.lang, c.offline, "", dataDir()});
        setJavaBridge(&bridge);
        int answer = JniUtil::callLanguage(JniUtil::command("language", "language", "").c_str());
        // The host is expected to answer 1 for zh-Hans and 2 for zh-Hant; anything else counts as
        // 302. The fallback 300 of a missing host would come out as 302 too, so a lost bridge
        // cannot pass the zh-Hans case.
        int code = answer == 1 ? 300 : answer == 2 ? 301 : 302;
        EXPECT_EQ(code, c.code) << c.lang;
        EXPECT_EQ(JniUtil::isNetworkAvailable(), !c.offline);
    }
    setJavaBridge(nullptr);
}

TEST(DesktopJavaBridge, OpensOnlyWebAddressesAsOneArgumentWithoutAShell) {
    DesktopJavaBridge bridge({"en", false, "https://example.org/feedback", dataDir()});
    std::vector<std::vector<std::string>> runs;
    bridge.opener().setCommand({"my-opener", "--new-tab"});
    // Replaces the start of a real program: the argument list is kept and the launch reported as
    // done.
    bridge.opener().setRunner([&](const std::vector<std::string>& argv) {
        runs.push_back(argv);
        return true;
    });
    setJavaBridge(&bridge);
    LogCapture log;
    struct Case {
        std::string url;
        bool opened;
    } cases[] = {
        {"https://example.org/a?b=c&d=e", true}, {"HTTP://example.org", true},
        {"file:///etc/passwd", false},           {"javascript:alert(1)", false},
        {"https://x.org/$(rm -rf ~)", false},    {"https://", false},
    };
    for (auto& c : cases) {
        runs.clear();
        JniUtil::callJni(JniUtil::command("about", "forward", JniUtil::member("url", c.url)).c_str());
        ASSERT_EQ(runs.size(), c.opened ? 1u : 0u) << c.url;
        if (c.opened) {
            EXPECT_EQ(runs[0], (std::vector<std::string>{"my-opener", "--new-tab", c.url}));
        }
    }
    runs.clear();
    JniUtil::callJni(JniUtil::command("about", "feedback", "").c_str());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].back(), "https://example.org/feedback");
    setJavaBridge(nullptr);
}

TEST(DesktopJavaBridge, MalformedCommandsAreLoggedAndIgnored) {
    DesktopJavaBridge bridge({"en", false, "", dataDir()});
    std::vector<std::string> toasts;
    bridge.onToast = [&](const std::string& t) { toasts.push_back(t); };
    setJavaBridge(&bridge);
    LogCapture log;
    // Empty text, cut-off JSON, an array in place of an object and a numeric group must neither
    // throw nor show a toast. One logged line satisfies the check below, so it does not prove that
    // each of them was logged.
    for (const char* bad : {"", "{", "[1,2]", "{\"group\":5}"}) {
        JniUtil::callJni(bad);
    }
    JniUtil::callJni("{\"group\":\"toast\", \"func\":7, \"attr\":[]}");
    EXPECT_TRUE(log.has("malformed command"));
    JniUtil::callJni(JniUtil::command("toast", "toast", JniUtil::member("message", "你好")).c_str());
    EXPECT_EQ(toasts,
              (std::vector<std::string>{"", "你好"}));  // the func-less toast still shows its empty text
    setJavaBridge(nullptr);
}

TEST(DesktopJavaBridge, FilesOutsideTheDataDirAreRefused) {
    std::string dir = dataDir();
    DesktopJavaBridge bridge({"en", false, "", dir});
    setJavaBridge(&bridge);
    std::ofstream(dir + "/default_share.jpg") << "jpeg";
    LogCapture log;
    JniUtil::copyFileToSdcard((dir + "/default_share.jpg").c_str());
    EXPECT_TRUE(std::ifstream(dir + "/sdcard/default_share.jpg").good());
    // An absolute path elsewhere, a relative climb, and a path that starts in /sdcard but climbs
    // out of it. The log is emptied per path so that one refusal cannot answer for the next.
    for (const char* bad : {"/etc/passwd", "../../../../etc/passwd", "/sdcard/../../../etc/hostname"}) {
        log.lines.clear();
        JniUtil::copyFileToSdcard(bad);
        EXPECT_TRUE(log.has("refused to copy")) << bad;
    }
    // "/sdcard" is the game's name for the sdcard folder in the data dir, so both spellings must
    // resolve to one path.
    EXPECT_EQ(bridge.resolveInsideDataDir("/sdcard/default_share.jpg"),
              bridge.resolveInsideDataDir(dir + "/sdcard/default_share.jpg"));
    setJavaBridge(nullptr);
}

namespace {

// A missing or unreadable file reads as "", the same as an empty one.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// The copy never damages a file: not the source when it is its own destination, not a file
// outside the data dir that a link in the sdcard folder (or the folder itself) points to, and
// a folder as the source leaves no empty file. A good copy replaces the old one whole.
TEST(DesktopJavaBridge, TheFileCopyDamagesNothing) {
    namespace fs = std::filesystem;
    const std::string dir = std::string(GD_BINARY_DIR) + "/test-data/bridge-copy";
    const std::string outside = std::string(GD_BINARY_DIR) + "/test-data/bridge-outside";
    struct Case {
        const char* name;
        // Runs after the common layout is rebuilt, so a case states just its difference from it.
        std::function<void()> prepare;
        const char* source;   // relative to the data dir
        const char* refusal;  // "" for a copy that must work
    };
    auto file = [](const std::string& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    };
    const Case cases[] = {
        {"a good copy over an older one", [&] { file(dir + "/sdcard/default_share.jpg", "old"); },
         "default_share.jpg", ""},
        {"the file onto itself", [] {}, "sdcard/default_share.jpg", "already there"},
        {"a link in the copy's place",
         [&] { fs::create_symlink(outside + "/victim.jpg", dir + "/sdcard/default_share.jpg"); },
         "default_share.jpg", "not a file"},
        {"the sdcard folder a link outside",
         [&] {
             // The real folder has to go first, or the link could not take its name.
             fs::remove_all(dir + "/sdcard");
             fs::create_directory_symlink(outside, dir + "/sdcard");
         },
         "default_share.jpg", "outside the data dir"},
        {"a folder as the source", [&] { fs::create_directories(dir + "/shots"); }, "shots",
         "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        // Rebuilt per case, since a case may leave links behind. remove_all deletes a link itself
        // and does not follow it, so clearing `dir` cannot empty `outside`.
        fs::remove_all(dir, ec);
        fs::remove_all(outside, ec);
        fs::create_directories(dir + "/sdcard");
        fs::create_directories(outside);
        file(dir + "/default_share.jpg", "jpeg bytes");
        file(dir + "/sdcard/default_share.jpg", "jpeg bytes");
        fs::remove(dir + "/sdcard/default_share.jpg");
        file(outside + "/victim.jpg", "not yours");
        c.prepare();
        // The self-copy case needs its source inside the sdcard folder, where the common layout
        // leaves no file.
        if (std::string(c.source) == "sdcard/default_share.jpg")
            file(dir + "/sdcard/default_share.jpg", "jpeg bytes");
        DesktopJavaBridge bridge({"en", false, "", dir});
        setJavaBridge(&bridge);
        LogCapture log;
        JniUtil::copyFileToSdcard((dir + "/" + c.source).c_str());
        setJavaBridge(nullptr);
        if (*c.refusal) {
            // A failure here can mean that nothing was logged at all, hence the test for an empty
            // list before lines[0] is read.
            EXPECT_TRUE(log.has(std::string("refused to copy")) && log.has(c.refusal))
                << (log.lines.empty() ? "" : log.lines[0]);
        } else {
            EXPECT_FALSE(log.has("refused") || log.has("cannot copy")) << log.lines.back();
            EXPECT_EQ(readText(dir + "/sdcard/default_share.jpg"), "jpeg bytes");
        }
        EXPECT_EQ(readText(dir + "/default_share.jpg"), "jpeg bytes");
        EXPECT_EQ(readText(outside + "/victim.jpg"), "not yours");
        EXPECT_FALSE(fs::exists(outside + "/default_share.jpg"));
        EXPECT_FALSE(fs::exists(outside + "/shots"));
        // Looks for leftovers of a refused or finished copy, such as a partial file under another
        // name. A linked sdcard folder is skipped, because its entries are those of `outside`,
        // victim.jpg among them.
        if (fs::is_directory(dir + "/sdcard") && !fs::is_symlink(dir + "/sdcard")) {
            for (auto& e : fs::directory_iterator(dir + "/sdcard")) {
                const std::string n = e.path().filename().string();
                EXPECT_TRUE(n == "default_share.jpg") << "left behind: " << n;
            }
            if (std::string(c.source) == "sdcard/default_share.jpg") {
                EXPECT_EQ(readText(dir + "/sdcard/default_share.jpg"), "jpeg bytes");
            }
        }
    }
}
