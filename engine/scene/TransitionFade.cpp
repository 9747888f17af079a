/*
 * Plays both scenes itself instead of adding them as children, so it calls their onEnter, onExit,
 * cleanup and visit by hand. Each update advances the clock, swaps the scenes once at the halfway
 * point and hands over to the Director at the end.
 */
#include "engine/scene/TransitionFade.h"

#include <algorithm>

#include "engine/app/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/time/Scheduler.h"

namespace eng {

TransitionFade* TransitionFade::create(float duration, Scene* incoming) {
    auto* t = new TransitionFade();
    if (!t->init(duration, incoming)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

bool TransitionFade::init(float duration, Scene* incoming) {
    if (!incoming || !Scene::init()) return false;
    m_in = incoming;
    m_duration = std::max(0.0f, duration);
    return true;
}

void TransitionFade::onEnter() {
    Scene::onEnter();
    Director::getInstance()->getTouchDispatcher()->setDispatchEvents(false);
    // Scheduled after Scene::onEnter has set m_running, so the update does not start paused.
    scheduleUpdate();
}

void TransitionFade::onExit() {
    Scene::onExit();
    Director::getInstance()->getTouchDispatcher()->setDispatchEvents(true);
}

void TransitionFade::update(float dt) {
    m_elapsed += dt;
    // One long frame can pass both tests in a single call; a duration of 0 does so on the first
    // update.
    if (!m_swapped && m_elapsed >= m_duration * 0.5f) {
        m_swapped = true;
        if (m_out && m_out->isRunning()) m_out->onExit();
        if (m_out) m_out->cleanup();
        m_in->onEnter();
    }
    if (m_swapped && !m_finished && m_elapsed >= m_duration) {
        m_finished = true;
        unscheduleUpdate();
        Director::getInstance()->finishTransition(this);
    }
}

void TransitionFade::visit(Renderer& r, const Affine& parentToWorld) {
    // The floor avoids dividing by zero. With a duration of 1, the black is half opaque at 0.25
    // and again at 0.75 seconds.
    float half = std::max(1e-6f, m_duration * 0.5f);
    float alpha;
    if (!m_swapped) {
        if (m_out) m_out->visit(r, parentToWorld);
        alpha = std::min(1.0f, m_elapsed / half);
    } else {
        m_in->visit(r, parentToWorld);
        alpha = std::max(0.0f, 1.0f - (m_elapsed - half) / half);
    }
    Size s = getContentSize();
    r.drawSolidRect(parentToWorld, Rect(0, 0, s.width, s.height),
                    Color4B(0, 0, 0, static_cast<uint8_t>(alpha * 255.0f)));
}

}  // namespace eng
