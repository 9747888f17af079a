// Touches as a host reports them: by the host's own pointer id, at a frame pixel (top-left
// origin). Each becomes an engine touch for the director's dispatcher; a lift or a cancel forgets
// it. The desktop window and the phone's native glue both feed touches through here.
#pragma once

#include "engine/base/Types.h"

namespace eng {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// False (and nothing dispatched) for a move, lift or cancel of a pointer that is not down.
// A new touch on a pointer id that is still down cancels the old one first.
bool feedHostTouch(TouchPhase phase, int id, Vec2 framePixel);
// Cancels every live touch (the app leaves the screen): no widget takes it as a lift.
void cancelHostTouches();
int liveHostTouchCount();

}  // namespace eng
