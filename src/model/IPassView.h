// Observer of one level: its icons on the map hear when it opens or is won; the level view of
// the running attempt hears how the attempt ended.
#pragma once

class IPassView {
public:
    virtual ~IPassView() = default;
    virtual void onPassOpened() {}
    virtual void onPassPassed() {}
    virtual void onChallengeEnd(bool win) {}
    // A built view that is not going on screen lets go of whatever keeps it alive.
    virtual void discard() {}
};
