/*
 * Steps a whole number towards its end value and hands each value to a setter as text. The first
 * step fixes the increment, later steps reuse it, and stopping makes the next first step work it
 * out again from the value reached.
 */
#include "action/AddNumAction.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

AddNumAction* AddNumAction::withSetter(eng::Node* label, std::function<void(const std::string&)> setText,
                                       float duration, int from, int to) {
    return eng::createAutoreleased<AddNumAction>(label, std::move(setText), duration, from, to);
}

bool AddNumAction::init(eng::Node* label, std::function<void(const std::string&)> setText, float duration,
                        int from, int to) {
    if (!label || !setText) {
        eng::logLine("AddNumAction: no label to count on");
        return false;
    }
    m_label = label;
    m_setText = std::move(setText);
    m_duration = duration;
    m_current = from;
    m_end = to;
    return true;
}

float AddNumAction::step(float dt) {
    if (m_firstStep) {
        if (m_duration <= 0) {
            stop();
            return 0;
        }
        // From 0 to 100 over 1 s at 1/60 s a frame gives 1.67, cut to 1, so the count takes 100
        // frames. The clamp keeps the conversion to int in range.
        double share = (static_cast<double>(m_end) - m_current) * dt / m_duration;
        m_increment = static_cast<int>(std::clamp(share, -2147483647.0, 2147483647.0));
        // A count slower than one a frame would truncate to 0 and never arrive.
        if (m_increment == 0 && m_current < m_end) m_increment = 1;
        m_firstStep = false;
    }
    // Added in 64 bits so the sum cannot overflow, then capped so the last step lands exactly on
    // the end value.
    m_current = static_cast<int>(std::min<long long>(static_cast<long long>(m_current) + m_increment, m_end));
    char text[16];
    std::snprintf(text, sizeof text, "%d", m_current);
    m_setText(text);
    return dt;
}

void AddNumAction::stop() {
    IAction::stop();
    m_firstStep = true;
}
