// Which of the four themes (sea, desert, forest, snow) are open, the stars each needs, and the
// theme whose opening the level-select map still has to play. Every change is stored at once.
#pragma once

#include <unordered_map>

#include "engine/base/Ref.h"

class GameThemeManager : public eng::Ref {
public:
    using ThemeId = int;
    struct Theme {
        ThemeId id = 0;
        bool opened = false;
        int requireStars = 0;
    };

    static constexpr int kThemeCount = 4;
    static constexpr int kPassesPerTheme = 15;
    // The theme a level belongs to by its id (1-15 sea, 16-30 desert, 31-45 forest, 46 on snow).
    static ThemeId themeOfPass(int passId);
    // Level ids at the edges of a theme.
    static int firstPassOfTheme(ThemeId id) { return (id - 1) * kPassesPerTheme + 1; }
    static int lastPassOfTheme(ThemeId id) { return id * kPassesPerTheme; }

    GameThemeManager();

    // Reads the stored flags and the star requirements (remote parameters, read once).
    void init();
    bool isThemeOpened(int id) const;
    // 0 for an unknown theme.
    int getRequireStars(int id) const;
    // Opens the theme, remembers it for the map's opening animation, and flushes.
    void unlockTheme(int id);
    int getOpenAnimationToRun() const;
    void resetOpenAnimationToRun();

private:
    std::unordered_map<ThemeId, Theme> m_themes;
};
