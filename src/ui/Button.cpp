/*
 * Turns touches into clicks and long-press reports, and shows the state image that matches. An
 * accepted press starts two clocks, one for the hold and one for the re-press guard, and closes
 * the button to a second finger until the touch ends or is cancelled. A release still on the
 * button calls the click handler at once, or first runs the clicked action and calls it from the
 * last step of that sequence. Touches arrive only between onEnter and onExit, and onExit also
 * drops the timers, the actions and any half-finished touch.
 */
#include "ui/Button.h"

#include "engine/app/Director.h"
#include "engine/base/Ref.h"
#include "engine/label/LabelTTF.h"
#include "platform/MusicEffectUtil.h"
#include "ui/ButtonManager.h"
#include "ui/Shown.h"

namespace ui {

namespace {
constexpr float kRePressTick = 1.0f / 60.0f;
const char* const kRePressKey = "ui.Button.rePress";
}  // namespace

Button* Button::create(eng::Node* normal, eng::Node* selected, eng::Node* disabled) {
    auto* b = new Button();
    if (!b->initWithSprites(normal, selected, disabled)) {
        delete b;
        return nullptr;
    }
    b->autorelease();
    return b;
}

Button::~Button() {
    // Covers a button destroyed without passing through onExit; after onExit the flag is false and
    // nothing is removed twice.
    if (m_registered)
        eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(
            static_cast<eng::TargetedTouchDelegate*>(this));
}

bool Button::initWithSprites(eng::Node* normal, eng::Node* selected, eng::Node* disabled) {
    removeAllChildrenWithCleanup(true);
    m_textLabel = nullptr;
    m_labelNode = nullptr;
    m_normal = normal;
    m_selected = selected;
    m_disabled = disabled;
    initButtonSprite();
    const eng::Size size = getContentSize();
    // The text is sized from the button's height: 100 high gives a font size of 40. It sits at z
    // 1, above the state images.
    eng::LabelTTF* label = eng::LabelTTF::create("", "", 0.4f * size.height);
    if (label) {
        label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        label->setPosition(size.width / 2, size.height / 2);
        label->setColor(eng::Color3B::white());
        addChild(label, 1);
    }
    m_textLabel = label;
    return true;
}

void Button::initButtonSprite() {
    if (m_normal) setContentSize(m_normal->getContentSize());
    for (eng::Node* n : {m_normal, m_selected, m_disabled}) {
        if (!n) continue;
        n->setAnchorPoint(eng::Vec2(0, 0));
        addChild(n);
    }
    if (m_selected) m_selected->setVisible(false);
    if (m_disabled) m_disabled->setVisible(false);
}

void Button::updateWithNewSprite(eng::Node* normal, eng::Node* selected, eng::Node* disabled) {
    // The new nodes may be the old ones: keep them alive across the removal.
    eng::RefPtr<eng::Node> keep[] = {normal, selected, disabled};
    for (eng::Node* n : {m_normal, m_selected, m_disabled})
        if (n) removeChild(n, true);
    m_normal = normal;
    m_selected = selected;
    m_disabled = disabled;
    initButtonSprite();
}

void Button::setLabel(const char* text) {
    if (m_textLabel) m_textLabel->setString(text ? text : "");
}

void Button::setLabel(eng::Node* label) {
    // The button holds the label only as its child, so removing and re-adding the same node could
    // free it in between. A null label just removes the current one.
    if (label == m_labelNode) return;
    if (m_labelNode) m_labelNode->removeFromParentAndCleanup(true);
    m_labelNode = label;
    if (!label) return;
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(label, 1);
}

void Button::setLabelColor(const eng::Color3B& color) {
    if (m_textLabel) m_textLabel->setColor(color);
}

void Button::setCommonAction(eng::Action* action) {
    m_commonAction = action;
}

void Button::setOnClickedAction(eng::Sequence* action) {
    m_clickedAction = action;
}

void Button::startCommonAction() {
    // Restarts the action instead of stacking a second run on the first; the fixed tag is how the
    // running one is found.
    stopActionByTag(kCommonActionTag);
    if (!m_commonAction) return;
    m_commonAction->setTag(kCommonActionTag);
    runAction(m_commonAction.get());
}

void Button::setEnable(bool enable) {
    m_enabled = enable;
    // Without a disabled image only the flag changes: the look stays, but touches are refused.
    if (!m_disabled) return;
    if (m_normal) m_normal->setVisible(enable);
    if (m_selected) m_selected->setVisible(enable && m_pressed);
    m_disabled->setVisible(!enable);
}

void Button::setSelect() {
    m_pressed = true;
    updateSprites();
}

void Button::unSelect() {
    m_pressed = false;
    updateSprites();
}

void Button::updateSprites() {
    if (!m_selected && !m_disabled) {
        if (m_normal) m_normal->setVisible(true);
        return;
    }
    if (m_normal) m_normal->setVisible(m_enabled && !m_pressed);
    if (m_selected) m_selected->setVisible(m_enabled && m_pressed);
    if (m_disabled) m_disabled->setVisible(!m_enabled);
}

void Button::onEnter() {
    eng::Node::onEnter();
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, m_touchPriority, true);
    m_registered = true;
}

void Button::onExit() {
    unscheduleAllSelectors();
    eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(
        static_cast<eng::TargetedTouchDelegate*>(this));
    m_registered = false;
    // A clicked animation cut short never runs its handler later.
    if (m_clickedRun) stopAction(m_clickedRun.get());
    m_clickedRun.reset();
    // Both actions are released here, so an owner who takes the button off the stage and puts it
    // back must set them again. The click handler stays.
    m_commonAction.reset();
    m_clickedAction.reset();
    resetTouchState();
    eng::Node::onExit();
}

