// The shake grows with its progress, stays within its strength and ends where it began.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Scene.h"
#include "play/GameRandom.h"
#include "play/ShakeAction.h"
#include "support/NodeOnStage.h"

namespace {

// Runs ShakeAction on a node placed at (100, 200) and measures how far each frame moves it from
// there. The offsets come from GameRandom, so a test that needs a repeatable shake seeds it before
// the action runs. Finished or stopped, the action must leave the node where it began.
class ShakeActionTest : public NodeOnStageTest {
protected:
    void SetUp() override {
        NodeOnStageTest::SetUp();
        node->setPosition(100, 200);
    }
};

TEST_F(ShakeActionTest, OffsetsGrowWithProgressWithinTheStrength) {
    GameRandom::seed(7);
    node->runAction(ShakeAction::create(0.5f, 5));
    float early = 0, late = 0;
    bool moved = false;
    // 0.5 s is 30 frames, so the loop stops one short of the end.
    for (int f = 1; f < 30; ++f) {
        frames(1);
        // Progress from 0 to 1 scales the limit: at frame 15 an offset may reach 2.5, half the
        // strength.
        float t = f / 30.0f;
        float dx = std::fabs(node->getPositionX() - 100), dy = std::fabs(node->getPositionY() - 200);
        EXPECT_LE(dx, 5 * t + 1e-3f) << "frame " << f;
        EXPECT_LE(dy, 5 * t + 1e-3f) << "frame " << f;
        (f <= 10 ? early : late) = std::max(f <= 10 ? early : late, std::max(dx, dy));
        moved = moved || dx > 0 || dy > 0;
    }
    EXPECT_TRUE(moved);
    EXPECT_GT(late, early) << "the shake grows";
    frames(2);
    EXPECT_EQ(node->getPosition(), eng::Vec2(100, 200)) << "back at the start when done";
}

TEST_F(ShakeActionTest, StoppedHalfWayPutsTheNodeBack) {
    node->runAction(ShakeAction::create(1, 5));
    // 20 of 60 frames, so the action is still running when stopped.
    frames(20);
    node->stopAllActions();
    EXPECT_EQ(node->getPosition(), eng::Vec2(100, 200));
}

TEST_F(ShakeActionTest, TheSameSeedShakesTheSameWay) {
    auto trace = [this] {
        node->setPosition(100, 200);
        node->runAction(ShakeAction::create(0.5f, 5));
        std::vector<float> xs;
        for (int f = 0; f < 10; ++f) {
            frames(1);
            xs.push_back(node->getPositionX());
        }
        node->stopAllActions();
        return xs;
    };
    GameRandom::seed(42);
    std::vector<float> a = trace();
    // Without this second seed the trace would continue the random sequence instead of repeating
    // it.
    GameRandom::seed(42);
    EXPECT_EQ(trace(), a);
}

}  // namespace
