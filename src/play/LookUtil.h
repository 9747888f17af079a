// Looks of the level's sprites: a UIAnimationConfig row gives a sprite its image and, when the
// animation packs hold its animation, a loop of that animation with a pause after each run.
#pragma once

#include "config/ConfigRows.h"

namespace eng {
class Sprite;
}

class LookUtil {
public:
    // Applies look `lookId` to the sprite and returns its row. An empty "icon_path" leaves the
    // image as it was; an empty or unknown animation runs nothing.
    static cfg::LookRow applyLook(eng::Sprite* sprite, int lookId);
    // Runs forever: the animation once, then "delta" milliseconds of rest. False when the packs
    // do not know the animation.
    static bool runLookAnimation(eng::Sprite* sprite, const cfg::LookRow& look);
};
