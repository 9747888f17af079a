/*
 * Keeps a reference to both faces but has only one of them as a child: reverse swaps them at once,
 * and reverseCard runs that same swap as the middle step of a tagged scale action.
 */
#include "ui/ReverseNode.h"

#include "engine/action/Composite.h"
#include "engine/action/Scale.h"

ReverseNode* ReverseNode::create(eng::Node* front, eng::Node* back) {
    return eng::createAutoreleased<ReverseNode>(front, back);
}

bool ReverseNode::init(eng::Node* front, eng::Node* back) {
    if (!front || !back) return false;
    m_front = front;
    m_back = back;
    addChild(back);
    setContentSize(back->getContentSize());
    return true;
}

void ReverseNode::reverse() {
    m_face = !m_face;
    eng::Node* shown = m_face ? m_back.get() : m_front.get();
    eng::Node* next = m_face ? m_front.get() : m_back.get();
    removeChild(shown, shown == m_back.get());
    addChild(next);
}

bool ReverseNode::isFlipping() const {
    return getActionByTag(kFlipTag) != nullptr;
}

void ReverseNode::reverseCard(float seconds) {
    // Outside a flip the scale is the card's own, which the flip returns to.
    if (isFlipping()) return;
    const float sx = getScaleX(), sy = getScaleY();
    // The faces swap at zero width, so the change is not seen: reverseCard(0.4) narrows for 0.2 s,
    // swaps, and widens for 0.2 s.
    eng::Action* flip = eng::Sequence::create(eng::ScaleTo::create(seconds / 2, 0, sy),
                                              eng::CallFunc::create([this] { reverse(); }),
                                              eng::ScaleTo::create(seconds / 2, sx, sy));
    // isFlipping finds the running flip by this tag alone.
    flip->setTag(kFlipTag);
    runAction(flip);
}
