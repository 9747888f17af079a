/*
 * A press starts a per-frame clock on the director's scheduler, and the tick that reaches the gate
 * time takes the clock off again, so nothing is scheduled while the gate is open.
 */
#include "ui/ButtonManager.h"

#include "engine/app/Director.h"
#include "engine/time/Scheduler.h"

ButtonManager* ButtonManager::getInstance() {
    // Never destroyed: the director's scheduler may still hold it while statics go away.
    static ButtonManager* s_instance = new ButtonManager();
    return s_instance;
}

void ButtonManager::onEnableBtnClicked() {
    m_enabled = false;
    // A call during a running wait starts the full 0.2 s again.
    m_elapsed = 0;
    eng::Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false);
}

void ButtonManager::update(float dt) {
    m_elapsed += dt;
    if (m_elapsed >= kGateTime) {
        m_enabled = true;
        eng::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    }
}

void ButtonManager::reset() {
    m_enabled = true;
    m_elapsed = 0;
    eng::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}
