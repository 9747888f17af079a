// The node tree: position, anchor, size, scale, rotation, z-order, tags, visibility,
// opacity and colour; parent/children with enter/exit; per-node actions and schedules.
// A node's children live in its own space, whose origin is its lower-left corner.
#pragma once

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"

namespace eng {

class Action;
class ActionManager;
class Scheduler;
class Renderer;
struct Touch;

constexpr int kNodeTagInvalid = -1;

class Node : public Ref {
public:
    static Node* create();
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // Geometry
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return m_position; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    virtual void setAnchorPoint(const Vec2& a);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& s);
    const Size& getContentSize() const { return m_contentSize; }
    void setScale(float s);
    void setScale(float sx, float sy);
    void setScaleX(float s);
    void setScaleY(float s);
    // With unequal axes the uniform scale reads as the x scale.
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Degrees, clockwise positive.
    void setRotation(float deg);
    float getRotation() const { return m_rotation; }
    // When set, the position places the lower-left corner whatever the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }

    // Tree
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    // The first direct child with the tag, or null.
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return m_children; }
    size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    // A reordered child goes after the others of its new z.
    virtual void reorderChild(Node* child, int z);
    int getZOrder() const { return m_zOrder; }
    void setZOrder(int z);
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    void* getUserData() const { return m_userData; }
    void setUserData(void* d) { m_userData = d; }
    void setName(const std::string& n) { m_name = n; }
    const std::string& getName() const { return m_name; }

    // Appearance (sprites, labels and colour layers use these; plain nodes just keep them)
    virtual void setVisible(bool v) { m_visible = v; }
    bool isVisible() const { return m_visible; }
    virtual void setOpacity(uint8_t o) { m_opacity = o; }
    uint8_t getOpacity() const { return m_opacity; }
    virtual void setColor(const Color3B& c) { m_color = c; }
    const Color3B& getColor() const { return m_color; }

    // Lifecycle: enter runs the children's enter first, then resumes this node.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Stops all actions and schedules of this node and its descendants.
    virtual void cleanup();
    bool isRunning() const { return m_running; }

    // Drawing
    virtual void visit(Renderer& r, const Affine& parentToWorld);
    virtual void draw(Renderer& r, const Affine& nodeToWorld) {}

    // Spaces
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle as seen from the parent.
    Rect boundingBox() const;
    Rect getBoundingBox() const { return boundingBox(); }

    // Actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t numberOfRunningActions() const;
    // Moves the node's running actions to the new manager.
    void setActionManager(ActionManager* am);
    ActionManager* getActionManager() const;

    // Scheduling
    void setScheduler(Scheduler* s);
    Scheduler* getScheduler() const;
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(std::function<void(float)> cb, const std::string& key, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(std::function<void(float)> cb, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllSelectors();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

protected:
    void insertChild(Node* child, int z);
    void detachChild(size_t index, bool cleanup);

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1, m_scaleY = 1;
    float m_rotation = 0;
    bool m_ignoreAnchor = false;
    int m_zOrder = 0;
    unsigned m_orderOfArrival = 0;
    int m_tag = kNodeTagInvalid;
    void* m_userData = nullptr;
    std::string m_name;
    bool m_visible = true;
    uint8_t m_opacity = 255;
    Color3B m_color;
    bool m_running = false;
    Node* m_parent = nullptr;
    std::vector<Node*> m_children;  // sorted by (z, order of arrival); each retained
    RefPtr<ActionManager> m_actionManager;
    RefPtr<Scheduler> m_scheduler;
};

}  // namespace eng
