// Recorded input of a run, as text: one line per change, '#' starts a comment.
//   <frame> <held>      held direction buttons from that frame on: letters U D L R, or '-'
//   <frame> tap <x> <y> a tap at a point in design coordinates
//   <frame> back        the Back key
// Frame 0 is the first frame with the level view (or the main scene) on stage.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"

struct ReplayEvent {
    enum Kind { kHeld, kTap, kBack };
    long frame = 0;
    Kind kind = kHeld;
    unsigned held = 0;  // VirtualFingers bits
    eng::Vec2 point;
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
