/*
 * Adds up frame times and shows 3, 2 and 1 at 0, 1 and 2 seconds, then at 3 seconds runs the
 * callback and leaves the scene. onEnter registers for touches and updates and onExit gives both
 * back. The elapsed time and the flags are never reset, so one layer serves one countdown.
 */
#include "screens/CounterLayer.h"

#include "config/SystemUtil.h"
#include "engine/action/Ease.h"
#include "engine/action/Scale.h"
#include "engine/app/Director.h"
#include "engine/label/LabelTTF.h"
#include "platform/MusicEffectUtil.h"
#include "ui/ShadowLabel.h"

CounterLayer* CounterLayer::create(int touchPriority) {
    return eng::createAutoreleased<CounterLayer>(touchPriority);
}

bool CounterLayer::init(int touchPriority) {
    eng::Size win = eng::Director::getInstance()->getWinSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 120), win.width, win.height)) return false;
    m_priority = touchPriority;
    // Placed as a widget by its centre, unlike a plain layer.
    setIgnoreAnchorPointForPosition(false);
    // A gold digit over a dark shadow, so it reads on any level and looks like the game's.
    m_digit = ui::ShadowLabel::create("3", systemUtil::getFontName().c_str(), 140, kDigitColor, kShadowColor,
                                      8.0f, 255, 1);
    if (!m_digit) return false;
    m_digit->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_digit->setPosition(win.width / 2, win.height / 2);
    addChild(m_digit);
    return true;
}

eng::LabelTTF* CounterLayer::getLabel() const {
    return m_digit ? m_digit->getTextLabel() : nullptr;
}

void CounterLayer::say(const char* digit) {
    m_digit->setString(digit);
    // A pop still running would go on writing the scale, so it is stopped before the new one
    // starts from kPopScale.
    m_digit->stopAllActions();
    m_digit->setScale(kPopScale);
    m_digit->runAction(eng::EaseBounceOut::create(eng::ScaleTo::create(kPopTime, 1.0f)));
}

void CounterLayer::onEnter() {
    eng::LayerColor::onEnter();
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, m_priority, true);
    scheduleUpdate();
}

void CounterLayer::onExit() {
    unscheduleUpdate();
    eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(
        static_cast<eng::TargetedTouchDelegate*>(this));
    eng::LayerColor::onExit();
}

void CounterLayer::update(float dt) {
    if (m_finished) return;
    m_elapsed += dt;
    if (!m_said3) {
        m_said3 = true;
        say("3");
        MusicEffectUtil::playEffect("counter_effect", false);
    }
    // These are separate tests, not an else chain, so a long frame skips nothing: a first dt of
    // 2.5 says 3, 2 and 1 in one call and leaves 1 showing.
    if (m_elapsed >= 1 && !m_said2) {
        m_said2 = true;
        say("2");
        MusicEffectUtil::playEffect("counter_effect", false);
    }
    if (m_elapsed >= 2 && !m_said1) {
        m_said1 = true;
        say("1");
        MusicEffectUtil::playEffect("counter_effect", false);
    }
    if (m_elapsed >= 3) {
        m_finished = true;
        // The callback or the removal may drop the last reference to this layer, so one is held
        // until update has finished.
        eng::RefPtr<eng::Node> keep(this);
        if (m_done) m_done();
        removeFromParent();
    }
}
