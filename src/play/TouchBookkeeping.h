// Which fingers hold which direction buttons, and the walking direction that follows.
// A button stays pressed while at least one finger that began on a direction button is on it;
// a finger that began off the buttons never presses one.
#pragma once

#include <map>

class TouchBookkeeping {
public:
    // The four pressed flags, in the controls' order.
    enum Flag { kUp = 0, kDown = 1, kLeft = 2, kRight = 3, kNoButton = -1 };
    // Hit results of the four direction buttons (their tags).
    static constexpr int kResultUp = 1, kResultDown = 4, kResultLeft = 5, kResultRight = 7;

    // The flag of a hit result, kNoButton for anything but a direction button.
    static int flagForResult(int result);
    // Direction code 0 to 8 from four pressed flags: opposite buttons cancel.
    static int directionFor(bool up, bool down, bool left, bool right);

    // Four flags released with no finger on them, no touches known.
    void reset();
    // A new finger on hit result r (0 or a direction button).
    void began(int touch, int result);
    // A finger recorded with no button, for a tap that is not a direction (the pause button).
    void beganOffButtons(int touch);
    void moved(int touch, int result);
    // Ended and cancelled alike.
    void ended(int touch);

    bool isPressed(int flag) const { return flag >= 0 && flag < 4 && m_pressed[flag]; }
    int count(int flag) const { return flag >= 0 && flag < 4 ? m_count[flag] : 0; }
    int direction() const;
    bool knows(int touch) const { return m_touches.count(touch) != 0; }

private:
    struct Record {
        int flag = kNoButton;  // the button the finger began on or last slid onto
        bool holding = false;  // whether it is on that button now
    };
    void press(Record& r, int flag);
    void letGo(Record& r);

    bool m_pressed[4] = {false, false, false, false};
    int m_count[4] = {0, 0, 0, 0};
    std::map<int, Record> m_touches;
};
