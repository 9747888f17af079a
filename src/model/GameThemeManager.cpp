/*
 * Loads each theme's open flag from the store and its star requirement from the online parameters
 * into a map that answers the queries. Unlocking updates the map and the store together and leaves
 * the theme's id as a pending animation, which stays stored until it is reset. Whether the stars
 * suffice is not checked here; the caller compares them first.
 */
#include "model/GameThemeManager.h"

#include <string>

#include "config/GameConfig.h"
#include "engine/base/Log.h"
#include "model/Singleton.h"
#include "model/UserDefultUtil.h"

namespace {

const char* const kOpenAnimationKey = "openAnimationToRun";

std::string openTagKey(int id) {
    return "theme" + std::to_string(id) + "_openTag";
}

struct Requirement {
    const char* param;
    int fallback;
};

// Indexed by theme id; the sea needs nothing.
const Requirement kRequirements[GameThemeManager::kThemeCount + 1] = {
    {nullptr, 0},
    {nullptr, 0},
    {"desert_unlock_require", 35},
    {"forest_unlock_require", 60},
    {"snow_unlock_require", 100},
};

}  // namespace

GameThemeManager::ThemeId GameThemeManager::themeOfPass(int passId) {
    if (passId < 1) return 1;
    // Integer division groups the levels by 15: level 15 gives 14 / 15 + 1 = 1 and level 16 gives
    // 15 / 15 + 1 = 2. Level 61 would give 5 and is held at 4.
    int theme = (passId - 1) / kPassesPerTheme + 1;
    return theme > kThemeCount ? kThemeCount : theme;
}

GameThemeManager::GameThemeManager() {
    init();
}

void GameThemeManager::init() {
    UserDefultUtil* store = Singleton<UserDefultUtil>::getInstance();
    m_themes.clear();
    for (ThemeId id = 1; id <= kThemeCount; ++id) {
        Theme theme;
        theme.id = id;
        // The default is true for theme 1 alone, so an empty store starts with one open theme.
        theme.opened = store->getBoolForKey(openTagKey(id).c_str(), id == 1);
        const Requirement& req = kRequirements[id];
        theme.requireStars =
            req.param ? GameConfig::shareConfig()->getIntOnlineParam(req.param, req.fallback) : 0;
        m_themes[id] = theme;
    }
}

bool GameThemeManager::isThemeOpened(int id) const {
    auto it = m_themes.find(id);
    return it != m_themes.end() && it->second.opened;
}

int GameThemeManager::getRequireStars(int id) const {
    auto it = m_themes.find(id);
    return it == m_themes.end() ? 0 : it->second.requireStars;
}

void GameThemeManager::unlockTheme(int id) {
    auto it = m_themes.find(id);
    if (it == m_themes.end()) {
        eng::logLine("unlockTheme: there is no theme %d", id);
        return;
    }
    it->second.opened = true;
    UserDefultUtil* store = Singleton<UserDefultUtil>::getInstance();
    store->setBoolForKey(openTagKey(id).c_str(), true);
    // There is a single slot, so a second unlock before the reset replaces the first id.
    store->setIntegerForKey(kOpenAnimationKey, id);
    UserDefultUtil::flush();
}

int GameThemeManager::getOpenAnimationToRun() const {
    return Singleton<UserDefultUtil>::getInstance()->getIntegerForKey(kOpenAnimationKey, 0);
}

void GameThemeManager::resetOpenAnimationToRun() {
    // Theme ids start at 1, which leaves 0 free to mean that no animation is pending.
    Singleton<UserDefultUtil>::getInstance()->setIntegerForKey(kOpenAnimationKey, 0);
    UserDefultUtil::flush();
}
