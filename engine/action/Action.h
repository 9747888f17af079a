// Base classes of engine actions. An action is started on a target, stepped by its manager with
// each frame's dt until done, then stopped. Starting again re-initialises it, so an action can be
// run again after it finished or was stopped (never on two targets at once).
// Interval actions map elapsed time to a normalised t in [0, 1] and apply it in update(t);
// the first step already consumes that frame's dt.
#pragma once

#include "engine/base/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    virtual void startWithTarget(Node* target) { m_target = target; }
    // Called when the action ends or is removed; the target is forgotten.
    virtual void stop() { m_target = nullptr; }
    virtual bool isDone() const { return true; }
    virtual void step(float dt) {}
    // Applies the normalised time t.
    void update(float t) override {}

    Node* getTarget() const { return m_target; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Node* m_target = nullptr;
    int m_tag = -1;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float d) { m_duration = d > 0 ? d : 0; }
    // A new action undoing this one, or null when there is none.
    virtual FiniteTimeAction* reverse() const { return nullptr; }

protected:
    float m_duration = 0;
};

class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float d) {
        setDuration(d);
        return true;
    }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_elapsed >= m_duration; }
    float getElapsed() const { return static_cast<float>(m_elapsed); }

protected:
    // Kept in double: sixty steps of 1/60 s in single precision fall short of 1 s.
    double m_elapsed = 0;
};

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        m_done = false;
    }
    void step(float dt) override {
        if (m_done) return;
        m_done = true;
        update(1);
    }
    bool isDone() const override { return m_done; }

protected:
    bool m_done = false;
};

}  // namespace eng
