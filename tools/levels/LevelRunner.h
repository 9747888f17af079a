// Plays one configured level headless with the real game code: a fresh level view on a fresh
// scene, stepped at exactly 1/60 s, fed by a replay script. Shared by the level verifier and
// the test that replays every kept route.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Types.h"

class PassView;
class ReplayScript;

struct LevelOutcome {
    bool won = false;
    bool dead = false;
    int stars = 0;
    int score = 0;
    long frames = 0;    // frame of the result, counted from the first frame on stage
    float elapsed = 0;  // the level clock at the result, seconds
    int coinsTaken = 0;
    int coinsTotal = 0;
    int stonesTaken = 0;
};

class LevelRunner {
public:
    // Once per process: a headless host, the built assets on the search path, a throwaway
    // store, the Lua tables and the animation packs. False with a reason when any is missing.
    // The window is width x height (the phone shapes change where the map sits, never the play).
    static bool setUp(const std::string& assetsDir, std::string& error, int width = 640, int height = 1366);
    static void tearDown();
    // The last drawn frame as a PNG (frames are drawn only after setDrawing(true)).
    static bool saveScreenshot(const std::string& path);
    // Off by default: the level logic runs the same without drawing, many times faster.
    static void setDrawing(bool on);

    // Builds the level on a clean director; false when the view cannot be built.
    bool start(int passId);
    // One frame of 1/60 s.
    void step();
    PassView* view() const { return m_view; }
    long frame() const { return m_frame; }
    // Set once the view handed its result over.
    bool finished() const { return m_finished; }
    const LevelOutcome& outcome() const { return m_outcome; }

    // Plays the script from a fresh start until a result, or maxFrames.
    // With `keepView` the level stays on stage afterwards (for a screenshot).
    // `onFrame(frame)` runs after each frame (frame counted from 0, as the monster record).
    LevelOutcome play(int passId, const ReplayScript& script, long maxFrames, bool keepView = false,
                      const std::function<void(long)>& onFrame = nullptr);

    // Monster centres after each frame from a fresh start, with the hero hidden so that
    // nothing ends the level: positions[frame][monster]. Monsters never depend on the hero.
    std::vector<std::vector<eng::Vec2>> recordMonsters(int passId, long frames);

private:
    PassView* m_view = nullptr;
    long m_frame = 0;
    bool m_finished = false;
    LevelOutcome m_outcome;
};
