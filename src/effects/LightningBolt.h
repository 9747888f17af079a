// Procedural lightning: a jagged bolt of lines from a source to a destination, and a main bolt
// with four to eight side branches. Random values come from lightningRandom().
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "effects/Line.h"

// Uniform in [0, 1); tests may install their own source (an empty function restores rand()).
float lightningRandom();
void setLightningRandom(std::function<float()> source);

class LightningBolt {
public:
    LightningBolt(eng::Vec2 source, eng::Vec2 destination, float thickness);
    void draw(eng::SpriteBatchNode* batch, const eng::Color3B& colour);
    // Fades every line; false once they have faded out.
    bool update(float dt);
    // The point of the bolt at `position` (0..1) of the way along the straight source-destination line.
    eng::Vec2 getPoint(float position) const;
    const std::vector<std::unique_ptr<Line>>& lines() const { return m_lines; }

private:
    std::vector<std::unique_ptr<Line>> m_lines;
};

class BranchLightning {
public:
    // The end points must differ.
    BranchLightning(eng::Vec2 source, eng::Vec2 destination, float thickness);
    void draw(eng::SpriteBatchNode* batch, const eng::Color3B& colour);
    bool update(float dt);
    const std::vector<std::unique_ptr<LightningBolt>>& bolts() const { return m_bolts; }

private:
    std::vector<std::unique_ptr<LightningBolt>> m_bolts;
};
