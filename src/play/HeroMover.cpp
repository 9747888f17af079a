/*
 * Works out where a hero stands after one frame. The full step is tried first and its four corners
 * are tested against the walk grid; a blocked diagonal falls back to a single axis, and a blocked
 * straight step becomes a snap towards the cell's centre lines. No state is kept, so the caller
 * has to store the returned position.
 */
#include "play/HeroMover.h"

#include <cmath>

#include "play/WalkGrid.h"

using eng::Size;
using eng::Vec2;

Vec2 HeroMover::unitStep(int dir) {
    switch (dir) {
        case 1:
            return Vec2(0, 1);
        case 2:
            return Vec2(0, -1);
        case 3:
            return Vec2(-1, 0);
        case 4:
            return Vec2(1, 0);
        case 5:
            // Diagonals are not normalised: both axes get the full speed, so the hero covers about
            // 1.41 times the straight distance.
            return Vec2(-1, 1);
        case 6:
            return Vec2(1, 1);
        case 7:
            return Vec2(-1, -1);
        case 8:
            return Vec2(1, -1);
        default:
            return Vec2();
    }
}

bool HeroMover::isFree(const WalkGrid& grid, const MapMetrics& m, Vec2 c, Size hero) {
    float hx = hero.height / 2, hy = hero.width / 2;
    return grid.isAccessable(m, c + Vec2(hx, hy)) && grid.isAccessable(m, c + Vec2(-hx, hy)) &&
           grid.isAccessable(m, c + Vec2(-hx, -hy)) && grid.isAccessable(m, c + Vec2(hx, -hy));
}

Vec2 HeroMover::snapToCellCentre(const MapMetrics& m, Vec2 p, float tolerance) {
    Vec2 k = GameMapDataUtil::getPixelPositionWith(m, GameMapDataUtil::tilePositionForMap(m, p));
    if (std::fabs(k.x - p.x) < tolerance) p.x = k.x;
    if (std::fabs(k.y - p.y) < tolerance) p.y = k.y;
    return p;
}

Vec2 HeroMover::step(const WalkGrid& grid, const MapMetrics& m, Vec2 p, Size hero, int dir, float dt) {
    float v = kSpeed * dt;
    Vec2 u = unitStep(dir);
    Vec2 c = p + u * v;
    if (isFree(grid, m, c, hero)) return c;
    if (isDiagonal(dir)) {
        // The horizontal part first, then the vertical one: a hero pressed into a wall on one
        // axis keeps sliding along the other.
        Vec2 alongX = p + Vec2(u.x * v, 0);
        if (isFree(grid, m, alongX, hero)) return alongX;
        Vec2 alongY = p + Vec2(0, u.y * v);
        if (isFree(grid, m, alongY, hero)) return alongY;
        return p;
    }
    // The hero gives up the step but is lined up with its cell, which helps it into a passage
    // beside the wall.
    return snapToCellCentre(m, p, kWallSnap);
}
