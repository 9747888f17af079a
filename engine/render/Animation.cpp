/*
 * Builds the frame list of an animation, in which each frame lasts a number of delay units.
 * Creation from frames ends in init(), which adds them one by one through addSpriteFrame, so the
 * list and the running total of units stay in step.
 */
#include "engine/render/Animation.h"

namespace eng {

Animation* Animation::create() {
    return createAutoreleased<Animation>();
}

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    std::vector<AnimationFrame> list;
    // Null pointers are skipped and each kept frame lasts one unit, so three frames total 3.
    for (SpriteFrame* f : frames)
        if (f) list.push_back({f, 1});
    return createWithAnimationFrames(list, delayPerUnit, loops);
}

Animation* Animation::createWithAnimationFrames(const std::vector<AnimationFrame>& frames, float delayPerUnit,
                                                unsigned loops) {
    return createAutoreleased<Animation>(frames, delayPerUnit, loops);
}

bool Animation::init(const std::vector<AnimationFrame>& frames, float delayPerUnit, unsigned loops) {
    m_delayPerUnit = delayPerUnit;
    m_loops = loops;
    for (const AnimationFrame& f : frames) addSpriteFrame(f.frame.get(), f.delayUnits);
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame, float delayUnits) {
    if (!frame) return;
    m_frames.push_back({frame, delayUnits});
    m_totalUnits += delayUnits;
}

}  // namespace eng
