/*
 * Writes the stored profile as plain text: one line of balances, then one for each open level in
 * the roster's order. The Lua configuration is loaded before the player and the roster are asked
 * for anything.
 */
#include "ProfileDump.h"

#include <cstdio>

#include "config/LuaWrapper.h"
#include "engine/base/AutoreleasePool.h"
#include "model/GamePassManager.h"
#include "model/GamePlayer.h"
#include "model/Singleton.h"

std::string describeProfile() {
    LuaWrapper::loadLuaFiles();
    LuaWrapper::initLuaCfg();
    GamePlayer* player = Singleton<GamePlayer>::getInstance();
    GamePassManager* roster = Singleton<GamePassManager>::getInstance();
    // Room to spare: four ints of up to 11 characters and their labels take under 80.
    char line[160];
    std::snprintf(line, sizeof line, "coins %d stones %d stars %d experience %d\n", player->getCoins(),
                  player->getStones(), player->getStars(), player->getExperience());
    std::string out = line;
    for (int id : roster->getOrderedPassIds()) {
        GamePass* pass = roster->getPassModel(id);
        // Ids without a model and levels still locked are left out.
        if (!pass || !pass->isOpen()) continue;
        std::snprintf(line, sizeof line, "level %d %s stars %d score %d\n", id,
                      pass->isPassed() ? "won" : "open", pass->getBestStar(), pass->getBestScore());
        out += line;
    }
    // No frame runs here, so the levels' pool references are let go by hand.
    eng::AutoreleasePool::shared().drain();
    return out;
}