// onExit has already stopped the timer that would set m_ready, and the touch end that would set
// m_idle may not arrive. Left false, either flag would make the button refuse later presses.
void Button::resetTouchState() {
    m_idle = true;
    m_ready = true;
    m_clickedActionRunning = false;
    m_holdTime = 0;
    if (m_pressed) {
        m_pressed = false;
        updateSprites();
    }
}

bool Button::hits(eng::Touch* touch) const {
    if (!m_normal) return false;
    // The test runs in the button's own space, where its children's boxes lie. The normal image is
    // the touch area even while it is hidden; without one the button takes no touch.
    return m_normal->boundingBox().containsPoint(convertTouchToNodeSpace(touch));
}

bool Button::onTouchBegan(eng::Touch* touch) {
    // Every refusal comes before the first state change, so a refused touch starts no clock and
    // leaves the shared gate as it was.
    if (!isShown(this) || !m_enabled || !m_idle) return false;
    ButtonManager* gate = ButtonManager::getInstance();
    if (!gate->isBtnEnabled()) return false;
    if (!hits(touch)) return false;
    if (m_clickedActionRunning || !m_ready) return false;

    m_pressed = true;
    m_holdTime = 0;
    scheduleUpdate();
    updateSprites();
    m_rePressTime = 0;
    // Ready again once the ticks add up to m_rePressInterval: 0.5 takes about 30 ticks of 1/60 s,
    // and the default 0 is over at the first tick.
    m_ready = false;
    schedule([this](float dt) { onRePressTick(dt); }, kRePressKey, kRePressTick);
    m_idle = false;
    gate->onEnableBtnClicked();
    return true;
}

void Button::onTouchMoved(eng::Touch* touch) {
    if (!isShown(this) || !m_enabled || !m_pressed) return;
    if (!hits(touch)) {
        // Sliding off is final for this touch: nothing sets m_pressed again when the finger comes
        // back, so the release does not click. The hold clock keeps running.
        m_pressed = false;
        updateSprites();
    }
}

void Button::update(float dt) {
    m_holdTime += dt;
    if (m_holdTime < m_longPressThreshold) return;
    // -1 marks a hold that reached the threshold. The clock stops with it, so nothing is added to
    // the mark and the exact comparison at release works.
    m_holdTime = -1;
    unscheduleUpdate();
    if (m_longPressHandler) m_longPressHandler(true);
}

void Button::onRePressTick(float dt) {
    m_rePressTime += dt;
    if (m_rePressTime >= m_rePressInterval) {
        m_ready = true;
        unschedule(kRePressKey);
    }
}

bool Button::endLongPress() {
    if (m_holdTime != -1) return false;
    // Cleared before the handler runs, so the end of a hold is reported once.
    m_holdTime = 0;
    if (!m_longPressHandler) return false;
    auto handler = m_longPressHandler;  // it may replace itself
    handler(false);
    return true;
}

void Button::onTouchEnded(eng::Touch* touch) {
    m_idle = true;
    unscheduleUpdate();
    // The handlers may remove the button's panel; keep the button until this returns.
    eng::RefPtr<Button> keep(this);
    if (!isShown(this) || !m_enabled || !m_pressed) {
        // A hold that was reported hears its end however the finger left.
        endLongPress();
        return;
    }
    if (hits(touch) && !m_clickedActionRunning) {
        // A reported long press replaces the click. With no long-press handler, a long hold still
        // counts as an ordinary click.
        if (m_holdTime == -1 && m_longPressHandler) {
            endLongPress();
        } else if (m_handler) {
            if (!m_clickedAction) {
                auto handler = m_handler;  // it may replace itself
                handler(this);
            } else {
                stopActionByTag(kCommonActionTag);
                // Kept in a member so that onExit can stop it before its last step calls back into
                // the button.
                m_clickedRun = eng::Sequence::create(m_clickedAction.get(),
                                                     eng::CallFunc::create([this] { onClickedActionEnd(); }));
                runAction(m_clickedRun.get());
                m_clickedActionRunning = true;
            }
        }
        playClickSound();
    } else {
        endLongPress();
    }
    m_pressed = false;
    updateSprites();
}

void Button::onTouchCancelled(eng::Touch* touch) {
    // An interrupted touch (the app went to the background) never clicks, but must not leave
    // the button pressed or busy.
    m_idle = true;
    unscheduleUpdate();
    eng::RefPtr<Button> keep(this);
    // Must come before m_holdTime is cleared, because the -1 in it is what tells that a hold was
    // reported.
    endLongPress();
    m_holdTime = 0;
    if (m_pressed) {
        m_pressed = false;
        updateSprites();
    }
}

void Button::onClickedActionEnd() {
    eng::RefPtr<Button> keep(this);
    m_clickedRun.reset();
    if (m_handler) {
        auto handler = m_handler;
        handler(this);
    }
    // If the handler took the button off the stage, onExit has emptied m_commonAction and nothing
    // is started here.
    if (m_commonAction) {
        stopActionByTag(kCommonActionTag);
        m_commonAction->setTag(kCommonActionTag);
        runAction(m_commonAction.get());
    }
    // Cleared last, so new presses are refused while the handler runs as well.
    m_clickedActionRunning = false;
}

void Button::playClickSound() const {
    if (m_clickSound == 1)
        MusicEffectUtil::playEffect("click_effect1", false);
    else if (m_clickSound == 2)
        MusicEffectUtil::playEffect("click_effect2", false);
}

}  // namespace ui
