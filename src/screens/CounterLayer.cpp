/*
 * Runs a three-second countdown driven by update(), using elapsed time and one flag per number.
 * Touch handling and updates are switched on in onEnter() and off again in onExit(), so both
 * follow the layer's time on stage.
 */
#include "screens/CounterLayer.h"

#include "config/SystemUtil.h"
#include "engine/app/Director.h"
#include "engine/label/LabelTTF.h"
#include "platform/MusicEffectUtil.h"

CounterLayer* CounterLayer::create(int touchPriority) {
    return eng::createAutoreleased<CounterLayer>(touchPriority);
}

bool CounterLayer::init(int touchPriority) {
    eng::Size win = eng::Director::getInstance()->getWinSize();
    if (!initWithColor(eng::Color4B(0, 0, 0, 120), win.width, win.height)) return false;
    m_priority = touchPriority;
    // Placed as a widget by its centre, unlike a plain layer.
    setIgnoreAnchorPointForPosition(false);
    m_label = eng::LabelTTF::create("3", systemUtil::getFontName(), 100);
    if (!m_label) return false;
    m_label->setPosition(win.width / 2, win.height / 2);
    addChild(m_label);
    return true;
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
        MusicEffectUtil::playEffect("counter_effect", false);
    }
    // These are separate checks, not a chain: a first step of 2.5 seconds plays the sound three
    // times and leaves the label at "1".
    if (m_elapsed >= 1 && !m_said2) {
        m_said2 = true;
        m_label->setString("2");
        MusicEffectUtil::playEffect("counter_effect", false);
    }
    if (m_elapsed >= 2 && !m_said1) {
        m_said1 = true;
        m_label->setString("1");
        MusicEffectUtil::playEffect("counter_effect", false);
    }
    if (m_elapsed >= 3) {
        // Set before the callback, so a further update() cannot run the completion twice.
        m_finished = true;
        // Holds the layer until this block ends, since the callback or removeFromParent() may drop
        // the last other reference.
        eng::RefPtr<eng::Node> keep(this);
        if (m_done) m_done();
        removeFromParent();
    }
}
