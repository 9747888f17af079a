/*
 * Keeps a retained tree of nodes and turns position, anchor, scale and rotation into matrices for
 * drawing and point conversion. Children are stored in drawing order, so visit can walk them front
 * to back without sorting. The m_running flag ties the tree to time: onEnter resumes a node's
 * actions and schedules, onExit pauses them, and whatever is started on a stopped node begins
 * paused. Both managers know a node by its pointer, which is why the destructor unregisters it.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/time/Scheduler.h"

namespace eng {
namespace {
unsigned s_globalOrderOfArrival = 1;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}  // namespace

Node* Node::create() {
    return createAutoreleased<Node>();
}

Node::Node() {
    Director* d = Director::getInstance();
    m_actionManager = d->getActionManager();
    m_scheduler = d->getScheduler();
}

Node::~Node() {
    for (Node* c : m_children) {
        // Children still retained elsewhere outlive this node, so their parent pointer is cleared
        // first; release may delete the child, so nothing touches it afterwards.
        c->m_parent = nullptr;
        c->release();
    }
    m_children.clear();
    if (m_scheduler) m_scheduler->unscheduleAllForTarget(this);
    if (m_actionManager) m_actionManager->removeAllActionsFromTarget(this);
}

void Node::setPosition(const Vec2& p) {
    m_position = p;
}
void Node::setAnchorPoint(const Vec2& a) {
    m_anchorPoint = a;
}
void Node::setContentSize(const Size& s) {
    m_contentSize = s;
}
void Node::setScale(float s) {
    m_scaleX = m_scaleY = s;
}
void Node::setScale(float sx, float sy) {
    m_scaleX = sx;
    m_scaleY = sy;
}
void Node::setScaleX(float s) {
    m_scaleX = s;
}
void Node::setScaleY(float s) {
    m_scaleY = s;
}
void Node::setRotation(float deg) {
    m_rotation = deg;
}
void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchor = ignore;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
}

// ---- tree ----

void Node::insertChild(Node* child, int z) {
    child->m_zOrder = z;
    child->m_orderOfArrival = s_globalOrderOfArrival++;
    // upper_bound finds the first child with a greater z, so equal z values keep insertion order:
    // adding z 1 to children with z 0, 1, 1, 3 puts it at index 3. The vector must already be
    // sorted.
    auto it = std::upper_bound(m_children.begin(), m_children.end(), z,
                               [](int zz, const Node* n) { return zz < n->m_zOrder; });
    m_children.insert(it, child);
}

void Node::addChild(Node* child) {
    // Both short forms end in the three-argument overload and keep the child's current z or tag
    // where none is given; a null child passes through to the check there.
    addChild(child, child ? child->m_zOrder : 0, child ? child->m_tag : 0);
}
void Node::addChild(Node* child, int z) {
    addChild(child, z, child ? child->m_tag : 0);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) return;
    if (child->m_parent) {
        logLine("addChild: the node already has a parent");
        return;
    }
    child->retain();
    child->m_tag = tag;
    child->m_parent = this;
    insertChild(child, z);
    // A running parent brings the child in at once, after linking, so its callbacks can already
    // use getParent. Under a stopped parent the child waits for the parent's onEnter.
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// The index must be valid. The child leaves the vector first but keeps its parent pointer through
// onExit and cleanup; the release comes last because it may delete the child.
void Node::detachChild(size_t index, bool cleanup) {
    Node* child = m_children[index];
    m_children.erase(m_children.begin() + static_cast<long>(index));
    if (child->m_running) child->onExit();
    if (cleanup) child->cleanup();
    child->m_parent = nullptr;
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    detachChild(static_cast<size_t>(it - m_children.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!m_children.empty()) detachChild(m_children.size() - 1, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : m_children)
        if (c->m_tag == tag) return c;
    return nullptr;
}

// The child stays retained and running while it is lifted out and put back, so no onExit or
// onEnter fires.
void Node::reorderChild(Node* child, int z) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    m_children.erase(it);
    insertChild(child, z);
}

// A node with a parent must go through it, since writing m_zOrder directly would break the sorted
// order that insertChild and visit rely on.
void Node::setZOrder(int z) {
    if (m_parent)
        m_parent->reorderChild(this, z);
    else
        m_zOrder = z;
}

// ---- lifecycle ----

void Node::onEnter() {
    // A copy with its own references, so callbacks may add or remove children during the loop; the
    // parent test then skips children that have left.
    std::vector<RefPtr<Node>> kids(m_children.begin(), m_children.end());
    for (auto& c : kids)
        if (c->m_parent == this && !c->m_running) c->onEnter();
    resumeSchedulerAndActions();
    m_running = true;
}

void Node::onEnterTransitionDidFinish() {
    std::vector<RefPtr<Node>> kids(m_children.begin(), m_children.end());
    for (auto& c : kids)
        if (c->m_parent == this) c->onEnterTransitionDidFinish();
}

// Mirrors onEnter: this node pauses and clears m_running before its children exit, so a child
// added meanwhile is not entered.
void Node::onExit() {
    pauseSchedulerAndActions();
    m_running = false;
    std::vector<RefPtr<Node>> kids(m_children.begin(), m_children.end());
    for (auto& c : kids)
        if (c->m_parent == this && c->m_running) c->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    std::vector<RefPtr<Node>> kids(m_children.begin(), m_children.end());
    for (auto& c : kids) c->cleanup();
}

// ---- drawing and spaces ----

void Node::visit(Renderer& r, const Affine& parentToWorld) {
    if (!m_visible) return;
    Affine world = parentToWorld * nodeToParentTransform();
    // Children with negative z are drawn behind the node, the rest in front: with z -1, 0 and 2
    // the order is -1, the node itself, 0, 2. An invisible node has returned above, which hides
    // its whole subtree.
    size_t i = 0;
    for (; i < m_children.size() && m_children[i]->m_zOrder < 0; ++i) m_children[i]->visit(r, world);
    draw(r, world);
    for (; i < m_children.size(); ++i) m_children[i]->visit(r, world);
}

Affine Node::nodeToParentTransform() const {
    float c = 1, s = 0;
    if (m_rotation != 0) {
        float rad = m_rotation * kDegToRad;
        c = std::cos(rad);
        s = std::sin(rad);
    }
    Affine t;
    t.a = c * m_scaleX;
    // The minus sign makes positive angles clockwise with y pointing up: at 90 degrees and scale
    // 1, the point (1, 0) maps to (0, -1).
    t.b = -s * m_scaleX;
    t.c = s * m_scaleY;
    t.d = c * m_scaleY;
    Vec2 ap = m_ignoreAnchor ? Vec2() : getAnchorPointInPoints();
    if (m_ignoreAnchor) {
        // The position is the lower-left corner; scale and rotation still pivot on the anchor.
        Vec2 pivot = getAnchorPointInPoints();
        // Without rotation and at scale 1 the pivot terms cancel, and the offset equals the
        // position.
        t.tx = m_position.x + pivot.x - (t.a * pivot.x + t.c * pivot.y);
        t.ty = m_position.y + pivot.y - (t.b * pivot.x + t.d * pivot.y);
    } else {
        // Chosen so that the anchor lands on the position. With size 100 by 50, anchor (0.5, 0.5),
        // scale 2 and position (10, 20), the offset is (10 - 100, 20 - 50) = (-90, -30), and the
        // anchor point (50, 25) maps to (10, 20).
        t.tx = m_position.x - (t.a * ap.x + t.c * ap.y);
        t.ty = m_position.y - (t.b * ap.x + t.d * ap.y);
    }
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Each ancestor is multiplied on the left, so the node's own transform applies first, matching
    // the product in visit.
    for (Node* p = m_parent; p; p = p->m_parent) t = p->nodeToParentTransform() * t;
    return t;
}

Affine Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverse();
}
Vec2 Node::convertToNodeSpace(const Vec2& world) const {
    return worldToNodeTransform().apply(world);
}
Vec2 Node::convertToWorldSpace(const Vec2& local) const {
    return nodeToWorldTransform().apply(local);
}
Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

// Covers the node's own content size; children that stick out are not counted.
Rect Node::boundingBox() const {
    return applyToRect(nodeToParentTransform(), Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

// ---- actions ----

Action* Node::runAction(Action* action) {
    if (!action || !m_actionManager) return action;
    m_actionManager->addAction(action, this, !m_running);
    return action;
}
void Node::stopAllActions() {
    if (m_actionManager) m_actionManager->removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    if (m_actionManager) m_actionManager->removeAction(action);
}
void Node::stopActionByTag(int tag) {
    if (m_actionManager) m_actionManager->removeActionByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return m_actionManager ? m_actionManager->getActionByTag(tag, this) : nullptr;
}
size_t Node::numberOfRunningActions() const {
    return m_actionManager ? m_actionManager->numberOfRunningActionsInTarget(this) : 0;
}
void Node::setActionManager(ActionManager* am) {
    if (am == m_actionManager.get()) return;
    if (m_actionManager && am) m_actionManager->moveActionsTo(this, am, !m_running);
    m_actionManager = am;
}
ActionManager* Node::getActionManager() const {
    return m_actionManager.get();
}

// ---- scheduling ----

void Node::setScheduler(Scheduler* s) {
    if (s == m_scheduler.get()) return;
    // Unlike actions, schedules are not carried over: callers must schedule again on the new
    // scheduler.
    if (m_scheduler) m_scheduler->unscheduleAllForTarget(this);
    m_scheduler = s;
}
Scheduler* Node::getScheduler() const {
    return m_scheduler.get();
}

void Node::scheduleUpdateWithPriority(int priority) {
    if (m_scheduler) m_scheduler->scheduleUpdate(this, priority, !m_running);
}
void Node::unscheduleUpdate() {
    if (m_scheduler) m_scheduler->unscheduleUpdate(this);
}
void Node::schedule(std::function<void(float)> cb, const std::string& key, float interval, unsigned repeat,
                    float delay) {
    if (m_scheduler) m_scheduler->schedule(std::move(cb), this, interval, repeat, delay, !m_running, key);
}
void Node::scheduleOnce(std::function<void(float)> cb, float delay, const std::string& key) {
    schedule(std::move(cb), key, 0, 0, delay);
}
void Node::unschedule(const std::string& key) {
    if (m_scheduler) m_scheduler->unschedule(key, this);
}
bool Node::isScheduled(const std::string& key) const {
    return m_scheduler && m_scheduler->isScheduled(key, this);
}
void Node::unscheduleAllSelectors() {
    if (m_scheduler) m_scheduler->unscheduleAllForTarget(this);
}
void Node::pauseSchedulerAndActions() {
    if (m_scheduler) m_scheduler->pauseTarget(this);
    if (m_actionManager) m_actionManager->pauseTarget(this);
}
void Node::resumeSchedulerAndActions() {
    if (m_scheduler) m_scheduler->resumeTarget(this);
    if (m_actionManager) m_actionManager->resumeTarget(this);
}

}  // namespace eng
