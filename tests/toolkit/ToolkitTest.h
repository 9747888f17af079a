// A headless host with the built assets on the search path and a running scene for the toolkit's
// widgets, with touches sent through the director's dispatcher and pixels read back.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "support/EngineFixture.h"

namespace eng {
class Scene;
struct Touch;
}  // namespace eng

class ToolkitTest : public EngineTest {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    eng::Scene* scene() const { return m_scene; }
    // One finger: down, moves, up, each a dispatch of its own.
    void touchDown(eng::Vec2 p, int id = 0);
    void touchMove(eng::Vec2 p, int id = 0);
    void touchUp(eng::Vec2 p, int id = 0);
    void drag(eng::Vec2 from, eng::Vec2 to, int steps = 4);
    eng::Color4B pixelAt(float x, float y) const;
    bool saveScreenshot(const std::string& fileName) const;
    static std::string fixture(const std::string& name);

private:
    eng::Touch* finger(int id);
    eng::Scene* m_scene = nullptr;
    std::vector<eng::Touch*> m_touches;
};

// Collects engine log lines while alive.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();
    size_t count(const std::string& piece) const;
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};
