/*
 * Turns a node to an angle or by an amount, always computing from the rotation read at start. Two
 * rotations on one node therefore overwrite each other instead of adding up.
 */
#include "engine/action/Rotate.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAutoreleased<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    m_end = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    m_start = target->getRotation();
    // Brings the turn into -180 to 180. From 350 to 10 the difference is -340, which becomes +20;
    // a difference of exactly 180 keeps its sign.
    m_turn = std::fmod(m_end - m_start, 360.0f);
    if (m_turn > 180) m_turn -= 360;
    if (m_turn < -180) m_turn += 360;
}

void RotateTo::update(float t) {
    if (!m_target) return;
    // The last step sets the angle as it was asked for: 350 to 10 ends on 10, not on 370.
    m_target->setRotation(t >= 1 ? m_end : m_start + m_turn * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return createAutoreleased<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
    m_turn = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) m_start = target->getRotation();
}

void RotateBy::update(float t) {
    if (m_target) m_target->setRotation(m_start + m_turn * (t >= 1 ? 1.0f : t));
}

FiniteTimeAction* RotateBy::reverse() const {
    return create(m_duration, -m_turn);
}

}  // namespace eng
