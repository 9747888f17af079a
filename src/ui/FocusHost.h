// A screen or panel with a say in the key focus while it is shown: which of its buttons the focus
// starts on when it comes up (the one a player most likely wants, not merely the biggest), and
// whether the arrows are its own for now (a level steering its hero), when nothing on the screen
// takes the focus and no ring shows.
#pragma once

namespace eng {
class Node;
}

namespace ui {

class FocusHost {
public:
    virtual ~FocusHost() = default;
    // The button to start on; null, or one that cannot take the focus now, leaves the choice to
    // the ring (the biggest button).
    virtual eng::Node* firstFocus() const { return nullptr; }
    virtual bool steersWithArrows() const { return false; }
};

}  // namespace ui
