// A two-faced card: shows its back until turned; reverseCard flips it over with a squeeze.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

class ReverseNode : public eng::Node {
public:
    static ReverseNode* create(eng::Node* front, eng::Node* back);
    bool init(eng::Node* front, eng::Node* back);
    // Shows the other face at once.
    void reverse();
    // Squeezes to nothing, turns, and grows back; ignored while a flip is under way.
    void reverseCard(float seconds);
    bool isFront() const { return m_face; }

private:
    eng::RefPtr<eng::Node> m_front, m_back;
    bool m_face = false;  // true while the front shows
};
