// Ease wrappers: run any interval action (a sequence or spawn too) on a warped clock. The
// wrapped action sees eased normalised time, so a sequence's split points move with the curve.
// The reverse of an ease-in is the ease-out of the reversed action, and the other way round.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/RefPtr.h"

namespace eng {

class ActionEase : public ActionInterval {
public:
    bool init(ActionInterval* inner);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return m_inner.get(); }

protected:
    virtual float ease(float t) const = 0;
    // The reversed inner action wrapped in E, or none when the inner action has no reverse.
    template <class E, class... A>
    FiniteTimeAction* reverseAs(A... args) const {
        auto* inner = dynamic_cast<ActionInterval*>(m_inner->reverse());
        return inner ? E::create(inner, args...) : nullptr;
    }

    RefPtr<ActionInterval> m_inner;
};

// The shared factory of the eases without parameters.
template <class Self>
class FixedEase : public ActionEase {
public:
    static Self* create(ActionInterval* inner) { return createAutoreleased<Self>(inner); }
};

class EaseExponentialIn : public FixedEase<EaseExponentialIn> {
public:
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseExponentialOut : public FixedEase<EaseExponentialOut> {
public:
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseExponentialInOut : public FixedEase<EaseExponentialInOut> {
public:
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseSineIn : public FixedEase<EaseSineIn> {
public:
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseSineOut : public FixedEase<EaseSineOut> {
public:
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseSineInOut : public FixedEase<EaseSineInOut> {
public:
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseBounceIn : public FixedEase<EaseBounceIn> {
public:
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseBounceOut : public FixedEase<EaseBounceOut> {
public:
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseBounceInOut : public FixedEase<EaseBounceInOut> {
public:
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

// Power curves: in t^rate, out t^(1/rate), in-out the two halves.
class EaseRateAction : public ActionEase {
public:
    bool init(ActionInterval* inner, float rate);
    float getRate() const { return m_rate; }

protected:
    float m_rate = 1;
};

class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* inner, float rate);
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* inner, float rate);
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* inner, float rate);
    FiniteTimeAction* reverse() const override;

protected:
    float ease(float t) const override;
};

}  // namespace eng
