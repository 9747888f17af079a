// Plays a replay script into the running game, one frame at a time: held sets press the level
// view's direction buttons as fingers, taps tap, "back" presses the Back key. It also records
// the same kinds of input from a live game into a script.
#pragma once

#include <cstddef>
#include <functional>

#include "engine/input/TouchDispatcher.h"
#include "play/ReplayScript.h"
#include "play/VirtualFingers.h"

class ReplayDriver {
public:
    explicit ReplayDriver(const ReplayScript& script) : m_script(script) {}

    // Where key, pad and stick lines go: the host turns them into its own input events, so they
    // take the path a real key takes. Without one they are skipped with a log line.
    std::function<void(const ReplayEvent&)> m_deviceSink;

    // Feeds the events of `frame` (call once per frame, frames counted from 0, before stepping).
    void feed(long frame);
    bool finished() const { return m_next >= m_script.events().size(); }
    // Lifts the replay's fingers.
    void release();

private:
    ReplayScript m_script;
    size_t m_next = 0;
    VirtualFingers m_fingers{800};
};

// Watches a live game: the level view's held buttons each frame, and what the host reports.
class ReplayRecorder {
public:
    // Call once per frame, after the input of the frame arrived and before it is stepped.
    void sample(long frame);
    void back(long frame);
    void tap(long frame, const eng::Vec2& p);
    const ReplayScript& script() const { return m_script; }

private:
    ReplayScript m_script;
    unsigned m_held = 0;
};

// Sees every real finger first and lets it through; taps off the direction buttons go to the
// recorder at the frame *frame. With waitForFrameZero, taps while *frame is still negative (the
// game is not counting frames yet) are not kept.
class ReplayTapWatcher : public eng::TargetedTouchDelegate {
public:
    ReplayTapWatcher(ReplayRecorder* rec, const long* frame, bool waitForFrameZero);
    ~ReplayTapWatcher() override;
    bool onTouchBegan(eng::Touch* t) override;

private:
    ReplayRecorder* m_rec;
    const long* m_frame;
    bool m_waitForFrameZero;
};
