// The soak run (`make soak`, disabled in the normal suite): every level's kept winning route
// replayed in turn in one process until SOAK_SECONDS (default 600) have passed, counting frames,
// levels won and errors, and checking that the resident memory has not grown. The first round
// loads every theme's art for the first time, so the memory is taken at the end of each round and
// the first round's end is the baseline; a soak too short for a second round has nothing to hold
// the baseline to, and fails saying how long a round takes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/resource/FileUtils.h"
#include "platform/DesktopJavaBridge.h"
#include "platform/JavaBridge.h"
#include "play/GameRandom.h"
#include "play/PlaySession.h"

namespace fs = std::filesystem;

namespace {

std::string env(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

struct Route {
    int level;
    std::string path;
};

// level_NN.txt files of the folder, in level order.
std::vector<Route> routesIn(const std::string& dir) {
    std::vector<Route> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        int level = 0;
        std::string name = e.path().filename().string();
        if (std::sscanf(name.c_str(), "level_%d.txt", &level) == 1 && level > 0)
            out.push_back({level, e.path()});
    }
    std::sort(out.begin(), out.end(), [](const Route& a, const Route& b) { return a.level < b.level; });
    return out;
}

struct Tally {
    long frames = 0, runs = 0, won = 0, notWon = 0, errors = 0;
};

// One level from its start to its outcome (or the end of the script's grace).
void playRoute(const Route& route, Tally& t) {
    GameRandom::seed(20261223);
    PlaySession session;
    std::string why;
    ++t.runs;
    if (!session.start(route.level) || !session.useReplay(route.path, why)) {
        ++t.errors;
        std::fprintf(stderr, "soak: level %d could not be played %s\n", route.level, why.c_str());
        return;
    }
    eng::Director* director = eng::Director::getInstance();
    long frame = 0;
    while (!session.done(frame)) {
        session.beforeFrame(frame);
        director->step(1.0f / 60.0f);
        ++frame;
    }
    t.frames += frame;
    int rc = session.finish(frame);
    if (rc == PlaySession::kWon) {
        ++t.won;
    } else if (rc == PlaySession::kError) {
        ++t.errors;
    } else {
        ++t.notWon;
        std::fprintf(stderr, "soak: level %d was not won by its route\n", route.level);
    }
}

}  // namespace

TEST(Soak, DISABLED_EveryRouteInTurnUntilTimeIsUp) {
    const double seconds = std::atof(env("SOAK_SECONDS", "600").c_str());
    const std::string assets = env("SOAK_ASSETS", GD_TEST_ASSETS);
    std::vector<Route> routes = routesIn(env("SOAK_REPLAYS", std::string(GD_TEST_FIXTURES) + "/replays"));
    ASSERT_FALSE(routes.empty()) << "no level_NN.txt routes to replay";

    char data[] = "/tmp/gd-soak-XXXXXX";
    ASSERT_NE(::mkdtemp(data), nullptr);
    eng::setLogEcho(false);  // the game's chatter would swamp the figures
    eng::FileUtils::getInstance().setSearchPaths({assets});
    eng::FileUtils::getInstance().setWritablePath(data);
    DesktopJavaBridge::Settings settings;
    settings.offline = true;
    settings.dataDir = data;
    DesktopJavaBridge bridge(settings);
    setJavaBridge(&bridge);
    eng::Host host;
    eng::HostOptions opts;
    opts.headless = true;
    opts.width = 640;
    opts.height = 1366;
    ASSERT_TRUE(host.open(opts));
    eng::Director::getInstance()->setAnimationInterval(1.0f / 60.0f);
    ASSERT_TRUE(PlaySession::prepare());

    Tally t;
    const long firstKb = residentKb();
    std::vector<long> roundEndKb;
    auto begin = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    };
    for (size_t i = 0; i == 0 || elapsed() < seconds; ++i) {
        playRoute(routes[i % routes.size()], t);
        if ((i + 1) % routes.size() == 0) roundEndKb.push_back(residentKb());
    }
    const long endKb = residentKb();
    const long startKb = roundEndKb.empty() ? endKb : roundEndKb.front();

    std::string rounds;
    for (long kb : roundEndKb) rounds += (rounds.empty() ? "" : ", ") + std::to_string(kb);
    std::printf(
        "soak: %.0f s, %ld runs of %zu routes, %ld frames, %ld won, %ld not won, %ld errors; RSS %ld kB "
        "before the first level, %ld kB after the first round, %ld kB at the end; at each round's end: "
        "%s\n",
        elapsed(), t.runs, routes.size(), t.frames, t.won, t.notWon, t.errors, firstKb, startKb, endKb,
        rounds.empty() ? "(no full round)" : rounds.c_str());
    eng::Director::getInstance()->reset();
    setJavaBridge(nullptr);
    host.close();
    std::error_code ec;
    fs::remove_all(data, ec);

    EXPECT_EQ(t.errors, 0);
    EXPECT_GT(t.won, 0);
    // The memory check needs the warmed-up first round's end and at least one round after it.
    const double perRun = t.runs > 0 ? elapsed() / static_cast<double>(t.runs) : 0.0;
    ASSERT_GE(roundEndKb.size(), 2u) << "soak too short to judge: " << roundEndKb.size()
                                     << " full round(s) of " << routes.size() << " routes in "
                                     << static_cast<long>(elapsed()) << " s; a round takes about "
                                     << static_cast<long>(perRun * static_cast<double>(routes.size()))
                                     << " s here, so SOAK_SECONDS must be at least "
                                     << static_cast<long>(perRun * static_cast<double>(2 * routes.size())) +
                                            1;
    // Allocator slack only: a leak of a level's worth per round would show over ten minutes.
    EXPECT_LE(endKb, startKb + startKb / 10 + 8 * 1024) << "resident memory grew";
}
