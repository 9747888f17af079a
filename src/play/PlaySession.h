// A level played straight from the command line (tests, bots, screenshots): loads what a level
// needs, starts level N on a scene of its own, feeds a replay script or records one, and
// reports the outcome as one line.
#pragma once

#include <memory>
#include <string>

#include "model/PassInfo.h"
#include "play/ReplayDriver.h"

class PlaySession {
public:
    PlaySession();
    ~PlaySession();

    // Exit codes.
    enum { kWon = 0, kLost = 1, kError = 2 };

    // The tables, the store in the writable dir and the animation packs; false when the level
    // tables cannot be read.
    static bool prepare();
    // Starts level passId (as if its start button was pressed) on a scene of its own.
    bool start(int passId);
    // Watches whatever the game shows (no level started here): results, Back and taps.
    void watch();
    bool useReplay(const std::string& path, std::string& error);
    void recordTo(const std::string& path) { m_recordPath = path; }

    // Call every frame before stepping the director; frame 0 is the first with the level on stage.
    void beforeFrame(long frame);
    // True once the level is over (report handed to the roster) or the script ran out long ago.
    bool done(long frame) const;
    // Writes the recording (when asked for), prints the outcome line and returns the exit code.
    int finish(long frame);

    bool hasOutcome() const { return m_haveReport; }
    const Report& report() const { return m_report; }
    // "won score 9120 stars 3 coins 14 frames 611", or "unfinished ..." without an outcome.
    std::string outcomeLine(long frame) const;

    // Frames a replay may run past its last line before the run counts as unfinished.
    static constexpr long kGraceFrames = 3600;

private:
    std::unique_ptr<ReplayDriver> m_replay;
    long m_lastEventFrame = 0;
    std::unique_ptr<ReplayRecorder> m_recorder;
    std::unique_ptr<ReplayTapWatcher> m_taps;
    std::string m_recordPath;
    bool m_haveReport = false;
    Report m_report;
    long m_reportFrame = 0;
    long m_frame = 0;
};
