// Every level at every phone shape: each cell the hero can reach from the start lies on the
// screen, above the controls and below the pause button.
#include <gtest/gtest.h>

#include "LayoutCheck.h"
#include "LayoutTestSupport.h"
#include "app/MainScene.h"
#include "config/ConfigRows.h"
#include "model/GamePassManager.h"
#include "model/Singleton.h"
#include "play/PassView.h"

using layouttest::LayoutTest;
using layouttest::Shape;

class LevelFitTest : public LayoutTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(LevelFitTest, EveryReachableCellIsBetweenTheTopBarAndTheControls) {
    // This first start only serves to read the number of levels; each level then gets a start and
    // finish of its own, so nothing carries over from the one before.
    start(GetParam(), "en");
    const int levels = Singleton<GamePassManager>::getInstance()->getPassCount();
    finish();
    // Without this, a configuration that loaded no levels would pass with the loop never entered.
    EXPECT_EQ(levels, 60);
    for (int id = 1; id <= levels; ++id) {
        start(GetParam(), "en");
        Singleton<GamePassManager>::getInstance()->challengePass(id);
        quietFrames(1);
        auto* view = dynamic_cast<PassView*>(scene->m_currentView);
        ASSERT_NE(view, nullptr) << "level " << id;
        cfg::PassContent content = cfg::passContent(cfg::passRow(id).monsterConfigId);
        ASSERT_GE(content.startPosition.size(), 2u) << "level " << id;
        // A search that reached next to nothing would leave checkLevel() with nothing to report,
        // so more than 10 cells are required first.
        EXPECT_GT(
            layout::reachableCellBoxes(*view, content.startPosition[0], content.startPosition[1]).size(), 10u)
            << "level " << id;
        for (const std::string& p :
             layout::checkLevel(*view, content.startPosition[0], content.startPosition[1]))
            ADD_FAILURE() << "level " << id << " at " << GetParam().name() << ": " << p;
        finish();
    }
}

// Shape::name() gives only letters and digits, such as 640x1136, which googletest accepts in a
// test name.
INSTANTIATE_TEST_SUITE_P(Shapes, LevelFitTest, ::testing::ValuesIn(layouttest::shapes()),
                         [](const testing::TestParamInfo<Shape>& info) { return info.param.name(); });
