/*
 * Keeps named animations in one map, built on the first getInstance call and shared by all
 * callers.
 */
#include "engine/render/AnimationCache.h"

namespace eng {

AnimationCache& AnimationCache::getInstance() {
    static AnimationCache instance;
    return instance;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    // A null animation is ignored, so an entry already under the name stays.
    if (animation) m_animations[name] = animation;
}

Animation* AnimationCache::animationByName(const std::string& name) const {
    auto it = m_animations.find(name);
    return it == m_animations.end() ? nullptr : it->second.get();
}

void AnimationCache::removeAnimationByName(const std::string& name) {
    m_animations.erase(name);
}

}  // namespace eng
