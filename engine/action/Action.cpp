#include "engine/action/Action.h"

#include <algorithm>

namespace eng {

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
}

void ActionInterval::step(float dt) {
    m_elapsed += dt;
    float t = m_duration > 0 ? static_cast<float>(std::min(1.0, m_elapsed / m_duration)) : 1.0f;
    if (m_duration <= 0) m_elapsed = 0;  // zero-length: done at once, no overshoot to carry
    update(std::max(0.0f, t));
}

}  // namespace eng
