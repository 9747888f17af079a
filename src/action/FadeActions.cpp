/*
 * Changes a node's opacity in proportion to the time elapsed, scaled against the opacity read in
 * init(). Each step adds its slice to m_elapsed and sets the opacity afresh from the total, so
 * rounding does not build up. Reaching the duration sets the exact end value and marks the action
 * stopped, which is also its done state.
 */
#include "action/FadeActions.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace {
uint8_t fraction(uint8_t full, float share) {
    // Full 255 at share 0.5 is 127.5 and gives 127.
    return static_cast<uint8_t>(static_cast<float>(full) * share);  // truncated
}
}  // namespace

FadeOutAction* FadeOutAction::withTargetAndDuration(eng::Node* node, float duration) {
    return eng::createAutoreleased<FadeOutAction>(node, duration);
}

bool FadeOutAction::init(eng::Node* node, float duration) {
    if (!node) {
        eng::logLine("FadeOutAction: no node to fade");
        return false;
    }
    m_node = node;
    m_duration = duration;
    m_startOpacity = node->getOpacity();
    return true;
}

float FadeOutAction::step(float dt) {
    m_elapsed += dt;
    // A duration of 0 ends here on the first step, so the division below is not reached with a
    // zero divisor.
    if (m_elapsed >= m_duration) {
        m_stopped = true;
        m_node->setOpacity(0);
    } else {
        m_node->setOpacity(fraction(m_startOpacity, 1 - m_elapsed / m_duration));
    }
    // The whole slice counts as used even past the end: a 0.3 s fade stepped by 0.5 returns 0.5,
    // so a following action in a sequence starts in the next step.
    return dt;
}

void FadeOutAction::reset() {
    m_stopped = false;
    // m_startOpacity is kept, so a repeated fade starts from the same opacity although the node is
    // now at 0.
    m_elapsed = 0;
}

FadeInAction* FadeInAction::withTargetAndDuration(eng::Node* node, float duration) {
    return eng::createAutoreleased<FadeInAction>(node, duration);
}

bool FadeInAction::init(eng::Node* node, float duration) {
    if (!node) {
        eng::logLine("FadeInAction: no node to fade");
        return false;
    }
    m_node = node;
    m_duration = duration;
    m_endOpacity = node->getOpacity();
    return true;
}

float FadeInAction::step(float dt) {
    m_elapsed += dt;
    if (m_elapsed >= m_duration) {
        m_stopped = true;
        m_node->setOpacity(m_endOpacity);
    } else {
        m_node->setOpacity(fraction(m_endOpacity, m_elapsed / m_duration));
    }
    return dt;
}

void FadeInAction::reset() {
    m_stopped = false;
    m_elapsed = 0;
}
