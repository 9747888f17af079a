#include "action/MoveToAction.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace {
// Layouts were made for a 480-point-wide screen; wider windows move proportionally faster.
float screenFactor() {
    float w = eng::Director::getInstance()->getWinSize().width;
    return w > 480 ? w / 480 : 1.0f;
}

// The smaller of the wanted and the remaining displacement on one axis.
float clampToRemaining(float wanted, float remaining) {
    return std::abs(wanted) < std::abs(remaining) ? wanted : remaining;
}
}  // namespace

MoveToAction* MoveToAction::withTargetAndSpeed(eng::Node* node, float speed, const eng::Vec2& target) {
    return eng::createAutoreleased<MoveToAction>(node, speed, target);
}

bool MoveToAction::init(eng::Node* node, float speed, const eng::Vec2& target) {
    if (!node) {
        eng::logLine("MoveToAction: no node to move");
        return false;
    }
    m_node = node;
    m_speed = speed;
    m_target = target;
    return true;
}

bool MoveToAction::isDone() {
    return m_stopped || m_node->getPosition().distance(m_target) < 1;
}

float MoveToAction::step(float dt) {
    eng::Vec2 p = m_node->getPosition();
    if (m_directionPending) {
        float d = p.distance(m_target);
        if (d == 0) {
            stop();
            return 0;
        }
        if (!(m_speed > 0)) {
            eng::logLine("MoveToAction: speed %g never arrives, move dropped", static_cast<double>(m_speed));
            stop();
            return 0;
        }
        m_dirX = (m_target.x - p.x) / d;
        m_dirY = (m_target.y - p.y) / d;
        m_directionPending = false;
    }
    float f = screenFactor();
    float length = dt * m_speed * f;
    float dx = clampToRemaining(length * m_dirX, m_target.x - p.x);
    float dy = clampToRemaining(length * m_dirY, m_target.y - p.y);
    eng::Vec2 next(p.x + dx, p.y + dy);
    // Within the arrival distance the move is over: end on the target, not a fraction short.
    if (next.distance(m_target) < 1) next = m_target;
    m_node->setPosition(next);
    // The time the distance actually covered took at this window's speed: a diagonal step
    // reports all of its slice and a last step only its share.
    return std::min(dt, std::sqrt(dx * dx + dy * dy) / (m_speed * f));
}

void MoveToAction::stop() {
    IAction::stop();
    m_directionPending = true;
}
