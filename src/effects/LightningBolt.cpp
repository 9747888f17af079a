/*
 * Computes the whole shape of a flash in the constructors; afterwards draw and update merely pass
 * through to the lines. A bolt is a chain of lines in which each starts where the one before
 * ended. A branched flash keeps its main bolt first in the list and asks it, through getPoint,
 * where the side bolts start.
 */
#include "effects/LightningBolt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
std::function<float()>& randomSource() {
    static std::function<float()> source;
    return source;
}
}  // namespace

float lightningRandom() {
    if (randomSource()) return randomSource()();
    return static_cast<float>(std::rand() & 0x7fffffff) * (1.0f / 2147483648.0f);
}

void setLightningRandom(std::function<float()> source) {
    randomSource() = std::move(source);
}

LightningBolt::LightningBolt(eng::Vec2 S, eng::Vec2 D, float w) {
    const eng::Vec2 t = D - S;
    const float L = t.length();
    if (L <= 0) {
        // Nothing to jag: one line on the spot keeps the bolt drawable and fading.
        m_lines.push_back(std::make_unique<Line>(S, D, w));
        return;
    }
    // Unit vector at right angles to the path; the sideways offsets are measured along it.
    const eng::Vec2 n(t.y / L, -t.x / L);
    std::vector<float> positions{0};
    // About one random position per four units of length: a path of 100 gets 25, which makes 26
    // lines with the closing one. Sorting them keeps the chain moving forward.
    for (int k = 0; k < L * 0.25f; ++k) positions.push_back(lightningRandom());
    std::sort(positions.begin(), positions.end());
    eng::Vec2 p = S;
    float d = 0;
    for (size_t i = 1; i < positions.size(); ++i) {
        const float s = positions[i];
        const float scale = L * 0.0125f * (s - positions[i - 1]);
        // Full offset up to 0.95 of the way, then down to 0 at the end (0.4 at 0.98), so the last
        // line meets D without a sudden jump.
        const float envelope = s > 0.95f ? 20 * (1 - s) : 1;
        const float r = lightningRandom() * 160 - 80;
        // Moves the old offset towards r by the fraction scale: from d = 0 with r = 80 and scale
        // 0.05 it becomes 4. Close neighbours therefore differ little.
        const float dNew = (r - (r - d) * (1 - scale)) * envelope;
        const eng::Vec2 q = S + t * s + n * dNew;
        m_lines.push_back(std::make_unique<Line>(p, q, w));
        p = q;
        d = dNew;
    }
    m_lines.push_back(std::make_unique<Line>(p, D, w));
}

void LightningBolt::draw(eng::SpriteBatchNode* batch, const eng::Color3B& colour) {
    for (auto& l : m_lines) l->draw(batch, colour);
}

bool LightningBolt::update(float dt) {
    bool visible = false;
    // The last line can answer for all, since every line starts at the same alpha and gets the
    // same steps.
    for (auto& l : m_lines) visible = l->update(dt);
    return visible;
}

eng::Vec2 LightningBolt::getPoint(float position) const {
    const eng::Vec2 S = m_lines.front()->start, E = m_lines.back()->end;
    const eng::Vec2 span = E - S;
    const float len = span.length();
    if (len <= 0) return S;
    const eng::Vec2 dir = span * (1 / len);
    const float target = position * len;
    auto along = [&](eng::Vec2 p) { return (p.x - S.x) * dir.x + (p.y - S.y) * dir.y; };
    // Distances along the axis do not decrease from line to line, so the first line whose end
    // reaches the target holds the point. For a target of 50 on a line from 48 to 53, it lies 0.4
    // of the way along.
    for (auto& l : m_lines) {
        const float b = along(l->end);
        if (b < target) continue;
        const float a = along(l->start);
        // A line standing across the axis has no length along it: its start is the point.
        if (b - a <= 0) return l->start;
        return l->start + (l->end - l->start) * ((target - a) / (b - a));
    }
    return E;
}

BranchLightning::BranchLightning(eng::Vec2 S, eng::Vec2 D, float w) {
    m_bolts.push_back(std::make_unique<LightningBolt>(S, D, w));
    const int m = static_cast<int>(lightningRandom() * 5) + 4;
    std::vector<float> b;
    for (int i = 0; i < m; ++i) b.push_back(lightningRandom());
    // Sorted starts make the alternating sides below alternate along the bolt as well.
    std::sort(b.begin(), b.end());
    for (int i = 0; i < m; ++i) {
        const eng::Vec2 start = m_bolts.front()->getPoint(b[static_cast<size_t>(i)]);
        // A branch gets the length that remains: one starting at 0.25 spans 0.75 of the main path,
        // turned 30 degrees to either side.
        const eng::Vec2 v = (D - S) * (1 - b[static_cast<size_t>(i)]);
        const float a = i % 2 == 0 ? 0.5235988f : -0.5235988f;
        const eng::Vec2 end =
            start + eng::Vec2(v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a));
        m_bolts.push_back(std::make_unique<LightningBolt>(start, end, w));
    }
}

void BranchLightning::draw(eng::SpriteBatchNode* batch, const eng::Color3B& colour) {
    for (auto& b : m_bolts) b->draw(batch, colour);
}

bool BranchLightning::update(float dt) {
    bool visible = false;
    for (auto& b : m_bolts) visible = b->update(dt);
    return visible;
}
