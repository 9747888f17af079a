/*
 * Shows one digit by sliding a container that holds all ten, clipped to a single cell. init()
 * works out a resting position for each digit; setDigit() rolls to one through animation(), and
 * onMoveEnd() then snaps to it.
 */
#include "screens/Counter.h"

#include "engine/action/Composite.h"
#include "engine/action/Move.h"
#include "engine/render/ClippingRegion.h"

Counter* Counter::create(const std::vector<eng::Node*>& digits, int digit, float time) {
    return eng::createAutoreleased<Counter>(digits, digit, time);
}

bool Counter::init(const std::vector<eng::Node*>& digits, int digit, float time) {
    // Exactly ten non-null nodes are required, because digits and m_rest are indexed by digit
    // without further checks.
    if (digits.size() != 10) return false;
    for (eng::Node* d : digits)
        if (!d) return false;
    m_time = time;
    m_cell = digits[0]->getContentSize();
    m_container = eng::Node::create();
    for (int d = 0; d < 10; ++d) {
        // The digit's offset and the container's rest use the same truncated value, so they cancel
        // out: with height 40, digit 3 sits at 120 and rests at -120.
        int k = static_cast<int>(d * m_cell.height);
        digits[d]->setPosition(0, static_cast<float>(k));
        m_container->addChild(digits[d], 0, d);
        m_rest.emplace_back(0.0f, static_cast<float>(-k));
    }
    addChild(m_container);
    m_digit = 0;
    m_container->setPosition(m_rest[0]);
    if (digit >= 0 && digit <= 9 && digit != 0) {
        m_digit = digit;
        m_container->setPosition(m_rest[digit]);
    }
    return true;
}

void Counter::setDigit(int digit, float time) {
    if (digit < 0 || digit > 9 || digit == m_digit) return;
    // Set before the roll starts, so getDigit() gives the target while the column is still moving.
    m_digit = digit;
    animation(digit, time);
}

void Counter::animation(int digit, float time) {
    m_container->stopActionByTag(kRollActionTag);
    eng::Action* roll =
        eng::Sequence::create(eng::MoveTo::create(time, m_rest[digit]),
                              eng::CallFuncN::create([this, digit](eng::Node* n) { onMoveEnd(n, digit); }));
    roll->setTag(kRollActionTag);
    m_container->runAction(roll);
}

void Counter::onMoveEnd(eng::Node* node, int digit) {
    // The move may end a hair off; the digit must sit exactly in its window.
    if (node && digit >= 0 && digit <= 9) node->setPosition(m_rest[digit]);
}

void Counter::visit(eng::Renderer& r, const eng::Affine& parentToWorld) {
    if (!isVisible()) return;
    eng::Affine world = parentToWorld * nodeToParentTransform();
    eng::Rect window =
        eng::ClippingRegion::toFrame(eng::ClippingRegion::centredOn(world.apply(eng::Vec2()), m_cell));
    // The clip must be in place while the children are drawn, or the neighbouring digits would
    // show.
    eng::ClippingRegion::Scope clip(r, window);
    Node::visit(r, parentToWorld);
}
