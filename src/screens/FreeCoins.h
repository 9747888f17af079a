// The free-coins button of the start and result panels: the shop's free page where the offer
// wall may show, else the daily sign-in reward once a day, else a short "already taken" note.
#pragma once

#include "engine/base/Types.h"

namespace ui {
class Button;
}

namespace freeCoins {

enum class Outcome { kOpenedShop, kSignedIn, kAlreadySigned };

constexpr int kDefaultSignCoins = 100;

// button: the pressed free-coins button; the "already taken" note is a notice
// in noteColor.
Outcome press(ui::Button* button, const eng::Color3B& noteColor);

}  // namespace freeCoins
