// Fingers that are not there: keys, a gamepad or a replay script press the direction buttons
// (and tap points) through the engine's touch dispatch, exactly as real fingers would, so every
// rule about who gets a touch (the tutorial card, panels, the pause button) still holds.
#pragma once

#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/input/Touch.h"

class VirtualFingers {
public:
    // One bit per direction button.
    enum : unsigned { kUp = 1, kDown = 2, kLeft = 4, kRight = 8 };

    // Touch ids are idBase, idBase + 1, ...; keep them apart from the host's fingers.
    explicit VirtualFingers(int idBase) : m_idBase(idBase) {}
    // Ids from kFirstId to kLastId are kept for fingers of this kind.
    static constexpr int kFirstId = 600, kLastId = 999;
    static bool isVirtual(int id) { return id >= kFirstId && id <= kLastId; }
    ~VirtualFingers();

    // Puts down a finger for each newly held bit at where(bit) and lifts the others.
    void setHeld(unsigned mask, const std::function<eng::Vec2(unsigned bit)>& where);
    unsigned held() const { return m_held; }
    // Lifts every finger (cancelled: the level left the stage).
    void cancelAll();
    // A finger down and up at once at a point in window coordinates.
    void tap(const eng::Vec2& point);

private:
    eng::RefPtr<eng::Touch> m_fingers[4];
    unsigned m_held = 0;
    int m_idBase;
};
