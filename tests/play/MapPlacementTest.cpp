// Where a level's map goes on windows of different heights: its usual place when the reachable
// rows fit between the controls and the top bar, else up, else up and smaller.
#include <gtest/gtest.h>

#include "play/MapPlacement.h"
#include "play/WalkGrid.h"

namespace {

// A 768 x 1728 map anchored as levels are, its reachable band from map y 512 to 1216 (11 rows).
const eng::Size kMap(768, 1728);
const eng::Vec2 kAnchor(0.5f, 0.6888889f);
constexpr float kLow = 512, kHigh = 1216;

struct Case {
    const char* what;
    float usualY, floor, ceiling;
    float wantY, wantScale;
};

TEST(MapPlacement, UsualPlaceElseUpElseSmaller) {
    const float anchorY = kAnchor.y * kMap.height;
    const Case cases[] = {
        // Band lands at [usualY - 678, usualY + 26]: 843 puts it at [165, 869].
        {"fits where it is", 843, 160, 1300, 843, 1},
        {"moves up just enough", 843, 375, 1300, 843 + 210, 1},
        {"moves up at most to the bar, then shrinks", 728, 375, 960,
         960 - (960 - 375) / 704.0f * (kHigh - anchorY), (960 - 375) / 704.0f},
        {"too high only: moves down", 1400, 160, 1300, 1300 - 26, 1},
    };
    for (const Case& c : cases) {
        MapPlacement p =
            mapPlacement::place(kMap, kAnchor, eng::Vec2(320, c.usualY), kLow, kHigh, c.floor, c.ceiling);
        EXPECT_NEAR(p.position.y, c.wantY, 0.5f) << c.what;
        EXPECT_NEAR(p.scale, c.wantScale, 1e-4f) << c.what;
        EXPECT_EQ(p.position.x, 320) << c.what;
        // Whatever it did, the band now lies between the controls and the bar.
        EXPECT_GE(p.position.y + p.scale * (kLow - anchorY), c.floor - 0.5f) << c.what;
        EXPECT_LE(p.position.y + p.scale * (kHigh - anchorY), c.ceiling + 0.5f) << c.what;
    }
}

TEST(MapPlacement, ReachableCellsFloodFromTheStartCornerOnly) {
    // Map rows 4.. are level rows; the start corridor and a walled-off room.
    WalkGrid g(6, 8);
    for (int c = 1; c <= 4; ++c) g.setWalkable(c, 6, true);  // level row 2, the start row
    g.setWalkable(1, 5, true);
    g.setWalkable(2, 5, true);
    g.setWalkable(4, 2, true);  // above the level rows, not connected
    auto cells = mapPlacement::reachableCells(g, 1, 2);
    EXPECT_EQ(cells.size(), 6u);
    for (auto& [c, r] : cells) EXPECT_NE(r, 2) << c;
}

}  // namespace
