// A flash of lightning between two points, drawn additively from one atlas in one batch,
// fading out within about half a second and then removing itself.
#pragma once

#include <memory>

#include "effects/LightningBolt.h"
#include "engine/scene/Node.h"

class LightningNode : public eng::Node {
public:
    static constexpr int kSingleBolt = 1;
    static constexpr int kBranched = 0;
    // Generated, not yet drawn. None for a type other than 0 or 1, or without the atlas.
    static LightningNode* create(eng::Vec2 from, eng::Vec2 to, float thickness, int type);
    bool init(eng::Vec2 from, eng::Vec2 to, float thickness, int type);
    ~LightningNode() override;
    // Draws the flash and starts its fade.
    void startAction();
    void update(float dt) override;
    void onFinished();
    eng::SpriteBatchNode* getBatch() const { return m_batch; }
    LightningBolt* getBolt() const { return m_bolt.get(); }
    BranchLightning* getBranches() const { return m_branches.get(); }

private:
    int m_type = kSingleBolt;
    std::unique_ptr<LightningBolt> m_bolt;
    std::unique_ptr<BranchLightning> m_branches;
    eng::SpriteBatchNode* m_batch = nullptr;  // child
};
