// Shakes a node round where it stood: each step puts it at a random offset of up to the
// strength on each axis, scaled by the progress, so the shake grows from nothing; when the
// action ends or is stopped the node is back where it started.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Types.h"

class ShakeAction : public eng::ActionInterval {
public:
    static ShakeAction* create(float duration, float strength);
    bool init(float duration, float strength);
    void startWithTarget(eng::Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    float m_strength = 0;
    eng::Vec2 m_origin;
};
