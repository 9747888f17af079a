// Stars and score of a win.
#include <gtest/gtest.h>

#include "play/PassScore.h"

namespace {

// Checks the star and score formulas against tables of worked cases. A full set of coins is worth
// 4000, so x is 4000 - left * value: 7 left of 15 gives about 2133 and two stars. With a value of
// 0 nothing is subtracted, which earns three stars.
TEST(PassScore, StarsFollowTheShareOfCoinsTaken) {
    struct Case {
        int left;
        float value;
        int stars;
        const char* what;
    } cases[] = {
        {0, 1000, 3, "all four taken"},
        {1, 1000, 3, "x = 3000"},
        {2, 1000, 2, "x = 2000: two stones shown as coins left over all four coins"},
        {3, 1000, 2, "x = 1000"},
        {4, 1000, 1, "none taken"},
        {0, 0, 3, "a level without coins"},
        {7, 4000.0f / 15, 2, "8 of 15"},
        {12, 4000.0f / 15, 1, "3 of 15: x = 800"},
    };
    for (const Case& c : cases) EXPECT_EQ(PassScore::calculateStar(c.left, c.value), c.stars) << c.what;
}

// Elapsed time is in seconds, best time in milliseconds. The expected score is the coin part plus
// 6000 less 500 for each second over the best time, but at least 500: 1.5 s over gives 4000 + 5250
// = 9250.
TEST(PassScore, TimePartFallsToItsFloor) {
    struct Case {
        int left;
        float elapsed;
        int best, score;
        const char* what;
    } cases[] = {
        {0, 30, 30000, 10000, "best time with all coins"},
        {0, 41, 30000, 4500, "11 s over: the floor of 500"},
        {0, 50, 30000, 4500, "20 s over: still 500"},
        {0, 20, 30000, 15000, "10 s under the best time"},
        {0, 31.5f, 30000, 9250, "1.5 s over"},
        {2, 30, 30000, 8000, "two of four coins left"},
        {0, 30.001f, 30000, 9999, "truncated, not rounded"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PassScore::calculteScore(c.left, 1000, c.elapsed, c.best), c.score) << c.what;
}

}  // namespace
