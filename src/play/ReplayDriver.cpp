#include "play/ReplayDriver.h"

#include "engine/app/Director.h"
#include "play/OperateMenuNode.h"
#include "play/PassView.h"

namespace {
int tagForBit(unsigned bit) {
    switch (bit) {
        case VirtualFingers::kUp:
            return OperateMenuNode::kUp;
        case VirtualFingers::kDown:
            return OperateMenuNode::kDown;
        case VirtualFingers::kLeft:
            return OperateMenuNode::kLeft;
        default:
            return OperateMenuNode::kRight;
    }
}
}  // namespace

void ReplayDriver::feed(long frame) {
    const auto& events = m_script.events();
    while (m_next < events.size() && events[m_next].frame <= frame) {
        const ReplayEvent& e = events[m_next++];
        switch (e.kind) {
            case ReplayEvent::kHeld: {
                PassView* view = PassView::getRunning();
                if (!view) break;  // no level on stage: there are no buttons to hold
                m_fingers.setHeld(e.held,
                                  [view](unsigned bit) { return view->buttonCentre(tagForBit(bit)); });
                break;
            }
            case ReplayEvent::kTap:
                m_fingers.tap(e.point);
                break;
            case ReplayEvent::kBack:
                eng::Director::getInstance()->getKeypadDispatcher()->dispatchBack();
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
