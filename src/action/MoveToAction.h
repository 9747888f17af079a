// Moves a node toward a point at a constant speed in points per second, faster on windows wider
// than 480 points (speed x width / 480), never passing the target.
#pragma once

#include "action/IAction.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"

namespace eng {
class Node;
}

class MoveToAction : public IAction {
public:
    static MoveToAction* withTargetAndSpeed(eng::Node* node, float speed, const eng::Vec2& target);
    bool init(eng::Node* node, float speed, const eng::Vec2& target);
    bool isDone() override;
    float step(float dt) override;
    // Keeps the first direction; only a stop makes the next step aim again.
    void reset() override { m_stopped = false; }
    void stop() override;

private:
    eng::RefPtr<eng::Node> m_node;
    eng::Vec2 m_target;
    float m_speed = 0;
    float m_dirX = 0, m_dirY = 0;
    bool m_directionPending = true;
};
