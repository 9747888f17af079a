/*
 * Stores animation frames with individual intervals and keeps their total in m_duration. The total
 * is maintained by each operation that changes the list or an interval, not summed on request, so
 * edits have to go through IntervalAnimation to be counted. Frames are reference-counted objects,
 * and index access treats a null entry like an index out of range: getters return null or 0,
 * setters log and change nothing.
 */
#include "action/IntervalAnimation.h"

#include "engine/base/Log.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrame.h"

IntervalAnimationFrame* IntervalAnimationFrame::create(eng::SpriteFrame* frame, float interval) {
    return eng::createAutoreleased<IntervalAnimationFrame>(frame, interval);
}

bool IntervalAnimationFrame::init(eng::SpriteFrame* frame, float interval) {
    m_spriteFrame = frame;
    m_delayUnits = interval;
    return true;
}

IntervalAnimationFrame::~IntervalAnimationFrame() = default;

eng::SpriteFrame* IntervalAnimationFrame::getSpriteFrame() const {
    return m_spriteFrame.get();
}

void IntervalAnimationFrame::setSpriteFrame(eng::SpriteFrame* frame) {
    m_spriteFrame = frame;
}

IntervalAnimation* IntervalAnimation::create() {
    return eng::createAutoreleased<IntervalAnimation>();
}

IntervalAnimation* IntervalAnimation::createAnimation(eng::Animation* animation,
                                                      const ActionIntervalProperty& property) {
    if (!animation) return nullptr;
    IntervalAnimation* result = create();
    const auto& frames = animation->getFrames();
    for (size_t i = 0; i < frames.size(); ++i) {
        // With delays {0.1, 0.2}, three frames and a delay per unit of 0.05, the intervals are
        // 0.1, 0.2 and 0.05, and the duration is 0.35. Delays beyond the last frame are ignored.
        float interval = i < property.delays.size() ? property.delays[i] : animation->getDelayPerUnit();
        result->addSpriteFrame(frames[i].frame.get(), interval);
    }
    return result;
}

bool IntervalAnimation::init() {
    // Clearing both together keeps the total in step with the list when init() is called on an
    // animation already in use.
    m_frames.clear();
    m_duration = 0;
    return true;
}

void IntervalAnimation::setFrames(const Frames& frames) {
    // Copying the list copies references, so the frame objects are shared with the caller's list,
    // and a later setSpriteFrame() or setFrameInterval() here shows there too.
    m_frames = frames;
    // The sum starts over because the old frames no longer count; null entries add nothing.
    m_duration = 0;
    for (auto& f : m_frames)
        if (f) m_duration += f->getDelayUnits();
}

void IntervalAnimation::addSpriteFrame(eng::SpriteFrame* frame, float interval) {
    m_frames.emplace_back(IntervalAnimationFrame::create(frame, interval));
    m_duration += interval;
}

eng::SpriteFrame* IntervalAnimation::getSpriteFrame(unsigned i) const {
    return i < m_frames.size() && m_frames[i] ? m_frames[i]->getSpriteFrame() : nullptr;
}

void IntervalAnimation::setSpriteFrame(unsigned i, eng::SpriteFrame* frame) {
    if (i >= m_frames.size() || !m_frames[i]) {
        eng::logLine("IntervalAnimation: no frame %u to replace", i);
        return;
    }
    m_frames[i]->setSpriteFrame(frame);
}

float IntervalAnimation::getFrameInterval(unsigned i) const {
    return i < m_frames.size() && m_frames[i] ? m_frames[i]->getDelayUnits() : 0.0f;
}

void IntervalAnimation::setFrameInterval(unsigned i, float interval) {
    if (i >= m_frames.size() || !m_frames[i]) {
        eng::logLine("IntervalAnimation: no frame %u to time", i);
        return;
    }
    // The total moves by the difference, so the old interval must be read before it is
    // overwritten: 0.35 in total with a frame going from 0.1 to 0.3 becomes 0.55.
    m_duration += interval - m_frames[i]->getDelayUnits();
    m_frames[i]->setDelayUnits(interval);
}
