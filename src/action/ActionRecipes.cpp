/*
 * Builds button animations by nesting scale and move actions in sequences, spawns and endless
 * repeats. Steps made with ScaleTo aim at absolute scales, so those recipes suit nodes whose
 * resting scale is 1.
 */
#include "action/ActionRecipes.h"

#include "engine/action/Composite.h"
#include "engine/action/Move.h"
#include "engine/action/Scale.h"

using eng::ScaleTo;
using eng::Sequence;

namespace {

eng::FiniteTimeAction* pulse() {
    return Sequence::create(ScaleTo::create(1.0f, 1.1f), ScaleTo::create(0.1f, 1.08f),
                            ScaleTo::create(0.7f, 1.0f));
}

eng::FiniteTimeAction* jump() {
    const eng::Vec2 up(0, 8);
    auto* rise = eng::Spawn::create(eng::MoveBy::create(0.2f, up), eng::ScaleBy::create(0.2f, 0.8f, 1.1f));
    auto* fall = eng::Spawn::create(eng::MoveBy::create(0.2f, up * -1.0f),
                                    eng::ScaleBy::create(0.2f, 1.0f / 0.8f, 1.0f / 1.1f));
    return Sequence::create(rise, fall);
}

}  // namespace

eng::ActionInterval* getPaoPaoBtnScaleAction() {
    return eng::RepeatForever::create(
        Sequence::create(ScaleTo::create(1.2f, 1.01f, 0.95f), ScaleTo::create(1.2f, 0.95f, 1.01f)));
}

eng::ActionInterval* getBtnScaleAction() {
    return eng::RepeatForever::create(Sequence::create(
        ScaleTo::create(1.0f, 1.08f), ScaleTo::create(0.1f, 1.06f), ScaleTo::create(0.7f, 1.0f)));
}

eng::ActionInterval* getBtnShakeAction() {
    return Sequence::create(ScaleTo::create(0.2f, 1.15f, 0.8f), ScaleTo::create(0.15f, 0.85f, 1.08f),
                            ScaleTo::create(0.13f, 1.04f, 0.9f), ScaleTo::create(0.1f, 1.0f, 1.0f));
}

// Two hops of 0.4 s and four pulses of 1.8 s make the 8.0 s.
eng::ActionInterval* getBtnJumpScaleAction() {
    return Sequence::create({jump(), jump(), pulse(), pulse(), pulse(), pulse()});
}
