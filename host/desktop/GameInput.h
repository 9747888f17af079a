// Scripted input for the whole game (--replay / --record without --play): frame 0 is the first
// frame with the main scene on stage. A replay ends the run a little after its last line.
#pragma once

#include <memory>
#include <string>

#include "engine/base/RefPtr.h"
#include "play/PassView.h"
#include "play/ReplayDriver.h"

class GameInput {
public:
    // Frames the game runs on after the last scripted line.
    static constexpr long kTailFrames = 300;

    GameInput();
    ~GameInput();

    bool useReplay(const std::string& path, std::string& error);
    void recordTo(const std::string& path);
    // Call every frame before stepping the director.
    void beforeFrame();
    bool done() const;
    // Lifts the replay's fingers and writes the recording.
    void finish();
    long frame() const { return m_frame; }

private:
    std::unique_ptr<ReplayDriver> m_replay;
    std::unique_ptr<ReplayRecorder> m_recorder;
    std::unique_ptr<ReplayTapWatcher> m_taps;
    std::string m_recordPath;
    long m_lastEventFrame = 0;
    long m_frame = -1;  // -1 until the main scene is on stage
    // Held, so that a new level view cannot reuse the old one's address unnoticed.
    eng::RefPtr<PassView> m_levelOnStage;
    bool m_levelEnded = false;
};
