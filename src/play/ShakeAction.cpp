/*
 * Moves the target to a fresh random offset from its saved starting position on each update, so
 * offsets do not add up.
 */
#include "play/ShakeAction.h"

#include "engine/scene/Node.h"
#include "play/GameRandom.h"

ShakeAction* ShakeAction::create(float duration, float strength) {
    return eng::createAutoreleased<ShakeAction>(duration, strength);
}

bool ShakeAction::init(float duration, float strength) {
    m_strength = strength;
    return initWithDuration(duration);
}

void ShakeAction::startWithTarget(eng::Node* target) {
    ActionInterval::startWithTarget(target);
    m_origin = target->getPosition();
}

void ShakeAction::update(float t) {
    if (!m_target) return;
    // The unit number is stretched to -1..1 first: 0.75 with strength 10 at t 0.5 gives 0.5 * 10 *
    // 0.5 = 2.5.
    float ox = (GameRandom::nextUnit() * 2 - 1) * m_strength * t;
    float oy = (GameRandom::nextUnit() * 2 - 1) * m_strength * t;
    m_target->setPosition(m_origin + eng::Vec2(ox, oy));
}

void ShakeAction::stop() {
    if (m_target) m_target->setPosition(m_origin);
    ActionInterval::stop();
}
