/*
 * Pans and zooms one content node by changing its position and scale inside a fixed view. A finger
 * that lands on the view is recorded by id in onTouchesBegan, and the move and end handlers pass
 * their touches through ownTouches, so others are ignored. One own touch in a move batch pans, two
 * or more set the scale. The pan and the slide back both take their limits from bounds.
 */
#include "ui/ScaleView.h"

#include <algorithm>

#include "engine/action/Move.h"
#include "engine/app/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/ClippingRegion.h"
#include "ui/Shown.h"

using eng::Vec2;

ScaleView* ScaleView::create(const eng::Size& size, eng::Node* content, int touchPriority) {
    return eng::createAutoreleased<ScaleView>(size, content, touchPriority);
}

bool ScaleView::init(const eng::Size& size, eng::Node* content, int touchPriority) {
    if (!content) return false;
    setContentSize(size);
    m_touchPriority = touchPriority;
    m_content = content;
    // bounds works out limits for the content's centre, so its position must refer to the centre.
    content->setAnchorPoint(Vec2(0.5f, 0.5f));
    content->setPosition(size.width / 2, size.height / 2);
    addChild(content, 1);
    return true;
}

void ScaleView::onEnter() {
    eng::Node::onEnter();
    eng::Director::getInstance()->getTouchDispatcher()->addStandardDelegate(this, m_touchPriority - 1);
}

void ScaleView::onExit() {
    // Once the delegate is removed no end event will come for fingers still down, so they are
    // forgotten here.
    m_fingers.clear();
    m_pinchStart = 0;
    eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    eng::Node::onExit();
}

void ScaleView::addNode(eng::Node* node, int z) {
    if (node) m_content->addChild(node, z);
}

void ScaleView::removeNode(eng::Node* node) {
    if (node) m_content->removeChild(node, true);
}

void ScaleView::reOrder(eng::Node* node, int z) {
    if (node) m_content->reorderChild(node, z);
}

void ScaleView::moveTo(Vec2 point) {
    m_content->stopAllActions();
    m_content->runAction(eng::MoveTo::create(0.2f, point));
}

// At the limits an edge of the content meets an edge of the view: a content 200 wide at scale 1 in
// a view 100 wide may have its centre from 0 to 100.
void ScaleView::bounds(float& minX, float& maxX, float& minY, float& maxY) const {
    const float s = m_content->getScale();
    const eng::Size c = m_content->getContentSize();
    minX = getContentSize().width - s * c.width / 2;
    maxX = s * c.width / 2;
    minY = getContentSize().height - s * c.height / 2;
    maxY = s * c.height / 2;
}

Vec2 ScaleView::clamped(Vec2 p) const {
    float minX, maxX, minY, maxY;
    bounds(minX, maxX, minY, maxY);
    // The lower limit is tested last and so wins when the content is narrower than the view: 60 in
    // 100 gives min 70 and max 30, and x becomes 70.
    if (p.x > maxX) p.x = maxX;
    if (p.x < minX) p.x = minX;
    if (p.y > maxY) p.y = maxY;
    if (p.y < minY) p.y = minY;
    return p;
}

void ScaleView::setItemPosition(Vec2 point) {
    m_content->setPosition(clamped(point));
}

std::vector<eng::Touch*> ScaleView::ownTouches(const std::vector<eng::Touch*>& touches) const {
    std::vector<eng::Touch*> own;
    for (eng::Touch* t : touches)
        if (std::find(m_fingers.begin(), m_fingers.end(), t->getID()) != m_fingers.end()) own.push_back(t);
    return own;
}

void ScaleView::onTouchesBegan(const std::vector<eng::Touch*>& all) {
    if (!ui::isShown(this)) return;
    std::vector<eng::Touch*> touches;
    for (eng::Touch* t : all) {
        // boundingBox is in the parent's space, so the touch is brought there before the test.
        Vec2 p = getParent() ? getParent()->convertToNodeSpace(t->getLocation()) : t->getLocation();
        if (!boundingBox().containsPoint(p)) continue;
        if (std::find(m_fingers.begin(), m_fingers.end(), t->getID()) == m_fingers.end())
            m_fingers.push_back(t->getID());
        touches.push_back(t);
    }
    if (!touches.empty()) m_lastPoint = touches.front()->getLocation();
}

void ScaleView::onTouchesMoved(const std::vector<eng::Touch*>& all) {
    const std::vector<eng::Touch*> touches = ownTouches(all);
    if (touches.empty()) return;
    if (touches.size() == 1) {
        if (!m_panEnabled) return;
        Vec2 p = touches.front()->getLocation();
        Vec2 d = p - m_lastPoint;
        Vec2 pos = m_content->getPosition();
        float minX, maxX, minY, maxY;
        bounds(minX, maxX, minY, maxY);
        // A move outward stops at the bound; one back inward is always free.
        Vec2 next = pos + d;
        // With maxX 100 and the content at 110, a drag of +5 stays at 110.
        if (d.x > 0) next.x = std::min(next.x, std::max(pos.x, maxX));
        if (d.x < 0) next.x = std::max(next.x, std::min(pos.x, minX));
        if (d.y > 0) next.y = std::min(next.y, std::max(pos.y, maxY));
        if (d.y < 0) next.y = std::max(next.y, std::min(pos.y, minY));
        m_content->setPosition(next);
        m_lastPoint = p;
        return;
    }
    const float d = touches[0]->getLocation().distance(touches[1]->getLocation());
    if (m_pinchStart < 0.001f) m_pinchStart = d;
    // The gap is compared with the one at the pinch's start, not the last event's: in a view 400
    // wide, fingers 80 farther apart than at the start add 0.02 on each move event.
    const float scale =
        m_content->getScale() + ((d - m_pinchStart) / (getContentSize().width * 0.1f)) * 0.01f;
    // A step that would reach 1 or 3 is dropped whole, not cut to the limit.
    if (scale > 1.0f && scale < 3.0f) m_content->setScale(scale);
}

void ScaleView::onTouchesEnded(const std::vector<eng::Touch*>& all) {
    const std::vector<eng::Touch*> touches = ownTouches(all);
    if (touches.empty()) return;
    for (eng::Touch* t : touches) m_fingers.erase(std::find(m_fingers.begin(), m_fingers.end(), t->getID()));
    m_pinchStart = 0;
    if (touches.size() != 1) return;
    Vec2 pos = m_content->getPosition();
    Vec2 inside = clamped(pos);
    if (inside != pos) {
        m_content->stopAllActions();
        m_content->runAction(eng::MoveTo::create(0.2f, inside));
    }
}
