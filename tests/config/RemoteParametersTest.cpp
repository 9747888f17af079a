// The remote-parameter service: the text format, the local file, fetching from a loopback
// server, and answers that arrive only through the main-thread poll.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "ConfigTestSupport.h"
#include "LoopbackHttpServer.h"
#include "engine/app/Director.h"
#include "engine/resource/FileUtils.h"
#include "engine/time/Scheduler.h"
#include "platform/RemoteParameters.h"

namespace {

// Counts the answers, so a second delivery of the same one is noticed. The service is handed its
// address, so a recorder must live for as long as an answer may still be polled.
struct Recorder : IRemoteParametersDelegate {
    int calls = 0;
    bool success = false;
    void* userData = nullptr;
    void onUpdateFinished(bool ok, void* data) override {
        ++calls;
        success = ok;
        userData = data;
    }
};

// Polls as the frame loop would until the answer arrives; a real socket is on the other side,
// so this waits on the network, with a generous bound.
bool pollUntilAnswered(RemoteParameters& rp, Recorder& r, int maxMs = 10000) {
    // The delegate is called from inside pollMainThread() on this same thread, so `calls` needs no
    // lock. False means the bound passed without an answer, and a recorder that was already
    // answered returns true without polling.
    auto start = std::chrono::steady_clock::now();
    while (r.calls == 0) {
        rp.pollMainThread();
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(maxMs)) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class RemoteParametersTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = cfgtest::openFreshStore();
        // No URL means no fetch, and with the frame loop off only a test's own polls deliver
        // answers.
        m_rp.setUrl("");
        m_rp.setDrivenByFrameLoop(false);
    }
    void writeLocal(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the service reads it.
        std::ofstream(m_dir + "/" + RemoteParameters::kLocalFileName) << text;
    }
    std::string m_dir;
    RemoteParameters m_rp;
    // Only its address matters, as user data that must come back unchanged.
    int m_tag = 0;
};

TEST_F(RemoteParametersTest, ParsesKeyValueLines) {
    auto v = RemoteParameters::parse(
        "# comment\n\n  reliveStones = 3 \r\nshare_url=https://a.example/x?y=1\nno equals sign\n = nokey\n"
        "LocalNotification_text = 第一行\\n第二行\nempty =\n",
        "test");
    // The comment, the blank line, the line without an equals sign and the one with an empty key
    // are dropped, leaving four. The size is checked first because reading a missing key with []
    // would add it.
    EXPECT_EQ(v.size(), 4u);
    // The spaces around key and value go, and so does the \r of a Windows line end.
    EXPECT_EQ(v["reliveStones"], "3");
    // Only the first equals sign splits the line, so the one in the query stays in the value.
    EXPECT_EQ(v["share_url"], "https://a.example/x?y=1");
    // The two characters backslash and n in the file become a real line break.
    EXPECT_EQ(v["LocalNotification_text"], "第一行\n第二行");
    EXPECT_EQ(v["empty"], "");
}

TEST_F(RemoteParametersTest, OfflineAnswersFailureOnTheNextPollOnly) {
    Recorder r;
    m_rp.updateOnlineConfig(&r, &m_tag);
    // Even a failure known at once waits for the poll, so a delegate is never called from inside
    // its own request.
    EXPECT_EQ(r.calls, 0);
    EXPECT_TRUE(m_rp.isUpdating());
    m_rp.pollMainThread();
    EXPECT_EQ(r.calls, 1);
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.userData, &m_tag);
    EXPECT_FALSE(m_rp.isUpdating());
    m_rp.pollMainThread();
    EXPECT_EQ(r.calls, 1);
    EXPECT_EQ(m_rp.getConfigParams("reliveStones"), "");
}

