// Proves a level winnable: records its monsters, plans a route with the planner, plays the
// route with the real game and keeps it only when the game itself reports the win.
#pragma once

#include <string>

#include "LevelRunner.h"
#include "RouteMetrics.h"
#include "play/ReplayScript.h"

struct VerifiedLevel {
    int passId = 0;
    LevelOutcome outcome;
    ReplayScript route;
    std::string note;  // why no route was found
    RouteMetrics metrics;
    // Empty when no held input (nothing, or one of the eight directions from frame 0) dies in the
    // first two seconds the hero can move; else which one and when.
    std::string unfair;
    // The hero's centre per frame along the route and the monsters' recorded paths (map space).
    std::vector<eng::Vec2> heroPath;
    std::vector<std::vector<eng::Vec2>> monsterPaths;
};

VerifiedLevel verifyLevel(LevelRunner& runner, int passId);
// Plays each held input from frame 0 for two seconds after `firstFrame`; "" when none dies.
std::string checkFairStart(LevelRunner& runner, int passId, long firstFrame);
// The route as a replay script: one line per change of the held buttons.
ReplayScript scriptFromDirections(const std::vector<int>& dirs);
