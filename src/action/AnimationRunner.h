// Loops several frame animations at once, each under a tag, on the engine's per-frame update.
// Registered for updates exactly while it holds an animation.
#pragma once

#include <map>

#include "action/PlayAnimationAction.h"
#include "engine/base/RefPtr.h"

class AnimationRunner : public eng::Ref {
public:
    static AnimationRunner* create();
    bool init() { return true; }
    ~AnimationRunner() override;
    // A tag already in use keeps its animation; the new one is dropped.
    void addAnimation(eng::Sprite* sprite, eng::Animation* animation, const char* offsetsFile, int tag,
                      bool flipped);
    void removeAnimationByTag(int tag);
    void clear();
    void update(float dt) override;
    size_t getAnimationCount() const { return m_actions.size(); }
    PlayAnimationForever* getAnimationByTag(int tag) const;

private:
    void unregister();
    std::map<int, eng::RefPtr<PlayAnimationForever>> m_actions;
    bool m_registered = false;
};
