// Proves a level winnable: records its monsters, plans a route with the planner, plays the
// route with the real game and keeps it only when the game itself reports the win.
#pragma once

#include <string>

#include "LevelRunner.h"
#include "play/ReplayScript.h"

struct VerifiedLevel {
    int passId = 0;
    LevelOutcome outcome;
    ReplayScript route;
    std::string note;  // why no route was found
};

VerifiedLevel verifyLevel(LevelRunner& runner, int passId);
// The route as a replay script: one line per change of the held buttons.
ReplayScript scriptFromDirections(const std::vector<int>& dirs);
