// A node the key focus can land on besides the plain buttons (a level icon on the map, say):
// pressing it taps its centre, so whoever takes a tap there answers as for a finger.
#pragma once

namespace eng {
class TargetedTouchDelegate;
}

namespace ui {

class Focusable {
public:
    virtual ~Focusable() = default;
    // Whether a key press may land here now.
    virtual bool canTakeFocus() const = 0;
    // The touch delegate that takes a tap at its centre.
    virtual const eng::TargetedTouchDelegate* focusDelegate() const = 0;
    // Whether the arrows may reach it while it lies outside the window: its owner brings it into
    // view when it arrives (a map scrolling to the icon).
    virtual bool takesFocusOffScreen() const { return false; }
    // The arrows moved the focus here.
    virtual void focusArrived() {}
};

}  // namespace ui
