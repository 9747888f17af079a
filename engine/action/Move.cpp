/*
 * Moves a node in a straight line or sets its position at once. MoveTo writes absolute positions
 * between two points fixed at start, while MoveBy writes only the change since its previous
 * update.
 */
#include "engine/action/Move.h"

#include "engine/scene/Node.h"

namespace eng {

MoveTo* MoveTo::create(float duration, const Vec2& to) {
    return createAutoreleased<MoveTo>(duration, to);
}

bool MoveTo::init(float duration, const Vec2& to) {
    m_end = to;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) m_start = target->getPosition();
}

void MoveTo::update(float t) {
    if (!m_target) return;
    // The exact end point at t = 1, so float drift never leaves a node beside its target.
    m_target->setPosition(t >= 1 ? m_end : m_start + (m_end - m_start) * t);
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta) {
    m_delta = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Each run starts from zero; a leftover displacement from the last run would be subtracted in
    // the first update and throw the node back.
    m_applied = Vec2();
}

void MoveBy::update(float t) {
    if (!m_target) return;
    Vec2 wanted = m_delta * t;
    // With a delta of 100, going from t = 0.25 to 0.5 adds 50 - 25 = 25. A t that runs backwards
    // takes displacement away again.
    m_target->setPosition(m_target->getPosition() + (wanted - m_applied));
    m_applied = wanted;
}

FiniteTimeAction* MoveBy::reverse() const {
    return create(m_duration, m_delta * -1.0f);
}

Place* Place::create(const Vec2& p) {
    return createAutoreleased<Place>(p);
}

void Place::update(float) {
    if (m_target) m_target->setPosition(m_point);
}

}  // namespace eng
