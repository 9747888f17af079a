// Whether a node shows as far as visibility goes: it and every node above it are visible. The
// touch-taking widgets ask this, so that neither a hidden widget nor one inside a hidden panel
// takes a touch.
#pragma once

#include "engine/scene/Node.h"

namespace ui {

inline bool isShown(const eng::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

}  // namespace ui
