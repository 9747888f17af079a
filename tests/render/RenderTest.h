// A headless host (640 x 1366, software renderer) shared by the drawing tests, with the render
// fixtures and the built assets on the search path, and pixel reads in world points.
#pragma once

#include <string>

#include "engine/base/Types.h"
#include "support/HostSceneTest.h"

class RenderTest : public HostSceneTest {
protected:
    RenderTest() : HostSceneTest(fixture("")) {}
    void TearDown() override;

    static std::string fixture(const std::string& name);
};

// Colour comparisons with a little room for filtering and rounding.
bool near(eng::Color4B a, eng::Color4B b, int tolerance = 8);
::testing::AssertionResult isColour(eng::Color4B actual, eng::Color4B expected, int tolerance = 8);
