// Level-view tests: a fresh store, the game's tables with level 2 replaced by the tests' own
// small level ("level.tmx", 32-pixel tiles, two-tile corridors round a block), the animation
// packs, and a running scene to build the level view in.
//
//   level cells (col, row), '#' wall:   ############  row 0
//                                       #..........#  row 1   coins (5,1) (5,2), stone (7,1)
//                                       #..........#  row 2   target (3,2), exit at (9,2)'s corner
//                                       #..######..#
//                                       #..######..#
//                                       #..........#  row 5   the hero starts at (1,5)'s corner
//                                       #..........#  row 6   a monster paces (3,6) .. (8,6)
//                                       ############
#pragma once

#include <string>

#include "HeadlessTest.h"
#include "engine/base/Types.h"

class PassView;
namespace eng {
class Scene;
}

class LevelTest : public HeadlessTest {
protected:
    static constexpr int kLevel = 2;

    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // An empty store and every model built anew from it (a first run's profile).
    static void freshProfile();
    // Builds the level view and puts it on stage; the entrance runs from the next frame.
    PassView* build(int passId = kLevel);
    // Steps until the hero's entrance is over.
    void untilStarted();
    // Holds VirtualFingers bits from now on, as fingers on the buttons.
    void hold(unsigned bits);

    // Level cell centres of the test map, and the hero's start corner.
    static eng::Vec2 cell(int col, int row) { return eng::Vec2(16.0f + 32 * col, 304.0f - 32 * row); }
    static eng::Vec2 start() { return cell(1, 5) + eng::Vec2(16, 16); }

    eng::Scene* scene = nullptr;
    PassView* view = nullptr;
};
