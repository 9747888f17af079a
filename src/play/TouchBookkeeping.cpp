/*
 * Keeps one record per finger and a count of holding fingers per button, from which the pressed
 * flags and the walking direction follow. press() and letGo() change the counts and flags
 * together, and began(), moved() and ended() go through them.
 */
#include "play/TouchBookkeeping.h"

int TouchBookkeeping::flagForResult(int result) {
    switch (result) {
        case kResultUp:
            return kUp;
        case kResultDown:
            return kDown;
        case kResultLeft:
            return kLeft;
        case kResultRight:
            return kRight;
        default:
            return kNoButton;
    }
}

int TouchBookkeeping::directionFor(bool up, bool down, bool left, bool right) {
    // Each axis becomes -1, 0 or 1. Up with left gives x = -1, y = 1 and code 5; adding right
    // makes x = 0 and the code 1.
    int x = (right ? 1 : 0) - (left ? 1 : 0);
    int y = (up ? 1 : 0) - (down ? 1 : 0);
    if (x == 0) return y > 0 ? 1 : y < 0 ? 2 : 0;
    if (y == 0) return x < 0 ? 3 : 4;
    if (y > 0) return x < 0 ? 5 : 6;
    return x < 0 ? 7 : 8;
}

void TouchBookkeeping::reset() {
    for (int i = 0; i < 4; ++i) {
        m_pressed[i] = false;
        m_count[i] = 0;
    }
    m_touches.clear();
}

void TouchBookkeeping::press(Record& r, int flag) {
    r.flag = flag;
    r.holding = true;
    m_pressed[flag] = true;
    ++m_count[flag];
}

// A finger that already let go of its button must not count down again: another finger may be
// holding that button by now.
void TouchBookkeeping::letGo(Record& r) {
    if (!r.holding || r.flag == kNoButton) return;
    r.holding = false;
    if (m_count[r.flag] > 0 && --m_count[r.flag] == 0) m_pressed[r.flag] = false;
}

void TouchBookkeeping::began(int touch, int result) {
    Record r;
    int flag = flagForResult(result);
    if (flag != kNoButton) press(r, flag);
    m_touches[touch] = r;
}

void TouchBookkeeping::beganOffButtons(int touch) {
    m_touches[touch] = Record();
}

void TouchBookkeeping::moved(int touch, int result) {
    auto it = m_touches.find(touch);
    if (it == m_touches.end() || it->second.flag == kNoButton) return;
    Record& r = it->second;
    // Letting go first keeps the count right even when the finger stays on the same button: 1, 0,
    // then 1 again. Off the buttons, the record keeps its last flag, so the finger can slide back
    // on and press again.
    letGo(r);
    int flag = flagForResult(result);
    if (flag != kNoButton) press(r, flag);
}

void TouchBookkeeping::ended(int touch) {
    auto it = m_touches.find(touch);
    if (it == m_touches.end()) return;
    letGo(it->second);
    m_touches.erase(it);
}

int TouchBookkeeping::direction() const {
    return directionFor(m_pressed[kUp], m_pressed[kDown], m_pressed[kLeft], m_pressed[kRight]);
}
