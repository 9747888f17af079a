// Runs the actions of many targets. The director owns the main one; a level owns a private
// one driven by its own clock. A target with actions is retained until they end.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace eng {

class Action;
class Node;

class ActionManager : public Ref {
public:
    static ActionManager* create();
    ~ActionManager() override;
    bool init() { return true; }

    // The action starts at once (its first step comes with the next update).
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(const Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    // Hands the target's running actions, in order and untouched, to another manager.
    void moveActionsTo(const Node* target, ActionManager* other, bool paused);

    void update(float dt) override;

private:
    struct Element {
        RefPtr<Node> target;
        std::vector<RefPtr<Action>> actions;
        bool paused = false;
    };
    Element* find(const Node* target) const;
    void eraseIfEmpty(const Node* target);

    std::vector<const Node*> m_order;  // targets in order of first action
    std::unordered_map<const Node*, std::unique_ptr<Element>> m_elements;
    // Reused for the per-frame snapshots in update().
    std::vector<RefPtr<Node>> m_targetSnapshot;
    std::vector<RefPtr<Action>> m_actionSnapshot;
};

}  // namespace eng
