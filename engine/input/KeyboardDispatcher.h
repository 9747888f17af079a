// Raw key presses for desktop extras (arrow keys and WASD steering, toggles). Keys are SDL key
// codes; listeners are served newest first and may stop the key from going further.
#pragma once

#include <vector>

namespace eng {

class KeyboardListener {
public:
    virtual ~KeyboardListener() = default;
    // Return true to keep the key from older listeners.
    virtual bool onKey(int key, bool down) = 0;
};

class KeyboardDispatcher {
public:
    void addListener(KeyboardListener* l);
    void removeListener(KeyboardListener* l);
    bool dispatch(int key, bool down);

private:
    std::vector<KeyboardListener*> m_listeners;
};

}  // namespace eng
