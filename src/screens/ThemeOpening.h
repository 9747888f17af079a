// What opening a theme early takes: per theme its cloud and unlock-button tags, the cloud's
// place on the map, the stone price (a remote parameter), the first level it opens and what
// analytics records; and the rule that only the won last level of the previous theme allows it.
#pragma once

#include "engine/base/Types.h"

struct ThemeOpening {
    int theme;
    int cloudTag;
    int unlockTag;
    eng::Vec2 cloudOffset;  // from the map's centre
    int lastPassBefore;     // the latest open level that allows the early opening
    const char* priceParam;
    int firstPass;
    const char* buyItem;
    const char* eventName;

    static constexpr int kDefaultPrice = 10;

    // Themes 2 to 4; null for any other.
    static const ThemeOpening* forTheme(int theme);
    static const ThemeOpening* forUnlockTag(int tag);
    // The stones the early opening costs.
    static int priceOf(int theme);
    // The latest open level is the theme's lastPassBefore and won, and the theme is still closed.
    static bool canOpenEarly(int theme);
};
