// Cell conversions, walkability bounds and the hero's movement step on a small maze.
#include <gtest/gtest.h>

#include "engine/tilemap/TmxMap.h"
#include "play/GameMapDataUtil.h"
#include "play/HeroMover.h"
#include "play/PlayTestMaps.h"

using eng::Size;
using eng::Vec2;

namespace {

// Half of 40 is 20, so the hero's probes lie 20 px from its centre on both axes.
const Size kHero(40, 40);

// Level rows start below the top four map rows and y points up, so on this map of 640 px height
// with 64 px tiles the centre is x = (col + 0.5) * 64, y = 640 - (row + 4.5) * 64. Cell (6, 4)
// gives 416 and 640 - 544 = 96, and row -4 reaches the top map row.
TEST(MapCells, LevelCellCentresLeaveOutTheTopFourRows) {
    TestGrid t = smallMaze();
    struct Case {
        Vec2 cell, centre;
    } cases[] = {
        {{0, 0}, {32, 640 - 4.5f * 64}},
        {{1, 0}, {96, 352}},
        {{6, 4}, {416, 96}},
        {{0, -4}, {32, 608}},  // the map's top-left cell
    };
    for (const Case& c : cases) {
        Vec2 p = GameMapDataUtil::getPixelPositionWith(t.metrics, c.cell);
        EXPECT_FLOAT_EQ(p.x, c.centre.x) << c.cell.x << "," << c.cell.y;
        EXPECT_FLOAT_EQ(p.y, c.centre.y) << c.cell.x << "," << c.cell.y;
    }
}

// The two conversions must undo each other. An offset of 31 px stays one pixel inside the cell,
// whose edges are 32 px from its centre.
TEST(MapCells, PointsGiveBackTheirLevelCell) {
    TestGrid t = smallMaze();
    for (int col = 0; col < 8; ++col) {
        for (int row = 0; row < 6; ++row) {
            Vec2 centre = GameMapDataUtil::getPixelPositionWith(t.metrics, Vec2(col, row));
            EXPECT_EQ(GameMapDataUtil::tilePositionForMap(t.metrics, centre), Vec2(col, row));
            // Any point inside the cell, near its corners, gives the same cell.
            EXPECT_EQ(GameMapDataUtil::tilePositionForMap(t.metrics, centre + Vec2(31, 31)), Vec2(col, row));
            EXPECT_EQ(GameMapDataUtil::tilePositionForMap(t.metrics, centre - Vec2(31, 31)), Vec2(col, row));
        }
    }
}

TEST(MapCells, PointsOutsideTheMapAreWalls) {
    // Four tiles of 64 px make a square of 256 px: 255 is still inside and 256 is already out.
    TestGrid t = makeTestGrid({"....", "....", "....", "...."});
    struct Case {
        Vec2 p;
        bool walkable;
    } cases[] = {
        {{1, 1}, true},      {{255, 255}, true},  {{-1, 100}, false},    {{-63, 100}, false},
        {{256, 100}, false}, {{100, 257}, false}, {{100, -0.5f}, false},
    };
    // The points just left of the map matter most: -63 / 64 cut toward zero would give column 0, a
    // floor cell, so negative coordinates must be turned down before or by rounding downward.
    for (const Case& c : cases)
        EXPECT_EQ(t.grid.isAccessable(t.metrics, c.p), c.walkable) << c.p.x << "," << c.p.y;
}

TEST(HeroProbes, XOffsetsAreHalfTheHeightAndYOffsetsHalfTheWidth) {
    TestGrid t = smallMaze();
    // 22 px right of the left wall of level cell (1, 0), in the middle of the corridor.
    Vec2 p(64 + 22, 352);
    // With a height of 50 the left probe lands at 86 - 25 = 61, inside the wall that ends at x =
    // 64. With a height of 20 it lands at 76, in the corridor. Both sizes stay within the cell
    // vertically, so x alone decides.
    EXPECT_FALSE(HeroMover::isFree(t.grid, t.metrics, p, Size(20, 50)));  // x probes at +-25
    EXPECT_TRUE(HeroMover::isFree(t.grid, t.metrics, p, Size(50, 20)));   // x probes at +-10
}

// The offset has to be strictly less than the tolerance: 4.9 snaps at 5, while 5 does not. Outside
// the tolerance the point comes back unchanged.
TEST(HeroSnap, StandingAndWallTolerances) {
    TestGrid t = smallMaze();
    const Vec2 centre(96, 352);
    struct Case {
        float offset, tolerance;
        bool snaps;
    } cases[] = {
        {4.9f, 5, true},  {-4, 5, true}, {5, 5, false}, {6, 8, true},
        {-7.9f, 8, true}, {8, 8, false}, {9, 8, false},
    };
    for (const Case& c : cases) {
        Vec2 p = HeroMover::snapToCellCentre(t.metrics, centre + Vec2(c.offset, c.offset), c.tolerance);
        Vec2 want = c.snaps ? centre : centre + Vec2(c.offset, c.offset);
        EXPECT_EQ(p, want) << "offset " << c.offset << " tolerance " << c.tolerance;
    }
}

// One step up would put the upper probe at 363 + 3 + 20 = 386, past the wall's edge at 384, so the
// step is refused and the hero is snapped instead. Each axis is judged alone with the tolerance of
// 8: offsets of 6 and 7.5 bring x to 96, an offset of 9 leaves it at 105, and y stays at 363.
TEST(HeroStep, StraightStepIntoAWallSnapsOntoTheCorridorLine) {
    TestGrid t = smallMaze();
    const float dt = 1.0f / 60;
    // Pressed against the wall above level cell (1, 0), x off the corridor's centre line.
    const float top = 384 - 20 - 1;
    struct Case {
        float offset, wantX;
    } cases[] = {{6, 96}, {-6, 96}, {7.5f, 96}, {9, 105}, {-9, 87}};
    for (const Case& c : cases) {
        Vec2 p = HeroMover::step(t.grid, t.metrics, Vec2(96 + c.offset, top), kHero, 1, dt);
        EXPECT_FLOAT_EQ(p.x, c.wantX) << "offset " << c.offset;
        EXPECT_FLOAT_EQ(p.y, top) << "11 px from the centre is too far to snap";
    }
}

TEST(HeroStep, EachDirectionMovesThreePixelsPerFrameOnOpenGround) {
    TestGrid t = makeTestGrid({"..........", "..........", "..........", "..........", "..........",
                               "..........", "..........", ".........."});
    // This point is a corner shared by four cells, 32 px from their centres on each axis. No snap
    // tolerance reaches that far, so the codes 0 and 9 must leave the hero exactly where it is.
    const Vec2 p(320, 256);
    // At 180 px/s one frame of 1/60 s moves 3 px. A diagonal takes the full 3 px on both axes and
    // is not shortened.
    const float v = 180.0f / 60;
    for (int dir = 0; dir <= 9; ++dir) {
        Vec2 got = HeroMover::step(t.grid, t.metrics, p, kHero, dir, 1.0f / 60);
        Vec2 want = p + HeroMover::unitStep(dir) * v;
        EXPECT_EQ(got, want) << "direction " << dir;
    }
    EXPECT_EQ(HeroMover::unitStep(9), Vec2()) << "codes outside 1 to 8 stand";
    EXPECT_EQ(HeroMover::unitStep(-1), Vec2());
}

// A diagonal step is tried whole, then along x alone, then along y alone, and the first free
// position wins. At the pillar the whole step puts a probe at (322, 258), inside the wall cell
// that starts at (320, 256). With x alone the probe is at (322, 255), below that cell, so the hero
// moves right.
TEST(HeroStep, DiagonalFallsBackToXThenY) {
    TestGrid t = smallMaze();
    const float dt = 1.0f / 60;
    struct Case {
        const char* what;
        Vec2 from;
        int dir;
        Vec2 want;
    } cases[] = {
        // Under the wall of level row 0: up-right slides right.
        {"wall above", {96, 363}, 6, {99, 363}},
        // Against the left wall: up-left slides up.
        {"wall left", {85, 352}, 5, {85, 355}},
        // In the corner: stays.
        {"corner", {85, 363}, 5, {85, 363}},
        // Only the diagonal cell (5, 5) is a wall: both fallbacks are free, x wins.
        {"pillar", {299, 235}, 6, {302, 235}},
        // Down-left onto open ground below level cell (1, 0) moves diagonally.
        {"open", {96, 352}, 7, {93, 349}},
    };
    for (const Case& c : cases) {
        Vec2 got = HeroMover::step(t.grid, t.metrics, c.from, kHero, c.dir, dt);
        EXPECT_FLOAT_EQ(got.x, c.want.x) << c.what;
        EXPECT_FLOAT_EQ(got.y, c.want.y) << c.what;
    }
}

}  // namespace

