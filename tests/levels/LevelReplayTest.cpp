// Every level's kept winning route, replayed with the real game: a change to the engine, the
// play loop or a level that breaks a route shows up here as a level that is no longer won.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "LevelRunner.h"
#include "engine/base/Log.h"
#include "play/ReplayScript.h"

namespace {
const std::string kReplays = std::string(GD_TEST_FIXTURES) + "/replays/";
constexpr int kLevels = 60;

struct Verified {
    int stars = 0;
    long frames = 0;
    int coins = 0;
};

// The verifier's summary: level, stars, frames, elapsed ms, coins taken, coins in the level.
std::map<int, Verified> verifiedTable() {
    std::map<int, Verified> out;
    std::ifstream f(kReplays + "verified.txt");
    std::string line;
    while (std::getline(f, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        int id = 0, ms = 0, total = 0;
        Verified v;
        if (in >> id >> v.stars >> v.frames >> ms >> v.coins >> total) out[id] = v;
    }
    return out;
}

std::string replayPath(int id) {
    char name[32];
    std::snprintf(name, sizeof name, "level_%02d.txt", id);
    return kReplays + name;
}

class LevelReplay : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() {
        eng::setLogSink([](const std::string&) {});
        std::string error;
        ASSERT_TRUE(LevelRunner::setUp(GD_TEST_ASSETS, error)) << error;
    }
    static void TearDownTestSuite() {
        LevelRunner::tearDown();
        eng::setLogSink({});
    }
};
}  // namespace

TEST(LevelReplays, EveryLevelHasAVerifiedRoute) {
    std::map<int, Verified> table = verifiedTable();
    for (int id = 1; id <= kLevels; ++id) {
        EXPECT_TRUE(table.count(id)) << "level " << id << " has no verified route";
        EXPECT_TRUE(std::ifstream(replayPath(id)).good()) << replayPath(id);
    }
}

TEST_P(LevelReplay, RouteWinsWithItsStars) {
    int id = GetParam();
    ReplayScript script;
    std::string error;
    ASSERT_TRUE(script.load(replayPath(id), error)) << error;
    Verified want = verifiedTable()[id];
    LevelRunner runner;
    LevelOutcome got = runner.play(id, script, want.frames + 600);
    EXPECT_TRUE(got.won) << "level " << id << (got.dead ? ": the hero was caught" : ": no result")
                         << " at frame " << got.frames;
    EXPECT_EQ(got.stars, want.stars) << "level " << id;
    EXPECT_EQ(got.coinsTaken, want.coins) << "level " << id;
    EXPECT_EQ(got.frames, want.frames) << "level " << id << " ended on another frame";
}

// Half a route, then the fingers lifted: the level must not end in a win, so the test can tell
// a won level from one that merely stopped.
class HalfRoute : public LevelReplay {};

TEST_P(HalfRoute, DoesNotWin) {
    int id = GetParam();
    ReplayScript full, half;
    std::string error;
    ASSERT_TRUE(full.load(replayPath(id), error)) << error;
    long stop = verifiedTable()[id].frames / 2;
    for (const ReplayEvent& e : full.events())
        if (e.frame < stop) half.add(e);
    ReplayEvent lift;
    lift.frame = stop;
    half.add(lift);
    LevelRunner runner;
    LevelOutcome got = runner.play(id, half, stop + 600);
    EXPECT_FALSE(got.won) << "level " << id;
    EXPECT_FALSE(got.dead) << "level " << id;
}

// The first level of each theme.
INSTANTIATE_TEST_SUITE_P(ThemeOpeners, HalfRoute, ::testing::Values(1, 16, 31, 46));
INSTANTIATE_TEST_SUITE_P(AllLevels, LevelReplay, ::testing::Range(1, kLevels + 1),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return "level_" + std::to_string(p.param);
                         });
