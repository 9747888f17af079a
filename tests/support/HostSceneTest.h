// A headless host for each test suite and a running scene per test that frames(n) draws, with a
// fixture folder and the built assets on the search path, and pixel reads in world points.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "support/EngineFixture.h"

namespace eng {
class Scene;
}  // namespace eng

class HostSceneTest : public EngineTest {
protected:
    // fixtures: the folder searched before the built assets.
    explicit HostSceneTest(std::string fixtures) : m_fixtures(std::move(fixtures)) {}

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A running scene that the test adds to.
    eng::Scene* scene() const { return m_scene; }
    // The pixel the last frame left at a world point (y up).
    eng::Color4B pixelAt(float x, float y) const;
    // Writes the last frame to GD_BINARY_DIR/fileName.
    bool saveScreenshot(const std::string& fileName) const;

private:
    std::string m_fixtures;
    eng::Scene* m_scene = nullptr;
};

// Collects engine log lines while alive.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();
    const std::vector<std::string>& lines() const { return m_lines; }
    // Lines that contain the piece.
    size_t count(const std::string& piece) const;

private:
    std::vector<std::string> m_lines;
};
