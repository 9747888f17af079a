// One finger on the screen: its id and locations in design points (y up) and in view pixels.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {

struct Touch : public Ref {
    int id = 0;
    Vec2 location, previous, start;
    Vec2 locationInView;  // window pixels, origin top-left

    int getID() const { return id; }
    Vec2 getLocation() const { return location; }
    Vec2 getPreviousLocation() const { return previous; }
    Vec2 getStartLocation() const { return start; }
    Vec2 getDelta() const { return location - previous; }
    Vec2 getLocationInView() const { return locationInView; }
};

}  // namespace eng
