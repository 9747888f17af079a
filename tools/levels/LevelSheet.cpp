/*
 * Starts the level again with drawing on, saves the picture once the hero has arrived, and writes
 * the recorded paths in that picture's pixels. The live view supplies the coordinate conversion,
 * so it has to stay on stage until the JSON text is built. The level must be one that can be
 * built, as the view is used unchecked.
 */
#include "LevelSheet.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "engine/app/Director.h"
#include "engine/scene/Node.h"
#include "play/PassView.h"
#include "play/PlayerSprite.h"

void writeSheetEntry(LevelRunner& runner, const VerifiedLevel& v, const std::string& dir) {
    // Has to come before play(), because start() reads the switch. The play with 0 frames and
    // keepView then only builds the level.
    LevelRunner::setDrawing(true);
    ReplayScript idle;
    runner.play(v.passId, idle, 0, true);
    for (int i = 0; i < 600 && !runner.view()->isStarted(); ++i) runner.step();
    runner.step();
    char name[80];
    std::snprintf(name, sizeof name, "%s/level_%02d", dir.c_str(), v.passId);
    LevelRunner::saveScreenshot(std::string(name) + ".png");
    eng::Node* space = runner.view()->getHero()->getParent();
    eng::Director* d = eng::Director::getInstance();
    float sx = d->getFrameSize().width / d->getWinSize().width;
    float sy = d->getFrameSize().height / d->getWinSize().height;
    float h = d->getFrameSize().height;
    auto pixel = [&](const eng::Vec2& p) {
        eng::Vec2 w = space->convertToWorldSpace(p);
        char xy[48];
        // Scales from design to frame size and turns y over, since a picture counts rows from the
        // top: at scale 1 and height 1366, the point (100, 366) becomes [100,1000].
        std::snprintf(xy, sizeof xy, "[%.0f,%.0f]", w.x * sx, h - w.y * sy);
        return std::string(xy);
    };
    auto polyline = [&](const std::vector<eng::Vec2>& pts) {
        std::string s = "[";
        // Every fourth point is enough for a drawn line, 15 per second: ten points give indices 0,
        // 4 and 8.
        for (size_t i = 0; i < pts.size(); i += 4) s += (i ? "," : "") + pixel(pts[i]);
        return s + "]";
    };
    std::string json = "{\"level\": " + std::to_string(v.passId) + ", \"route\": " + polyline(v.heroPath);
    json += ", \"monsters\": [";
    size_t monsters = v.monsterPaths.empty() ? 0 : v.monsterPaths.front().size();
    // Monster paths cover at least 20 seconds, or the whole route if longer, within what was
    // recorded: a route of 700 frames gives 1200, one of 1500 gives 1500.
    size_t frames = std::min(v.monsterPaths.size(), std::max<size_t>(v.heroPath.size(), 60 * 20));
    for (size_t m = 0; m < monsters; ++m) {
        std::vector<eng::Vec2> path;
        for (size_t f = 0; f < frames; ++f)
            if (m < v.monsterPaths[f].size()) path.push_back(v.monsterPaths[f][m]);
        json += (m ? "," : "") + polyline(path);
    }
    char figures[256];
    const RouteMetrics& m = v.metrics;
    std::snprintf(figures, sizeof figures,
                  "], \"stars\": %d, \"seconds\": %.1f, \"close\": %d, \"tightest\": %.1f, \"wait\": %.1f, "
                  "\"difficulty\": %.2f, \"fair\": %s}\n",
                  v.outcome.stars, m.seconds, m.closePasses, m.tightest, m.longestWait, m.difficulty,
                  v.unfair.empty() ? "true" : "false");
    std::ofstream(std::string(name) + ".json") << json << figures;
    d->reset();
    LevelRunner::setDrawing(false);
}
