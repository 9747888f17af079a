// The figures the verifier reports for a route, on small hand-made traces: a close pass counts
// once per approach, the margin is the gap between the edges, standing still is waiting.
#include <gtest/gtest.h>

#include <vector>

#include "RouteMetrics.h"

namespace {

struct Case {
    const char* what;
    std::vector<float> heroX;     // hero along y = 0, one x per frame
    std::vector<float> monsterX;  // one monster along y = 0
    int closePasses;
    float tightest;
    float waitFrames;
};

RouteMetrics run(const Case& c) {
    RouteTrace t;
    t.tile = 64;
    t.heroWidth = 40;
    t.monsterWidths = {20};
    for (float x : c.heroX) t.hero.push_back(eng::Vec2(x, 0));
    static std::vector<std::vector<eng::Vec2>> monsters;
    monsters.clear();
    for (float x : c.monsterX) monsters.push_back({eng::Vec2(x, 0)});
    t.monsters = &monsters;
    return measureRoute(t);
}

}  // namespace

TEST(RouteMetrics, CountsApproachesMeasuresEdgesAndWaits) {
    const Case cases[] = {
        // Two cells are 128 px: the monster comes in (100), leaves (300), comes in again (90).
        {"two approaches", {0, 10, 20, 30, 40}, {100, 300, 300, 120, 130}, 2, 60, 0},
        {"staying close is one pass", {0, 0, 0, 0}, {100, 90, 80, 90}, 1, 50, 3},
        // Centres 35 apart, the edges 20 + 10 in from them: 5 px to spare.
        {"the tightest gap is between edges", {0, 1, 2}, {300, 36, 302}, 1, 5, 0},
        {"never near", {0, 5, 10, 15}, {500, 500, 500, 500}, 0, 455, 0},
    };
    for (const Case& c : cases) {
        RouteMetrics m = run(c);
        EXPECT_EQ(m.closePasses, c.closePasses) << c.what;
        EXPECT_NEAR(m.tightest, c.tightest, 0.01f) << c.what;
        EXPECT_NEAR(m.longestWait, c.waitFrames / 60.0f, 1e-4f) << c.what;
    }
}

TEST(RouteMetrics, ARouteWithoutMonstersHasNoMarginAndTheFigureRisesWithThreats) {
    RouteTrace t;
    t.hero = {eng::Vec2(0, 0), eng::Vec2(1, 0)};
    RouteMetrics alone = measureRoute(t);
    EXPECT_EQ(alone.tightest, kNoMonster);
    EXPECT_NEAR(alone.difficulty, 0.04f * 2 / 60, 1e-4f);

    RouteMetrics easy, hard;
    easy.closePasses = 2;
    easy.tightest = 40;
    hard = easy;
    hard.closePasses = 6;
    EXPECT_LT(difficultyOf(easy), difficultyOf(hard));
    hard = easy;
    hard.tightest = 4;
    EXPECT_LT(difficultyOf(easy), difficultyOf(hard));
    hard = easy;
    hard.longestWait = 3;
    EXPECT_LT(difficultyOf(easy), difficultyOf(hard));
}
