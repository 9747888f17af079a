/*
 * Plays a panel's opening and closing animations and removes the panel afterwards. Entering the
 * stage starts the content's animation by style, and closing starts the matching one back towards
 * the origin point. The recipe functions both build an action and store its length in m_duration,
 * which the mask's fade and the wait before removal then read, so a recipe has to run before
 * either of them. Once the wait is over, onActionEnd() calls the close callback and detaches the
 * panel.
 */
#include "action/IActionNode.h"

#include "engine/action/Composite.h"
#include "engine/action/Ease.h"
#include "engine/action/Fade.h"
#include "engine/action/Move.h"
#include "engine/action/Scale.h"

using eng::Vec2;

void IActionNode::onEnter() {
    eng::Node::onEnter();
    runAppeearAction();
}

eng::ActionInterval* IActionNode::getScaleMoveByAction(const Vec2& d) {
    // 0.65 s of growing and moving plus 0.15 s of settling from 1.02 back to 1.0.
    m_duration = 0.8f;
    auto* grow = eng::Spawn::create(eng::MoveBy::create(0.65f, d), eng::ScaleTo::create(0.65f, 1.02f));
    return eng::EaseExponentialOut::create(eng::Sequence::create(grow, eng::ScaleTo::create(0.15f, 1.0f)));
}

eng::ActionInterval* IActionNode::getScaleZeroMoveBackAction(const Vec2& d) {
    m_duration = 0.2f;
    return eng::Spawn::create(eng::MoveBy::create(0.2f, d), eng::ScaleTo::create(0.2f, 0.0f));
}

eng::ActionInterval* IActionNode::getMoveUpToDownAction(float h) {
    // The content falls 20 past its goal in 0.6 s and rises 20 in 0.2 s, a net move of -h. With h
    // 400 that is -420, then +20.
    m_duration = 0.8f;
    return eng::EaseExponentialOut::create(eng::Sequence::create(
        eng::MoveBy::create(0.6f, Vec2(0, -(h + 20))), eng::MoveBy::create(0.2f, Vec2(0, 20))));
}

eng::ActionInterval* IActionNode::getMoveDownToUpAction(float h) {
    m_duration = 0.35f;
    return eng::EaseExponentialIn::create(eng::MoveBy::create(0.35f, Vec2(0, h)));
}

void IActionNode::runAppeearAction() {
    if (m_content && (m_appearStyle == kStylePopOut || m_appearStyle == kStyleDropDown)) {
        // Read before the content is moved below, because the offset d is measured from this
        // position.
        Vec2 p = m_content->getPosition();
        Vec2 d = p - convertToNodeSpace(m_originPoint);
        m_content->setPosition(m_originPoint);
        if (m_appearStyle == kStylePopOut) {
            m_content->setScale(0);
            m_content->runAction(getScaleMoveByAction(d));
        } else {
            // The recipe takes a drop height, so the sign is turned: an origin 400 above the
            // content gives d.y -400 and h 400.
            m_content->runAction(getMoveUpToDownAction(-d.y));
        }
    }
    if (m_mask) m_mask->runAction(eng::EaseExponentialOut::create(eng::FadeIn::create(m_duration)));
}

void IActionNode::runDisAppearAction() {
    if (m_content) {
        Vec2 b = convertToNodeSpace(m_originPoint) - m_content->getPosition();
        if (m_appearStyle == kStylePopOut)
            m_content->runAction(getScaleZeroMoveBackAction(b));
        else if (m_appearStyle == kStyleDropDown)
            m_content->runAction(getMoveDownToUpAction(b.y));
    }
    if (m_mask) m_mask->runAction(eng::EaseExponentialIn::create(eng::FadeOut::create(m_duration)));
}

void IActionNode::onClosed() {
    if (m_closed) return;
    runDisAppearAction();
    // Read after runDisAppearAction(), whose recipe replaces the opening's length: 0.2 s for
    // pop-out or 0.35 s for drop-down, not 0.8 s.
    float wait = m_appearStyle != kStyleNone ? m_duration : 0.0f;
    runAction(eng::Sequence::create(eng::DelayTime::create(wait),
                                    eng::CallFunc::create([this] { onActionEnd(); })));
    m_closed = true;
}

void IActionNode::onActionEnd() {
    // The callback may drop the last outside reference to the panel, which is still needed for the
    // removal below.
    eng::RefPtr<IActionNode> keep(this);
    if (m_closeCallback) {
        // Calling a copy lets the callback replace or clear m_closeCallback without destroying the
        // function that is running.
        auto cb = m_closeCallback;
        cb();
    }
    removeFromParentAndCleanup(true);
}
