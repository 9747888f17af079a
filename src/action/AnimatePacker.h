// Animation packs: small XML files naming sprite sheets and, per animation, its frame delay,
// flips and frame names. The packer loads them into the engine's sprite-frame and animation
// caches and hands out ready animate actions by animation name.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/Singleton.h"

namespace eng {
class Animate;
class FiniteTimeAction;
class Sequence;
}  // namespace eng

// One animation of a pack.
struct Animate {
    std::string name;
    float delay = 0;  // seconds per frame
    bool flipX = false;
    bool flipY = false;
    std::vector<std::string> spriteFrames;
};

class AnimatePacker {
public:
    static AnimatePacker* getInstance() { return Singleton<AnimatePacker>::getInstance(); }

    // Loads one pack (an asset name); a missing or broken pack leaves the caches as they were.
    AnimatePacker* loadAnimations(const char* file);
    // Unloads a pack: its sheets' frames and its animations.
    void freeAnimations(const char* file);

    // An animate action of the cached animation, or null for an unknown name. Flips are not applied.
    eng::Animate* getAnimate(const char* name) const;
    // Set the flips of the animation's record, then animate; null for an unknown name.
    eng::Sequence* getSequence(const char* name) const;
    // The actions in order; at least two (an assertion line is logged otherwise).
    static eng::Sequence* createSequence(const std::vector<eng::FiniteTimeAction*>& actions);
    // The same over a list of actions; a null entry ends the list.
    template <class... A>
    static eng::Sequence* createSequence(eng::FiniteTimeAction* first, A*... rest) {
        std::vector<eng::FiniteTimeAction*> all{first, rest...}, actions;
        for (eng::FiniteTimeAction* a : all) {
            if (!a) break;
            actions.push_back(a);
        }
        return createSequence(actions);
    }

    // The record of an animation, or null.
    const Animate* getRecord(const std::string& name) const;

private:
    std::map<std::string, Animate> m_animations;
    std::map<std::string, std::vector<std::string>> m_plists;  // by full pack path
    std::map<std::string, std::set<std::string>> m_names;      // by full pack path
};
