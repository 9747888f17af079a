/*
 * Implements the shared fixture's clean-up and fixture paths, and the tolerant colour comparison
 * on which isColour() builds its failure message.
 */
#include "render/RenderTest.h"

#include <cstdlib>

#include "engine/render/AnimationCache.h"

using namespace eng;

void RenderTest::TearDown() {
    // Unlike the toolkit's, every render test also starts without animations.
    AnimationCache::getInstance().removeAllAnimations();
    // The base tear-down comes last, after the derived clean-up.
    HostSceneTest::TearDown();
}

// An empty name gives the fixture folder itself with a trailing slash, which the constructor hands
// to the base class.
std::string RenderTest::fixture(const std::string& name) {
    return std::string(GD_TEST_FIXTURES) + "/render/" + name;
}

bool near(Color4B a, Color4B b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

::testing::AssertionResult isColour(Color4B actual, Color4B expected, int tolerance) {
    if (near(actual, expected, tolerance)) return ::testing::AssertionSuccess();
    // The int casts print channels as numbers; streamed as bytes they would appear as characters.
    return ::testing::AssertionFailure()
           << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
           << int(actual.a) << ") is not (" << int(expected.r) << ", " << int(expected.g) << ", "
           << int(expected.b) << ", " << int(expected.a) << ")";
}