TEST_F(RemoteParametersTest, LocalFileGivesValues) {
    writeLocal("reliveStones = 4\nsignScore = 150\n");
    Recorder r;
    m_rp.updateOnlineConfig(&r, nullptr);
    // Local values can be read as soon as the request returns, before any poll.
    EXPECT_EQ(m_rp.getConfigParams("reliveStones"), "4");
    EXPECT_EQ(m_rp.getConfigParams("signScore"), "150");
    EXPECT_EQ(m_rp.getConfigParams("skipStones"), "");
}

TEST_F(RemoteParametersTest, ServerOverridesTheLocalFile) {
    writeLocal("reliveStones = 4\nsignScore = 150\n");
    cfgtest::LoopbackHttpServer server(
        cfgtest::LoopbackHttpServer::okResponse("reliveStones = 6\nskipStones=2\n"));
    m_rp.setUrl(server.url());
    Recorder r;
    m_rp.updateOnlineConfig(&r, &m_tag);
    EXPECT_EQ(r.calls, 0);
    ASSERT_TRUE(pollUntilAnswered(m_rp, r));
    EXPECT_TRUE(r.success);
    EXPECT_EQ(r.userData, &m_tag);
    // The answer is merged key by key: reliveStones goes from 4 to 6, skipStones is new, and
    // signScore, which the server doesn't send, keeps its local 150.
    EXPECT_EQ(m_rp.getConfigParams("reliveStones"), "6");
    EXPECT_EQ(m_rp.getConfigParams("skipStones"), "2");
    EXPECT_EQ(m_rp.getConfigParams("signScore"), "150");
    EXPECT_NE(server.request().find("GET /params"), std::string::npos);
}

TEST_F(RemoteParametersTest, FailedFetchesKeepTheDefaults) {
    struct Case {
        const char* name;
        std::string response;
    } cases[] = {
        {"not found", "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
        {"garbage", "this is not HTTP\r\n\r\n"},
    };
    for (const auto& c : cases) {
        cfgtest::LoopbackHttpServer server(c.response);
        // A new service for each case, so values from one can't hide a failure in the next. It is
        // declared after the server and therefore destroyed before it.
        RemoteParameters rp;
        rp.setDrivenByFrameLoop(false);
        rp.setUrl(server.url());
        Recorder r;
        rp.updateOnlineConfig(&r, nullptr);
        ASSERT_TRUE(pollUntilAnswered(rp, r)) << c.name;
        EXPECT_FALSE(r.success) << c.name;
        EXPECT_EQ(rp.getConfigParams("reliveStones"), "") << c.name;
    }
    RemoteParameters rp;
    rp.setDrivenByFrameLoop(false);
    rp.setUrl("file:///etc/passwd");  // only web addresses are fetched
    Recorder r;
    rp.updateOnlineConfig(&r, nullptr);
    ASSERT_TRUE(pollUntilAnswered(rp, r));
    EXPECT_FALSE(r.success);
    EXPECT_EQ(rp.getConfigParams("root"), "");
}

TEST_F(RemoteParametersTest, SilentServerTimesOutAsAFailure) {
    cfgtest::LoopbackHttpServer server("");
    m_rp.setUrl(server.url());
    // Short enough to end well inside the 5000 ms poll bound, yet above the 200 ms allowed for the
    // call below, so a request that waited for the fetch would be caught.
    m_rp.setTimeoutMs(300);
    Recorder r;
    auto start = std::chrono::steady_clock::now();
    m_rp.updateOnlineConfig(&r, nullptr);
    // The request itself never blocks the caller.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    ASSERT_TRUE(pollUntilAnswered(m_rp, r, 5000));
    EXPECT_FALSE(r.success);
}

TEST_F(RemoteParametersTest, TwoRequestsShareOneAnswer) {
    cfgtest::LoopbackHttpServer server(cfgtest::LoopbackHttpServer::okResponse("a = 1\n"));
    m_rp.setUrl(server.url());
    Recorder first, second;
    m_rp.updateOnlineConfig(&first, nullptr);
    m_rp.updateOnlineConfig(&second, nullptr);
    // Waits on the second recorder, though the server answers one request only: the second call
    // has to join the fetch already under way.
    ASSERT_TRUE(pollUntilAnswered(m_rp, second));
    EXPECT_EQ(first.calls, 1);
    EXPECT_TRUE(first.success && second.success);
}

TEST_F(RemoteParametersTest, FrameLoopDeliversTheAnswer) {
    // Nothing here calls pollMainThread(); the scheduler's update has to do it. The URL is empty,
    // so the answer is the offline one.
    m_rp.setDrivenByFrameLoop(true);
    Recorder r;
    m_rp.updateOnlineConfig(&r, nullptr);
    EXPECT_EQ(r.calls, 0);
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    scheduler->update(1.0f / 60.0f);
    EXPECT_EQ(r.calls, 1);
    scheduler->update(1.0f / 60.0f);
    EXPECT_EQ(r.calls, 1);
}

}  // namespace

