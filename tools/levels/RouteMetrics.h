// How hard a won route was, from the hero's positions along it and the monsters' recorded
// paths: route time, close passes, the tightest margin, the longest wait, and one difficulty
// figure that combines them (the formula is in docs/levels.md).
#pragma once

#include <vector>

#include "engine/base/Types.h"

struct RouteTrace {
    float tile = 64;  // cell size in pixels
    float heroWidth = 0;
    std::vector<float> monsterWidths;                               // [monster]
    std::vector<eng::Vec2> hero;                                    // [frame] centre, map space
    const std::vector<std::vector<eng::Vec2>>* monsters = nullptr;  // [frame][monster]
    long firstFrame = 0;                                            // the hero can move from here
};

constexpr float kNoMonster = 9999;

struct RouteMetrics {
    float seconds = 0;      // from the first frame the hero can move to the result
    int closePasses = 0;    // a monster coming within two cells of the hero (each approach once)
    float tightest = 0;     // least gap between hero and monster edges, pixels (kNoMonster: none met)
    float longestWait = 0;  // the longest stand-still after the start, seconds
    float difficulty = 0;
};

RouteMetrics measureRoute(const RouteTrace& t);
// The figure itself, apart so the table and the docs agree on it.
float difficultyOf(const RouteMetrics& m);
