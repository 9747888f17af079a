// The campaign's difficulty curve, from the verifier's committed figures: a level change that
// breaks the curve shows up here. Within a theme the figure rises (one breather allowed), a
// theme starts easier than the previous one ended, and each theme's median is above the last.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {
constexpr int kThemes = 4, kPerTheme = 15;

struct Figures {
    float difficulty = 0;
    bool fair = false;
};

// verified.txt: level stars frames elapsed_ms coins_taken coins_total route_s close_passes
// tightest_px longest_wait_s difficulty fair_start
std::map<int, Figures> figures() {
    std::map<int, Figures> out;
    std::ifstream f(std::string(GD_TEST_FIXTURES) + "/replays/verified.txt");
    std::string line;
    while (std::getline(f, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        int id = 0, stars = 0, taken = 0, total = 0, close = 0, fair = 0;
        long frames = 0, ms = 0;
        float seconds = 0, tightest = 0, wait = 0;
        Figures v;
        if (in >> id >> stars >> frames >> ms >> taken >> total >> seconds >> close >> tightest >> wait >>
            v.difficulty >> fair) {
            v.fair = fair == 1;
            out[id] = v;
        }
    }
    return out;
}

float median(std::vector<float> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}
}  // namespace

TEST(DifficultyCurve, EveryLevelHasFiguresAndAFairStart) {
    std::map<int, Figures> all = figures();
    for (int id = 1; id <= kThemes * kPerTheme; ++id) {
        ASSERT_TRUE(all.count(id)) << "level " << id << " has no figures: run make verify-levels";
        EXPECT_TRUE(all[id].fair) << "level " << id << " kills a held input in its first two seconds";
    }
}

TEST(DifficultyCurve, RisesWithinEachThemeAndFromThemeToTheme) {
    std::map<int, Figures> all = figures();
    float lastMedian = -1, lastOfTheme = -1;
    for (int theme = 0; theme < kThemes; ++theme) {
        std::vector<float> d;
        for (int i = 1; i <= kPerTheme; ++i) d.push_back(all[theme * kPerTheme + i].difficulty);
        // A breather is a level easier than the one before it; one per theme.
        int breathers = 0;
        for (size_t i = 1; i < d.size(); ++i)
            if (d[i] < d[i - 1]) ++breathers;
        EXPECT_LE(breathers, 1) << "theme " << theme + 1 << " falls back more than once";
        EXPECT_GT(d.back(), d.front()) << "theme " << theme + 1 << " ends no harder than it starts";
        if (lastOfTheme >= 0) {
            EXPECT_LT(d.front(), lastOfTheme)
                << "theme " << theme + 1 << " starts harder than the last one ended";
        }
        float m = median(d);
        EXPECT_GT(m, lastMedian) << "theme " << theme + 1 << "'s median is not above the previous theme's";
        lastMedian = m;
        lastOfTheme = d.back();
    }
}
