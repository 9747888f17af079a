/*
 * Holds a fixed table with one row per theme that can be opened early, and answers questions from
 * it. Prices come from the remote parameters and progress from the level and theme managers, so
 * nothing is stored here.
 */
#include "screens/ThemeOpening.h"

#include "config/GameConfig.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/GameThemeManager.h"
#include "model/Singleton.h"

namespace {

// The rows are filled by position, so they must follow the order of the struct's fields. The table
// lives as long as the program, which keeps the pointers handed out by the lookups valid.
const ThemeOpening kThemes[] = {
    {2, -302, -305, {0, -1432}, 15, "openShaMoStones", 16, "open_theme_shamo", "open_desert_theme_early"},
    {3, -303, -306, {0, 366}, 30, "openSenlinStones", 31, "open_theme_senlin", "open_forest_theme_early"},
    {4, -304, -307, {0, 1974}, 45, "openSnowStones", 46, "open_theme_snow", "open_snow_theme_early"},
};

}  // namespace

const ThemeOpening* ThemeOpening::forTheme(int theme) {
    for (const ThemeOpening& t : kThemes)
        if (t.theme == theme) return &t;
    return nullptr;
}

const ThemeOpening* ThemeOpening::forUnlockTag(int tag) {
    for (const ThemeOpening& t : kThemes)
        if (t.unlockTag == tag) return &t;
    return nullptr;
}

// A theme without a row costs kDefaultPrice, as does one whose parameter falls back to the
// default.
int ThemeOpening::priceOf(int theme) {
    const ThemeOpening* t = forTheme(theme);
    return t ? GameConfig::shareConfig()->getIntOnlineParam(t->priceParam, kDefaultPrice) : kDefaultPrice;
}

// For theme 3 the latest level must be exactly 30 and won; once 31 is the latest, the answer is
// false. An unknown theme or a missing level model also gives false.
bool ThemeOpening::canOpenEarly(int theme) {
    const ThemeOpening* t = forTheme(theme);
    if (!t) return false;
    GamePassManager* roster = Singleton<GamePassManager>::getInstance();
    const int latest = roster->getLatestPassId();
    const GamePass* pass = roster->getPassModel(latest);
    return pass && pass->isPassed() && latest == t->lastPassBefore &&
           !Singleton<GameThemeManager>::getInstance()->isThemeOpened(theme);
}
