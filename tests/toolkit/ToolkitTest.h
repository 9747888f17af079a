// A headless host with the built assets on the search path and a running scene for the toolkit's
// widgets, with touches sent through the director's dispatcher and pixels read back.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "support/HostSceneTest.h"

namespace eng {
struct Touch;
}  // namespace eng

class ToolkitTest : public HostSceneTest {
protected:
    ToolkitTest() : HostSceneTest(fixture("")) {}
    void SetUp() override;
    void TearDown() override;

    // One finger: down, moves, up, each a dispatch of its own.
    void touchDown(eng::Vec2 p, int id = 0);
    void touchMove(eng::Vec2 p, int id = 0);
    void touchUp(eng::Vec2 p, int id = 0);
    // The host takes the touch away (window minimised, app sent to the background).
    void touchCancel(int id = 0);
    void drag(eng::Vec2 from, eng::Vec2 to, int steps = 4);
    static std::string fixture(const std::string& name);

private:
    eng::Touch* finger(int id);
    std::vector<eng::Touch*> m_touches;
};