namespace {

// The property is compared as exact text, so other case, a trailing space or "1" make a wall. A
// flipped tile must count like the plain one: TMX keeps the flips in the high bits of the tile
// number, and these have to be masked off before the tile's properties are looked up. Cells beyond
// the map are walls too.
TEST(WalkGridFromMap, OnlyTheExactTextTrueIsWalkable) {
    eng::TmxMap map;
    ASSERT_TRUE(map.loadFile(GD_TEST_FIXTURES "/play/walk.tmx"));
    WalkGrid grid = WalkGrid::fromMap(map);
    struct Case {
        int col, row;
        bool walkable;
        const char* what;
    } cases[] = {
        {0, 0, true, "\"true\""},
        {1, 0, false, "\"True\""},
        {2, 0, false, "\"1\""},
        {3, 0, false, "no properties"},
        {4, 0, false, "\"false\""},
        {5, 0, false, "another key"},
        {0, 1, false, "empty cell"},
        {1, 1, false, "\"true \" with a space"},
        {2, 1, true, "flipped tile"},
        {3, 1, true, "\"true\" again"},
        {6, 0, false, "right of the map"},
        {0, 2, false, "below the map"},
    };
    for (const Case& c : cases) EXPECT_EQ(grid.isWalkableCell(c.col, c.row), c.walkable) << c.what;
}

TEST(WalkGridFromMap, AMapWithoutForeheadIsAllWalls) {
    eng::TmxMap map;
    ASSERT_TRUE(map.loadFile(GD_TEST_FIXTURES "/play/walk_no_forehead.tmx"));
    WalkGrid grid = WalkGrid::fromMap(map);
    // The grid keeps the map's width even when nothing in it can be walked on, so the loop below
    // tests real cells and not just the bounds check.
    ASSERT_EQ(grid.width(), 6);
    for (int col = 0; col < 6; ++col) EXPECT_FALSE(grid.isWalkableCell(col, 0));
}

}  // namespace
