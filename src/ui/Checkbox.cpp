/*
 * Builds a tick box with a label and flips its value when a touch begins and ends on the box. Both
 * ways of changing the value, a touch and setSelected, store it first, then tell the listener,
 * then show or hide the tick.
 */
#include "ui/Checkbox.h"

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/label/LabelTTF.h"
#include "engine/render/Sprite.h"
#include "ui/Shown.h"

namespace ui {

Checkbox* Checkbox::create(const char* text, eng::Node* box, eng::Node* tick) {
    auto* c = new Checkbox();
    if (!c->initWithLabel(text, box, tick)) {
        delete c;
        return nullptr;
    }
    c->autorelease();
    return c;
}

bool Checkbox::initWithLabel(const char* text, eng::Node* box, eng::Node* tick) {
    removeAllChildrenWithCleanup(true);
    if (!box) box = eng::Sprite::create("res/ui/strengthen_5.png");
    if (!tick) tick = eng::Sprite::create("res/ui/strengthen_6.png");
    if (!box || !tick) {
        eng::logLine("Checkbox: cannot make its box or tick picture");
        return false;
    }
    const eng::Size bs = box->getContentSize();
    m_box = box;
    m_box->setAnchorPoint(eng::Vec2(0, 0));
    m_box->setPosition(0, 0);
    addChild(m_box);
    m_tick = tick;
    // The tick is a child of the box, so its position is in the box's space. For a 40 by 40 box it
    // sits at (20, 20), and the label starts at x 48 with a font size of 28.
    m_tick->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_tick->setPosition(bs.width / 2, bs.height / 2);
    m_tick->setVisible(m_checked);
    m_box->addChild(m_tick);
    m_label =
        eng::LabelTTF::create(text ? text : "", "", 0.7f * bs.height, eng::Size(), eng::TextAlign::Left);
    if (m_label) {
        m_label->setAnchorPoint(eng::Vec2(0, 0.5f));
        m_label->setPosition(1.2f * bs.width, m_box->getPositionY() + bs.height / 2);
        addChild(m_label);
    }
    setContentSize(bs);
    return true;
}

void Checkbox::setSelected(bool checked) {
    if (checked == m_checked) return;
    m_checked = checked;
    if (m_listener) {
        // A copy is called, so the listener may replace itself while running.
        auto listener = m_listener;
        listener(checked);
    }
    // Reads the member, not the argument: if the listener set another value, the tick shows that
    // one.
    if (m_tick) m_tick->setVisible(m_checked);
}

void Checkbox::onEnter() {
    eng::Node::onEnter();
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, m_touchPriority, true);
}

void Checkbox::onExit() {
    eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(
        static_cast<eng::TargetedTouchDelegate*>(this));
    eng::Node::onExit();
}

bool Checkbox::hits(eng::Touch* touch) const {
    return m_box && m_box->boundingBox().containsPoint(convertTouchToNodeSpace(touch));
}

bool Checkbox::onTouchBegan(eng::Touch* touch) {
    if (!isShown(this) || !hits(touch)) return false;
    m_tracking = true;
    return true;
}

void Checkbox::onTouchEnded(eng::Touch* touch) {
    // The listener may remove the checkbox from its parent; this keeps it alive for the lines
    // after the call.
    eng::RefPtr<Checkbox> keep(this);
    // Only the start and the end of the touch matter, so a finger that slides off and returns
    // before lifting still toggles.
    if (isShown(this) && m_tracking && hits(touch)) {
        m_checked = !m_checked;
        if (m_listener) {
            auto listener = m_listener;
            listener(m_checked);
        }
        if (m_tick) m_tick->setVisible(m_checked);
    }
    m_tracking = false;
}

}  // namespace ui
