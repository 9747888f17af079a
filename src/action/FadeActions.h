// Opacity over a duration. The fade-out runs from the opacity the node had when the action was
// made down to 0; the fade-in runs from 0 up to that opacity.
#pragma once

#include <cstdint>

#include "action/IAction.h"
#include "engine/base/RefPtr.h"

namespace eng {
class Node;
}

class FadeOutAction : public IAction {
public:
    static FadeOutAction* withTargetAndDuration(eng::Node* node, float duration);
    bool init(eng::Node* node, float duration);
    bool isDone() override { return m_stopped; }
    float step(float dt) override;
    void reset() override;

private:
    eng::RefPtr<eng::Node> m_node;
    float m_duration = 0;
    float m_elapsed = 0;
    uint8_t m_startOpacity = 255;
};

class FadeInAction : public IAction {
public:
    static FadeInAction* withTargetAndDuration(eng::Node* node, float duration);
    bool init(eng::Node* node, float duration);
    bool isDone() override { return m_stopped; }
    float step(float dt) override;
    void reset() override;

private:
    eng::RefPtr<eng::Node> m_node;
    float m_duration = 0;
    float m_elapsed = 0;
    uint8_t m_endOpacity = 255;
};
