/*
 * Keeps looping animations in a map by tag and steps them from the scheduler's per-frame call.
 * Adding one registers the runner when needed, and removing the last one or clearing unregisters
 * it. The m_registered flag records the runner's own view, which adding checks against the
 * scheduler.
 */
#include "action/AnimationRunner.h"

#include <vector>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/time/Scheduler.h"

AnimationRunner* AnimationRunner::create() {
    return eng::createAutoreleased<AnimationRunner>();
}

AnimationRunner::~AnimationRunner() {
    if (m_registered) unregister();
}

void AnimationRunner::addAnimation(eng::Sprite* sprite, eng::Animation* animation, const char* offsetsFile,
                                   int tag, bool flipped) {
    if (m_actions.count(tag)) return;
    PlayAnimationForever* action =
        PlayAnimationForever::withAnimation(sprite, animation, offsetsFile, flipped);
    if (!action) {
        eng::logLine("AnimationRunner: nothing to play under tag %d", tag);
        return;
    }
    m_actions.emplace(tag, action);
    eng::Scheduler* s = eng::Director::getInstance()->getScheduler();
    // The scheduler is asked as well because a director reset can drop registrations while the
    // flag still says true.
    if (!m_registered || !s->isUpdateScheduled(this)) {
        s->scheduleUpdate(this, 0, false);
        m_registered = true;
    }
}

PlayAnimationForever* AnimationRunner::getAnimationByTag(int tag) const {
    auto it = m_actions.find(tag);
    return it == m_actions.end() ? nullptr : it->second.get();
}

void AnimationRunner::removeAnimationByTag(int tag) {
    // An unknown tag changes nothing, not even the registration.
    if (!m_actions.erase(tag)) return;
    if (m_actions.empty()) unregister();
}

void AnimationRunner::clear() {
    if (m_actions.empty()) return;
    unregister();
    m_actions.clear();
}

void AnimationRunner::update(float dt) {
    // Holds the runner until the update ends, in case a step releases the last other reference to
    // it.
    eng::RefPtr<AnimationRunner> keep(this);
    // A step may not change the map under us, but a copy keeps removal during it safe.
    std::vector<eng::RefPtr<PlayAnimationForever>> actions;
    actions.reserve(m_actions.size());
    for (auto& [tag, a] : m_actions) actions.push_back(a);
    // An animation removed by an earlier step of this frame is still stepped once more from the
    // copy.
    for (auto& a : actions) a->step(dt);
}

void AnimationRunner::unregister() {
    if (m_registered) eng::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    m_registered = false;
}
