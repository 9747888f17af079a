// Scales a node uniformly to a target over a duration, from the scale it had when the action
// was made.
#pragma once

#include "action/IAction.h"
#include "engine/base/RefPtr.h"

namespace eng {
class Node;
}

class ScaleToAction : public IAction {
public:
    static ScaleToAction* withTargetAndDuration(eng::Node* node, float duration, float scale);
    bool init(eng::Node* node, float duration, float scale);
    // Done once a step reaches the duration (or when stopped).
    bool isDone() override { return m_stopped; }
    float step(float dt) override;
    // The start scale is not read again.
    void reset() override;

private:
    eng::RefPtr<eng::Node> m_node;
    float m_duration = 0;
    float m_target = 1;
    float m_start = 1;
    float m_elapsed = 0;
};
