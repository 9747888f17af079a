#include "ProfileDump.h"

#include <sys/stat.h>

#include <cstdio>

#include "config/LuaWrapper.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/store/UserDefault.h"
#include "model/GamePassManager.h"
#include "model/GamePlayer.h"
#include "model/Singleton.h"
#include "model/UserDefultUtil.h"

bool hasProfileStore(const std::string& dir) {
    struct stat info;
    std::string file = dir + "/" + eng::UserDefault::kDefaultFileName;
    return ::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool describeProfile(std::string& out) {
    // The profile would be created on first use: a store without one stays as it is.
    if (Singleton<UserDefultUtil>::getInstance()->getIntegerForKey("isOldPlayer", 0) == 0) return false;
    LuaWrapper::loadLuaFiles();
    LuaWrapper::initLuaCfg();
    GamePlayer* player = Singleton<GamePlayer>::getInstance();
    GamePassManager* roster = Singleton<GamePassManager>::getInstance();
    char line[160];
    std::snprintf(line, sizeof line, "coins %d stones %d stars %d experience %d\n", player->getCoins(),
                  player->getStones(), player->getStars(), player->getExperience());
    out = line;
    for (int id : roster->getOrderedPassIds()) {
        GamePass* pass = roster->getPassModel(id);
        if (!pass || !pass->isOpen()) continue;
        std::snprintf(line, sizeof line, "level %d %s stars %d score %d\n", id,
                      pass->isPassed() ? "won" : "open", pass->getBestStar(), pass->getBestScore());
        out += line;
    }
    // No frame runs here, so the levels' pool references are let go by hand.
    eng::AutoreleasePool::shared().drain();
    return true;
}
