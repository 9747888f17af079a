/*
 * Interpolates a node's scale linearly from the value read in init, using the time summed over the
 * steps.
 */
#include "action/ScaleToAction.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

ScaleToAction* ScaleToAction::withTargetAndDuration(eng::Node* node, float duration, float scale) {
    return eng::createAutoreleased<ScaleToAction>(node, duration, scale);
}

bool ScaleToAction::init(eng::Node* node, float duration, float scale) {
    if (!node) {
        eng::logLine("ScaleToAction: no node to scale");
        return false;
    }
    m_node = node;
    m_duration = duration;
    m_target = scale;
    m_start = node->getScale();
    return true;
}

float ScaleToAction::step(float dt) {
    m_elapsed += dt;
    float s;
    // Ending on the stored target avoids a rounding remainder, and a duration of 0 ends here
    // before the division below.
    if (m_elapsed >= m_duration) {
        m_stopped = true;
        s = m_target;
    } else {
        // From 1 to 3 over 2 seconds, 0.5 seconds in gives 1.5.
        s = m_start + (m_target - m_start) * m_elapsed / m_duration;
    }
    m_node->setScale(s);
    return dt;
}

void ScaleToAction::reset() {
    m_stopped = false;
    m_elapsed = 0;
}
