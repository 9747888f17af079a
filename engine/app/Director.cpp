/*
 * Drives the program frame by frame: mainLoop measures the time passed, and step spends it on the
 * scheduler, a pending scene swap, drawing and the autorelease pool, in that order. Once a scene
 * is running, a request for another is just stored in m_next, and swapScenes applies it. A fade
 * passes through there twice, first to bring in the transition and then, after finishTransition,
 * to put its incoming scene in charge.
 */
#include "engine/app/Director.h"

#include <SDL.h>

#include <algorithm>
#include <climits>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "engine/time/Scheduler.h"

namespace eng {
namespace {
constexpr float kMaxDt = 0.05f;
// 640 / 900 in single precision: that screen must get the narrow design.
constexpr float kWideRatio = 0.7111111f;
}  // namespace

Director* Director::getInstance() {
    static Director* instance = new Director();
    return instance;
}

Director::Director() {
    auto* s = new Scheduler();
    m_scheduler = s;
    s->release();
    auto* am = new ActionManager();
    m_actionManager = am;
    am->release();
    m_scheduler->scheduleUpdate(m_actionManager.get(), INT_MIN, false);
}

Size Director::designSizeForFrame(Size frame) {
    // 768 x 1024 gives 0.75 and so the wide design; a frame with no height counts as square and
    // gets it too.
    float ratio = frame.height > 0 ? frame.width / frame.height : 1.0f;
    return ratio > kWideRatio ? Size(768, 1366) : Size(640, 1366);
}

void Director::setFrameSize(Size frame) {
    m_frameSize = frame;
    setDesignResolutionSize(m_designSize.width, m_designSize.height);
}

void Director::setDesignResolutionSize(float width, float height) {
    m_designSize = Size(width, height);
    // A 1536 x 2048 frame with a design 768 wide gives scale 2 and a visible height of 1024. The
    // design height plays no part in either.
    m_scale = m_frameSize.width > 0 ? m_frameSize.width / width : 1.0f;
    m_winSize = Size(width, m_frameSize.height / m_scale);
}

Vec2 Director::convertToGL(Vec2 p) const {
    // With scale 2 and a visible height of 1024, pixel (100, 48) becomes point (50, 1000).
    return {p.x / m_scale, m_winSize.height - p.y / m_scale};
}
Vec2 Director::convertToUI(Vec2 p) const {
    return {p.x * m_scale, (m_winSize.height - p.y) * m_scale};
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (m_running) {
        replaceScene(scene);
        return;
    }
    m_running = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    m_next = scene;
    m_nextFromTransition = false;
}

void Director::replaceSceneWithFade(Scene* scene, float duration) {
    if (!scene) return;
    TransitionFade* t = TransitionFade::create(duration, scene);
    if (!t) return;
    t->setOutgoing(m_running.get());
    m_next = t;
    m_nextFromTransition = false;
}

void Director::finishTransition(TransitionFade* t) {
    m_next = t->getIncoming();
    m_nextFromTransition = true;
}

void Director::swapScenes() {
    // The local references keep both scenes alive through the callbacks below. m_next is emptied
    // first, so a scene requested from one of those callbacks waits for the next frame.
    RefPtr<Scene> next = m_next;
    m_next.reset();
    RefPtr<Scene> old = m_running;
    bool fromTransition = m_nextFromTransition;
    // A scene that gives way to a transition is neither exited nor cleaned up here, because the
    // transition still has it as its outgoing scene.
    bool toTransition = dynamic_cast<TransitionFade*>(next.get()) != nullptr;
    m_running = next;
    if (old) {
        if (fromTransition) {
            // The transition already handed the stage over; only it leaves.
            old->onExit();
            old->cleanup();
        } else if (!toTransition) {
            if (old->isRunning()) old->onExit();
            old->cleanup();
        }
    }
    if (fromTransition) {
        next->onEnterTransitionDidFinish();
    } else {
        next->onEnter();
        if (!toTransition) next->onEnterTransitionDidFinish();
    }
}

void Director::startAnimation() {
    m_animating = true;
    m_resetDt = true;
}

void Director::mainLoop() {
    unsigned long long now = SDL_GetPerformanceCounter();
    float dt = m_interval;
    if (!m_resetDt && m_lastTicks != 0)
        dt = static_cast<float>(static_cast<double>(now - m_lastTicks) / SDL_GetPerformanceFrequency());
    m_lastTicks = now;
    m_resetDt = false;
    step(std::min(dt, kMaxDt));
}

void Director::step(float dt) {
    m_lastDt = dt;
    m_scheduler->update(dt);
    // Swapping after the updates means a scene is not torn down inside its own scheduled update,
    // and the new one is drawn in this same frame.
    if (m_next) swapScenes();
    if (m_renderer && m_drawFrames) {
        m_renderer->setViewHeight(m_winSize.height);
        m_renderer->clear(Color4B(0, 0, 0, 255));
        m_renderer->resetDrawCalls();
        if (m_running) m_running->visit(*m_renderer, Affine::identity());
        if (m_overlay) m_overlay(*m_renderer);
        if (m_present) m_present();
    }
    AutoreleasePool::shared().drain();
    ++m_frames;
}

void Director::reset() {
    if (m_running) {
        m_running->onExit();
        m_running->cleanup();
    }
    m_running.reset();
    m_next.reset();
    m_scheduler->unscheduleAll();
    m_scheduler->setTimeScale(1.0f);
    m_actionManager->removeAllActions();
    // unscheduleAll dropped the action manager's tick as well; without this line no action would
    // advance after a reset.
    m_scheduler->scheduleUpdate(m_actionManager.get(), INT_MIN, false);
    m_touch.removeAllDelegates();
    m_touch.setDispatchEvents(true);
    m_keypad = KeypadDispatcher();
    m_keyboard = KeyboardDispatcher();
    m_ending = false;
    m_animating = true;
    m_resetDt = true;
    AutoreleasePool::shared().drain();
}

}  // namespace eng
