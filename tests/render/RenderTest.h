// A headless host (640 x 1366, software renderer) shared by the drawing tests, with the render
// fixtures and the built assets on the search path, and pixel reads in world points.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "support/EngineFixture.h"

namespace eng {
class Node;
class Scene;
}  // namespace eng

class RenderTest : public EngineTest {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A running scene that the test adds to; drawn by frames(n).
    eng::Scene* scene() const { return m_scene; }
    // The pixel the last frame left at a world point (y up).
    eng::Color4B pixelAt(float x, float y) const;
    static std::string fixture(const std::string& name);
    bool saveScreenshot(const std::string& fileName) const;

private:
    eng::Scene* m_scene = nullptr;
};

// Colour comparisons with a little room for filtering and rounding.
bool near(eng::Color4B a, eng::Color4B b, int tolerance = 8);
::testing::AssertionResult isColour(eng::Color4B actual, eng::Color4B expected, int tolerance = 8);

// Collects engine log lines while alive.
class LogLines {
public:
    LogLines();
    ~LogLines();
    const std::vector<std::string>& lines() const { return m_lines; }
    size_t count(const std::string& piece) const;

private:
    std::vector<std::string> m_lines;
};
