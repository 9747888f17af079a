// Finds an input route through a level: which direction to hold on every frame so that the
// hero takes the targets (and the coins it safely can), then enters the open exit, without
// coming near a monster. The hero is simulated with the game's own movement step; monsters
// follow the positions recorded from the real level, which never depend on the hero.
#pragma once

#include <vector>

#include "engine/base/Types.h"
#include "play/GameMapDataUtil.h"
#include "play/WalkGrid.h"

struct PlanItem {
    enum Kind { kCoin, kStone, kTarget, kExit };
    Kind kind = kCoin;
    eng::Vec2 pos;
    float width = 0;
};

struct PlanInput {
    MapMetrics metrics;
    WalkGrid grid;
    eng::Size hero;
    eng::Vec2 start;
    long firstFrame = 0;  // first frame whose held direction moves the hero
    std::vector<PlanItem> items;
    std::vector<float> monsterWidths;
    const std::vector<std::vector<eng::Vec2>>* monsters = nullptr;  // [frame][monster]
    float margin = 6;                                               // extra distance kept from every monster
    bool takeCoins = true;  // also coins and stones, when they can be reached safely
};

struct PlanResult {
    bool found = false;
    std::vector<int> dirs;  // direction code per frame from frame 0
    int coinsPlanned = 0;
};

PlanResult planRoute(const PlanInput& in);
