/*
 * Switches a node's visibility at once, or repeatedly over a duration. The instant actions act in
 * update() whatever t is; Blink derives the state from t alone and keeps only the visibility found
 * at start.
 */
#include "engine/action/Visibility.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

Show* Show::create() {
    return createAutoreleased<Show>();
}
void Show::update(float) {
    if (m_target) m_target->setVisible(true);
}
FiniteTimeAction* Show::reverse() const {
    return Hide::create();
}

Hide* Hide::create() {
    return createAutoreleased<Hide>();
}
void Hide::update(float) {
    if (m_target) m_target->setVisible(false);
}
FiniteTimeAction* Hide::reverse() const {
    return Show::create();
}

ToggleVisibility* ToggleVisibility::create() {
    return createAutoreleased<ToggleVisibility>();
}
void ToggleVisibility::update(float) {
    if (m_target) m_target->setVisible(!m_target->isVisible());
}

Blink* Blink::create(float duration, int times) {
    return createAutoreleased<Blink>(duration, times);
}

bool Blink::init(float duration, int times) {
    m_times = times;
    return initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) m_originalVisible = target->isVisible();
}

void Blink::update(float t) {
    if (!m_target) return;
    // Zero or negative times would break the division below, so such a blink just holds the
    // original visibility.
    if (t >= 1 || m_times <= 0) {
        m_target->setVisible(m_originalVisible);
        return;
    }
    float slice = 1.0f / static_cast<float>(m_times);
    // With 2 times a slice is 0.5: t = 0.1 is hidden, 0.3 is past 0.25 and shown, and 0.6 is
    // hidden again.
    m_target->setVisible(std::fmod(t, slice) > slice / 2);
}

void Blink::stop() {
    // Runs before the base stop() because it needs m_target.
    if (m_target) m_target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

}  // namespace eng
