// Counts a number up on a label from `from` to `to` over about a duration: the increment per
// step is fixed by the first frame's dt, so the count takes as many frames as that implies.
#pragma once

#include <functional>
#include <string>

#include "action/IAction.h"
#include "engine/base/RefPtr.h"

namespace eng {
class Node;
}

class AddNumAction : public IAction {
public:
    // Any label node with setString(const std::string&).
    template <class Label>
    static AddNumAction* withLabelAndDuration(Label* label, float duration, int from, int to) {
        if (!label) return withSetter(nullptr, nullptr, duration, from, to);
        return withSetter(
            label, [label](const std::string& s) { label->setString(s); }, duration, from, to);
    }
    static AddNumAction* withSetter(eng::Node* label, std::function<void(const std::string&)> setText,
                                    float duration, int from, int to);
    bool init(eng::Node* label, std::function<void(const std::string&)> setText, float duration, int from,
              int to);

    bool isDone() override { return m_stopped || m_current >= m_end; }
    float step(float dt) override;
    // Keeps the value reached.
    void reset() override { m_stopped = false; }
    void stop() override;
    int getCurrent() const { return m_current; }

private:
    eng::RefPtr<eng::Node> m_label;
    std::function<void(const std::string&)> m_setText;
    float m_duration = 0;
    int m_current = 0;
    int m_end = 0;
    int m_increment = 0;
    bool m_firstStep = true;
};
