// Position actions: move to an absolute point, move by a displacement, place at once.
// Move-by adds each step's increment to wherever the node is, so several move-bys running on
// one node add up (a monster on two patrol paths at once).
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Types.h"

namespace eng {

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& to);
    bool init(float duration, const Vec2& to);
    // The start is read here, so every run (a repeat, a re-run) moves from where the node stands.
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 m_start;
    Vec2 m_end;
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FiniteTimeAction* reverse() const override;

private:
    Vec2 m_delta;
    Vec2 m_applied;  // displacement added so far in this run
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& p);
    bool init(const Vec2& p) {
        m_point = p;
        return true;
    }
    void update(float t) override;

private:
    Vec2 m_point;
};

}  // namespace eng
