/*
 * Touch registration lasts from onEnter to onExit, and a world point is first brought into the
 * parent's space, because the bounding box is expressed there.
 */
#include "ui/ClippedTouchView.h"

#include "engine/app/Director.h"

namespace ui {

bool ClippedTouchView::pointInView(eng::Vec2 world) const {
    eng::Vec2 p = getParent() ? getParent()->convertToNodeSpace(world) : world;
    return boundingBox().containsPoint(p);
}

void ClippedTouchView::onEnter() {
    eng::Node::onEnter();
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, m_touchPriority, true);
}

void ClippedTouchView::onExit() {
    eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    eng::Node::onExit();
}

}  // namespace ui
