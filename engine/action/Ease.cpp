/*
 * Runs an inner interval action on a curved clock: update() bends the normalised time through the
 * subclass's ease() and hands the result to the inner action. Start and stop are forwarded too, so
 * the inner action reads its own start state from the node. The curve formulas live in the ease
 * namespace, and reverse() wraps the reversed inner action in the opposite curve.
 */
#include "engine/action/Ease.h"

#include "engine/action/EaseCurves.h"

namespace eng {

bool ActionEase::init(ActionInterval* inner) {
    if (!inner) return false;
    m_inner = inner;
    // The wrapper takes over the inner duration, so its 0 to 1 spans exactly one run of the inner
    // action.
    return initWithDuration(inner->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop() {
    // Without a target the inner action is left alone and only the base class is told to stop.
    if (m_target) m_inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The curves give exactly 1 at the end, which lets an inner action such as MoveTo take its
    // exact-end branch.
    m_inner->update(ease(t));
}

float EaseExponentialIn::ease(float t) const {
    return ease::exponentialIn(t);
}
FiniteTimeAction* EaseExponentialIn::reverse() const {
    // Out mirrors in: at 0.9 the in curve gives 2^-1 = 0.5, and at 0.1 the out curve gives 1 -
    // 2^-1 = 0.5, so the way back retraces the way there.
    return reverseAs<EaseExponentialOut>();
}

float EaseExponentialOut::ease(float t) const {
    return ease::exponentialOut(t);
}
FiniteTimeAction* EaseExponentialOut::reverse() const {
    return reverseAs<EaseExponentialIn>();
}

float EaseExponentialInOut::ease(float t) const {
    return ease::exponentialInOut(t);
}
FiniteTimeAction* EaseExponentialInOut::reverse() const {
    // An in-out curve is symmetric about its middle, so it is its own opposite.
    return reverseAs<EaseExponentialInOut>();
}

float EaseSineIn::ease(float t) const {
    return ease::sineIn(t);
}
FiniteTimeAction* EaseSineIn::reverse() const {
    return reverseAs<EaseSineOut>();
}

float EaseSineOut::ease(float t) const {
    return ease::sineOut(t);
}
FiniteTimeAction* EaseSineOut::reverse() const {
    return reverseAs<EaseSineIn>();
}

float EaseSineInOut::ease(float t) const {
    return ease::sineInOut(t);
}
FiniteTimeAction* EaseSineInOut::reverse() const {
    return reverseAs<EaseSineInOut>();
}

float EaseBounceIn::ease(float t) const {
    return ease::bounceIn(t);
}
FiniteTimeAction* EaseBounceIn::reverse() const {
    return reverseAs<EaseBounceOut>();
}

float EaseBounceOut::ease(float t) const {
    return ease::bounceOut(t);
}
FiniteTimeAction* EaseBounceOut::reverse() const {
    return reverseAs<EaseBounceIn>();
}

float EaseBounceInOut::ease(float t) const {
    return ease::bounceInOut(t);
}
FiniteTimeAction* EaseBounceInOut::reverse() const {
    return reverseAs<EaseBounceInOut>();
}

bool EaseRateAction::init(ActionInterval* inner, float rate) {
    // A rate of 1 makes all three power curves linear.
    m_rate = rate;
    return ActionEase::init(inner);
}

EaseIn* EaseIn::create(ActionInterval* inner, float rate) {
    return createAutoreleased<EaseIn>(inner, rate);
}
float EaseIn::ease(float t) const {
    return ease::powerIn(t, m_rate);
}
FiniteTimeAction* EaseIn::reverse() const {
    // The rate is passed on unchanged because powerOut takes the reciprocal itself; passing 1/2
    // for a rate of 2 would give t^2 again.
    return reverseAs<EaseOut>(m_rate);
}

EaseOut* EaseOut::create(ActionInterval* inner, float rate) {
    return createAutoreleased<EaseOut>(inner, rate);
}
float EaseOut::ease(float t) const {
    return ease::powerOut(t, m_rate);
}
FiniteTimeAction* EaseOut::reverse() const {
    return reverseAs<EaseIn>(m_rate);
}

EaseInOut* EaseInOut::create(ActionInterval* inner, float rate) {
    return createAutoreleased<EaseInOut>(inner, rate);
}
float EaseInOut::ease(float t) const {
    return ease::powerInOut(t, m_rate);
}
FiniteTimeAction* EaseInOut::reverse() const {
    return reverseAs<EaseInOut>(m_rate);
}

}  // namespace eng
