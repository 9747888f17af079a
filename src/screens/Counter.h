// Counter: one rolling digit column of a CounterNode. The ten digit images stand on top of
// each other in a container that slides to the wanted digit; a scissor window one digit high
// shows only the digit at rest in the middle.
#pragma once

#include <vector>

#include "engine/base/Types.h"
#include "engine/scene/Node.h"

class Counter : public eng::Node {
public:
    static constexpr int kRollActionTag = 1;

    // digits: ten nodes, digit d at index d (all the same size).
    static Counter* create(const std::vector<eng::Node*>& digits, int digit, float time);
    bool init(const std::vector<eng::Node*>& digits, int digit, float time);

    // Rolls to d over `time` when d differs from the shown digit.
    void setDigit(int digit, float time);
    int getDigit() const { return m_digit; }
    // Stops a running roll and starts one to the resting place of d.
    void animation(int digit, float time);
    void onMoveEnd(eng::Node* node, int digit);

    eng::Node* getContainer() const { return m_container; }
    const eng::Size& getCellSize() const { return m_cell; }
    void visit(eng::Renderer& r, const eng::Affine& parentToWorld) override;

private:
    eng::Node* m_container = nullptr;  // a child
    std::vector<eng::Vec2> m_rest;     // container position per digit
    eng::Size m_cell;
    int m_digit = 0;
    float m_time = 0;
};
