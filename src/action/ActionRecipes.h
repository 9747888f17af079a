// Ready-made engine actions that make buttons and icons lively: the wobble of the skill icons,
// the pulse of a start button, a squash-and-stretch shake and the jump of a newly usable icon.
// Each call returns a new action.
#pragma once

#include "engine/action/Action.h"

// Forever: a slow squash between (1.01, 0.95) and (0.95, 1.01), 2.4 s a cycle.
eng::ActionInterval* getPaoPaoBtnScaleAction();
// Forever: grow to 1.08, ease back through 1.06 to 1.0, 1.8 s a cycle.
eng::ActionInterval* getBtnScaleAction();
// Once: a squash-and-stretch shake ending at scale 1, 0.58 s.
eng::ActionInterval* getBtnShakeAction();
// Once: two hops then four pulses, 8.0 s.
eng::ActionInterval* getBtnJumpScaleAction();
