// The shared animation cache: animations by name; adding under a taken name replaces the old one.
#pragma once

#include <map>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Animation.h"

namespace eng {

class AnimationCache {
public:
    static AnimationCache& getInstance();

    void addAnimation(Animation* animation, const std::string& name);
    // Null when no animation has the name (callers then run nothing).
    Animation* animationByName(const std::string& name) const;
    Animation* getAnimation(const std::string& name) const { return animationByName(name); }
    void removeAnimationByName(const std::string& name);
    void removeAllAnimations() { m_animations.clear(); }
    size_t getAnimationCount() const { return m_animations.size(); }

private:
    std::map<std::string, RefPtr<Animation>> m_animations;
};

}  // namespace eng
