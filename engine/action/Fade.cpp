/*
 * Fades a node's opacity linearly from m_from to m_to, kept as floats between steps. The three
 * fades share one update() and differ in where m_from comes from.
 */
#include "engine/action/Fade.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    m_to = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) m_from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!m_target) return;
    float v = t >= 1 ? m_to : m_from + (m_to - m_from) * t;
    // Rounds to nearest, so 0 to 255 at half time gives 127.5 and then 128. The clamp comes before
    // the cast, which would otherwise wrap values outside a byte.
    m_target->setOpacity(static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)));
}

FadeIn* FadeIn::create(float duration) {
    return createAutoreleased<FadeIn>(duration);
}

void FadeIn::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    // Must follow the base call, which has just stored the node's current opacity in m_from.
    m_from = 0;
}

FiniteTimeAction* FadeIn::reverse() const {
    return FadeOut::create(m_duration);
}

FadeOut* FadeOut::create(float duration) {
    return createAutoreleased<FadeOut>(duration);
}

void FadeOut::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    m_from = 255;
}

FiniteTimeAction* FadeOut::reverse() const {
    return FadeIn::create(m_duration);
}

}  // namespace eng
