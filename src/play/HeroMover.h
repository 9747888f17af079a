// The hero's movement on the tile map, one frame at a time: the step of each direction code,
// the four corner probes, the diagonal fallbacks and the snapping onto a cell's centre.
#pragma once

#include "engine/base/Types.h"
#include "play/GameMapDataUtil.h"

class WalkGrid;

class HeroMover {
public:
    // Pixels per second along each axis.
    static constexpr float kSpeed = 180.0f;
    // Snap tolerances: standing, and pushing a straight step into a wall.
    static constexpr float kStandSnap = 5.0f;
    static constexpr float kWallSnap = 8.0f;

    // Direction codes: 0 stand, 1 up, 2 down, 3 left, 4 right, 5 up-left, 6 up-right,
    // 7 down-left, 8 down-right. Anything else stands.
    static bool isMoving(int dir) { return dir >= 1 && dir <= 8; }
    static bool isDiagonal(int dir) { return dir >= 5 && dir <= 8; }
    // The unit step of a direction ((0, 0) when standing).
    static eng::Vec2 unitStep(int dir);

    // All four corner probes of a hero of this content size at c lie in walkable cells.
    // The probes swap the axes (x offsets are half the height), which the maps are built for.
    static bool isFree(const WalkGrid& grid, const MapMetrics& m, eng::Vec2 c, eng::Size hero);
    // Lines a point up with the centre of its level cell on each axis closer than `tolerance`.
    static eng::Vec2 snapToCellCentre(const MapMetrics& m, eng::Vec2 p, float tolerance);
    // The position after one frame's step from p (the standing snap is the caller's, since it
    // comes before the hero's animation is chosen).
    static eng::Vec2 step(const WalkGrid& grid, const MapMetrics& m, eng::Vec2 p, eng::Size hero, int dir,
                          float dt);
};
