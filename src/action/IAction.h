// The game's own time-sliced actions: an action advances by at most a slice of time and answers
// how much of it it used, so a composite can hand the rest of a frame to the next action in the
// same frame. Trees of these are played by an ActionRunner.
#pragma once

#include "engine/base/Ref.h"

class IAction : public eng::Ref {
public:
    virtual bool isDone() = 0;
    // Advances by at most dt seconds; returns the seconds consumed.
    virtual float step(float dt) = 0;
    // Back to the start, so the action can run again.
    virtual void reset() = 0;
    virtual void stop() { m_stopped = true; }

    bool isStopped() const { return m_stopped; }

protected:
    bool m_stopped = false;
};
