/*
 * Keeps a list of running actions for each target node and steps them once per update, targets in
 * the order they got their first action. The map and the order list name the same targets and must
 * change together; an entry goes when its last action does. Steps and stops can call back into the
 * manager, so update walks retained snapshots and checks them against the live tables before each
 * step. For the same reason the removing methods take an action out of the tables before they stop
 * it.
 */
#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace eng {

ActionManager* ActionManager::create() {
    return createAutoreleased<ActionManager>();
}

ActionManager::~ActionManager() {
    removeAllActions();
}

// The entry is held by unique_ptr, so the result stays valid when the map rehashes, but not once
// the entry is erased.
ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = m_elements.find(target);
    return it == m_elements.end() ? nullptr : it->second.get();
}

void ActionManager::eraseIfEmpty(const Node* target) {
    auto it = m_elements.find(target);
    if (it == m_elements.end() || !it->second->actions.empty()) return;
    m_order.erase(std::find(m_order.begin(), m_order.end(), target));
    auto holder = std::move(it->second);  // the target may die with it: erase first
    m_elements.erase(it);
}

// paused counts only for a target that has no actions yet; otherwise the entry keeps its state.
// Adding an action the target already runs does nothing and does not restart it.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* e = find(target);
    if (!e) {
        auto fresh = std::make_unique<Element>();
        fresh->target = target;
        fresh->paused = paused;
        e = fresh.get();
        m_elements.emplace(target, std::move(fresh));
        m_order.push_back(target);
    }
    for (auto& a : e->actions)
        if (a.get() == action) return;
    e->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAllActions() {
    // A copy, because each removal edits m_order.
    auto order = m_order;
    for (const Node* t : order) removeAllActionsFromTarget(t);
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Element* e = find(target);
    if (!e) return;
    auto actions = std::move(e->actions);
    e->actions.clear();
    // The entry may hold the last reference to the node; this one keeps it alive until the actions
    // below have been stopped.
    RefPtr<Node> keep = e->target;
    eraseIfEmpty(target);
    for (auto& a : actions) a->stop();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (const Node* t : m_order) {
        Element* e = find(t);
        auto it =
            std::find_if(e->actions.begin(), e->actions.end(), [&](auto& a) { return a.get() == action; });
        if (it == e->actions.end()) continue;
        RefPtr<Action> keepAction = *it;
        RefPtr<Node> keepTarget = e->target;
        e->actions.erase(it);
        // May erase from the list being walked, so the loop must be left right after, as the
        // return below does.
        eraseIfEmpty(t);
        keepAction->stop();
        return;
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    if (Action* a = getActionByTag(tag, target)) removeAction(a);
}

// The earliest added match wins. Untagged actions carry -1, so asking for -1 finds the first of
// those.
Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* e = find(target);
    if (!e) return nullptr;
    for (auto& a : e->actions)
        if (a->getTag() == tag) return a.get();
    return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    Element* e = find(target);
    return e ? e->actions.size() : 0;
}

void ActionManager::pauseTarget(const Node* target) {
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Element* e = find(target)) e->paused = false;
}

// Neither stop nor startWithTarget is called, so elapsed time and target survive the move. paused
// applies only when the other manager has no entry for this target; otherwise the actions join the
// end of its list and follow its state.
void ActionManager::moveActionsTo(const Node* target, ActionManager* other, bool paused) {
    Element* e = find(target);
    if (!e || !other || other == this) return;
    RefPtr<Node> keep = e->target;
    auto actions = std::move(e->actions);
    e->actions.clear();
    eraseIfEmpty(target);
    Element* dst = other->find(target);
    if (!dst) {
        auto fresh = std::make_unique<Element>();
        fresh->target = keep;
        fresh->paused = paused;
        dst = fresh.get();
        other->m_elements.emplace(target, std::move(fresh));
        other->m_order.push_back(target);
    }
    for (auto& a : actions) dst->actions.push_back(a);
}

void ActionManager::update(float dt) {
    // Snapshot buffers kept between frames (a nested update gets fresh ones), so a frame
    // reuses their capacity instead of allocating.
    std::vector<RefPtr<Node>> targets;
    // The swap leaves the member empty, which is why a nested update cannot disturb this one's
    // list.
    targets.swap(m_targetSnapshot);
    std::vector<RefPtr<Action>> actions;
    actions.swap(m_actionSnapshot);
    targets.reserve(m_order.size());
    for (const Node* t : m_order) targets.push_back(find(t)->target);
    for (auto& target : targets) {
        Element* e = find(target.get());
        if (!e || e->paused) continue;
        // Copied when the target's turn comes: an action added to this target during the loop
        // waits for the next update, while one added to a later target in the snapshot is still
        // stepped in this one.
        actions = e->actions;
        for (auto& a : actions) {
            // The previous step may have paused the target or erased its entry, so the old pointer
            // cannot be reused.
            e = find(target.get());
            if (!e || e->paused) break;
            if (std::find(e->actions.begin(), e->actions.end(), a) == e->actions.end()) continue;
            a->step(dt);
            // If the step has already removed the action, this finds nothing and returns; the
            // snapshot still keeps the action alive for isDone.
            if (a->isDone()) removeAction(a.get());
        }
    }
    // Released in the same order as before: the actions, then the targets.
    actions.clear();
    targets.clear();
    m_actionSnapshot.swap(actions);
    m_targetSnapshot.swap(targets);
}

}  // namespace eng
