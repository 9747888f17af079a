/*
 * Turns script events into game input for a replay, and live input into events for a recording.
 * ReplayDriver moves a cursor through the script and delivers what is due by the given frame. In
 * the other direction, ReplayRecorder samples the held buttons once per frame, while
 * ReplayTapWatcher sends it the taps that miss the direction buttons. Splitting the two this way
 * keeps one press from being recorded both as a held set and as a tap.
 */
#include "play/ReplayDriver.h"

#include <climits>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "play/OperateMenuNode.h"
#include "play/PassView.h"

void ReplayDriver::feed(long frame) {
    const auto& events = m_script.events();
    // Comparing with <= also delivers events of frames that were passed over: with events at 3, 3
    // and 7, feed(5) delivers the first two and waits with the third. This relies on events sorted
    // by frame.
    while (m_next < events.size() && events[m_next].frame <= frame) {
        const ReplayEvent& e = events[m_next++];
        switch (e.kind) {
            case ReplayEvent::kHeld: {
                PassView* view = PassView::getRunning();
                if (!view) break;  // no level on stage: there are no buttons to hold
                m_fingers.setHeld(e.held, [view](unsigned bit) { return view->buttonCentreForBit(bit); });
                break;
            }
            case ReplayEvent::kTap:
                m_fingers.tap(e.point);
                break;
            case ReplayEvent::kBack:
                eng::Director::getInstance()->getKeypadDispatcher()->dispatchBack();
                break;
            case ReplayEvent::kKey:
            case ReplayEvent::kPad:
            case ReplayEvent::kStick:
                if (m_deviceSink)
                    m_deviceSink(e);
                else
                    eng::logLine("replay: frame %ld: keys and pads need the desktop host; skipped", e.frame);
                break;
        }
    }
}

void ReplayDriver::release() {
    m_fingers.cancelAll();
}

void ReplayRecorder::sample(long frame) {
    PassView* view = PassView::getRunning();
    unsigned held = view ? view->heldMask() : 0;
    // Only changes are stored, as a held set lasts until the next one. Without a view the mask is
    // 0, so leaving a level with a button down records its release.
    if (held == m_held) return;
    m_held = held;
    ReplayEvent e;
    e.frame = frame;
    e.held = held;
    m_script.add(e);
}

void ReplayRecorder::back(long frame) {
    ReplayEvent e;
    e.frame = frame;
    e.kind = ReplayEvent::kBack;
    m_script.add(e);
}

void ReplayRecorder::tap(long frame, const eng::Vec2& p) {
    ReplayEvent e;
    e.frame = frame;
    e.kind = ReplayEvent::kTap;
    e.point = p;
    m_script.add(e);
}

// Neither pointer is owned: the recorder and the frame counter must outlive this watcher.
ReplayTapWatcher::ReplayTapWatcher(ReplayRecorder* rec, const long* frame, bool waitForFrameZero)
    : m_rec(rec), m_frame(frame), m_waitForFrameZero(waitForFrameZero) {
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, INT_MIN, false);
}

ReplayTapWatcher::~ReplayTapWatcher() {
    eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(
        static_cast<eng::TargetedTouchDelegate*>(this));
}

bool ReplayTapWatcher::onTouchBegan(eng::Touch* t) {
    // Skipping virtual fingers keeps a replay's own taps out of a recording made at the same time.
    if (VirtualFingers::isVirtual(t->getID()) || (m_waitForFrameZero && *m_frame < 0)) return false;
    PassView* view = PassView::getRunning();
    int r = view ? view->getTouchResult(t->getLocation()) : 0;
    bool direction = r == OperateMenuNode::kUp || r == OperateMenuNode::kDown ||
                     r == OperateMenuNode::kLeft || r == OperateMenuNode::kRight;
    if (!direction) m_rec->tap(*m_frame, t->getLocation());
    return false;
}
