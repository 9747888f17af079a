// One straight stroke of a lightning bolt: a stretched bar between two ends, each end rounded
// off by a half circle. Its three sprites live in the batch node it is drawn into.
#pragma once

#include <cstdint>

#include "engine/base/Types.h"

namespace eng {
class Sprite;
class SpriteBatchNode;
}  // namespace eng

class Line {
public:
    Line(eng::Vec2 a, eng::Vec2 b, float thickness);
    // Adds the caps and the bar to the batch, in the colour.
    void draw(eng::SpriteBatchNode* batch, const eng::Color3B& colour);
    // One fade step; false once the line has faded out.
    bool update(float dt);

    eng::Vec2 start, end;
    float thickness;
    uint8_t alpha = 255;
    eng::Sprite* startCap = nullptr;
    eng::Sprite* endCap = nullptr;
    eng::Sprite* segment = nullptr;
};
