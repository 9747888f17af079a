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
    // Squeezes to nothing, turns, and grows back to the card's own scale (whatever it is drawn
    // at); ignored while a flip is under way.
    void reverseCard(float seconds);
    bool isFlipping() const;
    bool isFront() const { return m_face; }

private:
    static constexpr int kFlipTag = 0x5eed;
    eng::RefPtr<eng::Node> m_front, m_back;
    bool m_face = false;  // true while the front shows
};
