// Recorded input of a run, as text: one line per change, '#' starts a comment.
//   <frame> <held>      held direction buttons from that frame on: letters U D L R, or '-'
//   <frame> tap <x> <y> a tap at a point in design coordinates
//   <frame> back        the Back key
//   <frame> key <name> [down|up]  a key of the keyboard, pressed and let go in that frame
//                       unless down or up is given (names as the host knows them, '_' for a space)
//   <frame> pad <button> [down|up]  a gamepad button (a, b, start, dpup, ...), the same way
//   <frame> stick <x> <y>  the left stick from that frame on, each -1 to 1
// Frame 0 is the first frame with the level view (or the main scene) on stage.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"

struct ReplayEvent {
    enum Kind { kHeld, kTap, kBack, kKey, kPad, kStick };
    enum Press { kDownAndUp, kDown, kUp };
    long frame = 0;
    Kind kind = kHeld;
    unsigned held = 0;  // VirtualFingers bits
    eng::Vec2 point;    // a tap's point or the stick's position
    std::string name;   // the key or the button
    Press press = kDownAndUp;
};

class ReplayScript {
public:
    // False with a message naming the line on a malformed script; frames must not go back.
    bool parse(const std::string& text, std::string& error);
    bool load(const std::string& path, std::string& error);
    std::string toText() const;
    bool save(const std::string& path) const;

    void add(const ReplayEvent& e) { m_events.push_back(e); }
    const std::vector<ReplayEvent>& events() const { return m_events; }

    static std::string heldText(unsigned held);

private:
    std::vector<ReplayEvent> m_events;
};
