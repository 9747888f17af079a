// What the clipped, touch-taking widgets share (lists, pagers, scrolling text, tab views): their
// children are drawn only inside their own rectangle, and while on stage they take the touches
// that reach them at their priority, swallowing them. A cancelled touch (the host took the
// touches away) never clicks or turns a page: each widget only settles back where it may rest.
#pragma once

#include "engine/input/TouchDispatcher.h"
#include "engine/render/ClippingRegion.h"
#include "ui/Shown.h"

namespace ui {

class ClippedTouchView : public eng::ClippingNode, public eng::TargetedTouchDelegate {
public:
    // Used at the next registration.
    void setTouchPriority(int p) { m_touchPriority = p; }
    // Whether a point (world space) lies in the widget's box.
    bool pointInView(eng::Vec2 world) const;

    void onEnter() override;
    void onExit() override;

protected:
    int m_touchPriority = 0;
};

}  // namespace ui
