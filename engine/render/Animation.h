// A frame animation: sprite frames, each shown for its delay units times the delay per unit,
// played `loops` times by the animate action.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrame.h"

namespace eng {

struct AnimationFrame {
    RefPtr<SpriteFrame> frame;
    float delayUnits = 1;
};

class Animation : public Ref {
public:
    static Animation* create();
    // One delay unit per frame; null frames are skipped.
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops = 1);
    static Animation* createWithAnimationFrames(const std::vector<AnimationFrame>& frames, float delayPerUnit,
                                                unsigned loops = 1);
    bool init() { return true; }
    bool init(const std::vector<AnimationFrame>& frames, float delayPerUnit, unsigned loops);

    void addSpriteFrame(SpriteFrame* frame, float delayUnits = 1);
    const std::vector<AnimationFrame>& getFrames() const { return m_frames; }
    void setDelayPerUnit(float d) { m_delayPerUnit = d; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    float getTotalDelayUnits() const { return m_totalUnits; }
    // One run through the frames, in seconds.
    float getDuration() const { return m_totalUnits * m_delayPerUnit; }
    void setLoops(unsigned n) { m_loops = n; }
    unsigned getLoops() const { return m_loops; }

private:
    std::vector<AnimationFrame> m_frames;
    float m_delayPerUnit = 0;
    float m_totalUnits = 0;
    unsigned m_loops = 1;
};

}  // namespace eng
