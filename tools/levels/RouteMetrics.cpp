#include "RouteMetrics.h"

#include <algorithm>
#include <limits>

namespace {
constexpr float kFrame = 1.0f / 60.0f;
}  // namespace

float difficultyOf(const RouteMetrics& m) {
    // Close passes are the threats faced; a tight margin asks for precision; long waits ask for
    // patience and timing; length only adds a little (a long route is tiring, not hard).
    float precision = std::clamp((32.0f - m.tightest) / 32.0f, 0.0f, 1.0f);
    return 0.5f * static_cast<float>(m.closePasses) + 4.0f * precision + 0.5f * m.longestWait +
           0.04f * m.seconds;
}

RouteMetrics measureRoute(const RouteTrace& t) {
    RouteMetrics m;
    size_t frames = t.hero.size();
    size_t monsters = t.monsterWidths.size();
    std::vector<bool> close(monsters, false);
    m.tightest = std::numeric_limits<float>::max();
    long still = 0, longest = 0;
    for (size_t f = static_cast<size_t>(std::max(0L, t.firstFrame)); f < frames; ++f) {
        if (t.monsters && f < t.monsters->size()) {
            const std::vector<eng::Vec2>& at = (*t.monsters)[f];
            for (size_t i = 0; i < monsters && i < at.size(); ++i) {
                float d = t.hero[f].distance(at[i]);
                m.tightest = std::min(m.tightest, d - (t.heroWidth + t.monsterWidths[i]) / 2);
                bool now = d < 2 * t.tile;
                if (now && !close[i]) ++m.closePasses;
                close[i] = now;
            }
        }
        // Standing still is waiting, whether nothing is held or the hero is pressed on a wall.
        bool waiting = f > 0 && t.hero[f].distance(t.hero[f - 1]) < 0.01f;
        still = waiting ? still + 1 : 0;
        longest = std::max(longest, still);
    }
    if (m.tightest == std::numeric_limits<float>::max()) m.tightest = kNoMonster;
    long moving = static_cast<long>(frames) - t.firstFrame;
    m.seconds = static_cast<float>(std::max(0L, moving)) * kFrame;
    m.longestWait = static_cast<float>(longest) * kFrame;
    m.difficulty = difficultyOf(m);
    return m;
}
