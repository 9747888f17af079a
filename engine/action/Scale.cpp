/*
 * Scales a node linearly on each axis. ScaleBy reuses ScaleTo's update() by working out absolute
 * end scales when it starts.
 */
#include "engine/action/Scale.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace eng {

ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    return createAutoreleased<ScaleTo>(duration, sx, sy);
}

bool ScaleTo::init(float duration, float sx, float sy) {
    m_endX = sx;
    m_endY = sy;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!m_target) return;
    if (t >= 1) {
        m_target->setScale(m_endX, m_endY);
        return;
    }
    m_target->setScale(m_startX + (m_endX - m_startX) * t, m_startY + (m_endY - m_startY) * t);
}

ScaleBy* ScaleBy::create(float duration, float fx, float fy) {
    return createAutoreleased<ScaleBy>(duration, fx, fy);
}

bool ScaleBy::init(float duration, float fx, float fy) {
    m_factorX = fx;
    m_factorY = fy;
    // The factors sit in the end fields only until startWithTarget() replaces them with real end
    // scales.
    return ScaleTo::init(duration, fx, fy);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Needs the start scales the base call has just read. From scale 2, a factor of 1.5 ends at 3,
    // and a second run goes on to 4.5.
    m_endX = m_startX * m_factorX;
    m_endY = m_startY * m_factorY;
}

FiniteTimeAction* ScaleBy::reverse() const {
    // Checked before the divisions below. The null also leaves an ease around this action without
    // a reverse, as reverseAs passes it on.
    if (m_factorX == 0 || m_factorY == 0) {
        logLine("ScaleBy: a factor of 0 has no reverse");
        return nullptr;
    }
    return create(m_duration, 1.0f / m_factorX, 1.0f / m_factorY);
}

}  // namespace eng