namespace {

// A relative data dir is resolved once, when it is set: its parameter file is read from it,
// never looked up along the asset search paths, where a file of the same name may lie.
TEST_F(RemoteParametersTest, ARelativeDataDirsOwnFileIsRead) {
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    const std::string base = m_dir + "/cwd";
    std::filesystem::create_directories(base + "/rel");
    std::filesystem::create_directories(base + "/assets/rel");
    // Two files of the same name with different values, so the number read tells which one was
    // used: 4 from the data dir, 9 from the search path.
    std::ofstream(base + "/rel/" + RemoteParameters::kLocalFileName) << "reliveStones = 4\n";
    std::ofstream(base + "/assets/rel/" + RemoteParameters::kLocalFileName) << "reliveStones = 9\n";
    eng::FileUtils& fu = eng::FileUtils::getInstance();
    // The search paths, the writable path and the working directory belong to the whole process,
    // so they are kept here and put back at the end for later tests.
    const std::vector<std::string> paths = fu.getSearchPaths();
    const std::string writable = fu.getWritablePath();
    ASSERT_EQ(::chdir(base.c_str()), 0);
    fu.setSearchPaths({base + "/assets"});
    fu.setWritablePath("rel");
    EXPECT_EQ(fu.getWritablePath(), base + "/rel/");
    Recorder r;
    m_rp.updateOnlineConfig(&r, nullptr);
    EXPECT_EQ(m_rp.getConfigParams("reliveStones"), "4");
    // Still the same folder after the working directory changes.
    ASSERT_EQ(::chdir("/"), 0);
    // Without this the 4 read earlier would still be there, and the check would pass even if the
    // file were not found again.
    m_rp.clearValues();
    EXPECT_TRUE(m_rp.loadLocalFile());
    EXPECT_EQ(m_rp.getConfigParams("reliveStones"), "4");
    ASSERT_EQ(::chdir(cwd), 0);
    fu.setSearchPaths(paths);
    fu.setWritablePath(writable);
}

// Quitting while a server keeps silent: the service goes at once and its worker's answer is
// dropped, instead of the quit waiting for the fetch's time limit.
TEST(RemoteParametersQuit, DestroyingTheServiceDoesNotWaitForAnUnansweredFetch) {
    cfgtest::LoopbackHttpServer silent("");
    auto service = std::make_unique<RemoteParameters>();
    service->setDrivenByFrameLoop(false);
    service->setUrl(silent.url());
    // Far above the 3 s allowed below, so a destructor that waits for the fetch can't pass by
    // luck.
    service->setTimeoutMs(15000);
    Recorder r;
    service->updateOnlineConfig(&r, nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the request is out
    // Destroyed on another thread so that the wait can have a bound; a direct reset() that hung
    // would hang the test with it.
    auto quit = std::async(std::launch::async, [&service] { service.reset(); });
    EXPECT_EQ(quit.wait_for(std::chrono::seconds(3)), std::future_status::ready);
    quit.wait();
    EXPECT_EQ(r.calls, 0);
}

}  // namespace
