// The kept routes on every phone shape: the map may sit higher or smaller on a short window, but
// everything in play is in map space, so every route wins on the same frame with the same stars
// and coins as on the tall window it was verified on.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "LevelRunner.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "play/PassView.h"
#include "play/ReplayScript.h"

namespace {

const std::string kReplays = std::string(GD_TEST_FIXTURES) + "/replays/";

struct Shape {
    int width, height;
};

class ReplayShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(ReplayShapes, EveryRouteWinsOnTheSameFrame) {
    const Shape shape = GetParam();
    eng::setLogSink([](const std::string&) {});
    LevelRunner::tearDown();
    std::string error;
    ASSERT_TRUE(LevelRunner::setUp(GD_TEST_ASSETS, error, shape.width, shape.height)) << error;
    std::ifstream table(kReplays + "verified.txt");
    int levels = 0;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        int id = 0, stars = 0, ms = 0, coins = 0, total = 0;
        long frames = 0;
        if (!(in >> id >> stars >> frames >> ms >> coins >> total)) continue;
        char name[32];
        std::snprintf(name, sizeof name, "level_%02d.txt", id);
        ReplayScript script;
        ASSERT_TRUE(script.load(kReplays + name, error)) << error;
        LevelRunner runner;
        LevelOutcome got = runner.play(id, script, frames + 600);
        EXPECT_TRUE(got.won) << "level " << id << " at frame " << got.frames;
        EXPECT_EQ(got.frames, frames) << "level " << id;
        EXPECT_EQ(got.stars, stars) << "level " << id;
        EXPECT_EQ(got.coinsTaken, coins) << "level " << id;
        ++levels;
    }
    EXPECT_EQ(levels, 60);
    LevelRunner::tearDown();
    eng::setLogSink({});
}

INSTANTIATE_TEST_SUITE_P(Shapes, ReplayShapes,
                         ::testing::Values(Shape{640, 1136}, Shape{640, 960}, Shape{640, 1280},
                                           Shape{640, 1386}, Shape{768, 1024}),
                         [](const ::testing::TestParamInfo<Shape>& p) {
                             return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

}  // namespace
