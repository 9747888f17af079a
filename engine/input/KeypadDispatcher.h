// Back and Menu keys go to the most recently registered delegate only (the screen on top).
#pragma once

#include <vector>

namespace eng {

class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

class KeypadDispatcher {
public:
    void addDelegate(KeypadDelegate* d);
    // Safe from inside a key callback.
    void removeDelegate(KeypadDelegate* d);
    bool hasDelegate(const KeypadDelegate* d) const;
    void dispatchBack();
    void dispatchMenu();

private:
    void dispatch(bool back);
    std::vector<KeypadDelegate*> m_delegates;
};

}  // namespace eng
