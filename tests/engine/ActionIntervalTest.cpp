// Interval actions on a node on stage, stepped frame by frame: moves, scales, rotations,
// fades and visibility, with the timing rules composites rely on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/action/ActionManager.h"
#include "engine/action/Composite.h"
#include "engine/action/Fade.h"
#include "engine/action/Move.h"
#include "engine/action/Rotate.h"
#include "engine/action/Scale.h"
#include "engine/action/Visibility.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"
#include "support/NodeOnStage.h"

using namespace eng;

using ActionIntervalTest = NodeOnStageTest;

namespace {
// The action is built by a factory, so each case gets a fresh action at the moment it runs. The
// expected position is the one reached after the given number of 1/60 s frames, starting from (0,
// 0).
struct PositionCase {
    std::string name;
    std::function<Action*()> make;
    int frames;
    Vec2 expected;
};
}  // namespace

// Each row turns frames into a share of the duration. For the half-way move, 30 frames are 0.5 s
// of 1 s, so (100, -60) gives (50, -30). In the spawn row, 45 frames are 0.75 s: the 0.5 s member
// has finished and holds x at 50, while y has reached 75 of 100.
TEST_F(ActionIntervalTest, PositionsOverTime) {
    const PositionCase cases[] = {
        {"move-to half way", [] { return MoveTo::create(1.0f, Vec2(100, -60)); }, 30, Vec2(50, -30)},
        {"move-to ends exactly", [] { return MoveTo::create(0.7f, Vec2(33.3f, 1e4f)); }, 60,
         Vec2(33.3f, 1e4f)},
        {"zero-length move-to lands at once", [] { return MoveTo::create(0, Vec2(7, 8)); }, 1, Vec2(7, 8)},
        {"move-by", [] { return MoveBy::create(0.5f, Vec2(-40, 20)); }, 15, Vec2(-20, 10)},
        // 0.15 s crosses the first move and carries 0.05 s into the second
        {"sequence overshoot into a move",
         [] {
             // The 0.05 s carried over is a quarter of the second move, so y stands at a quarter
             // of 20, which is 5. Dropping the excess at the boundary would leave y behind.
             return Sequence::create(MoveTo::create(0.1f, Vec2(10, 0)), MoveTo::create(0.2f, Vec2(10, 20)));
         },
         9, Vec2(10, 5)},
        // the second run of a path that does not end at its start moves from where the node stands
        {"repeat re-reads the start",
         [] {
             // One run lasts 1 s, so 75 frames end 0.25 s into the second run. That run starts at
             // (100, 100) and is half way to (100, 0), hence (100, 50). Reusing the first run's
             // start of (0, 0) would give (50, 0).
             return Repeat::create(
                 Sequence::create(MoveTo::create(0.5f, Vec2(100, 0)), MoveTo::create(0.5f, Vec2(100, 100))),
                 2);
         },
         75, Vec2(100, 50)},
        {"spawn of moves, shorter one holds",
         [] { return Spawn::create(MoveBy::create(0.5f, Vec2(50, 0)), MoveBy::create(1.0f, Vec2(0, 100))); },
         45, Vec2(50, 75)},
        {"place", [] { return Sequence::create(DelayTime::create(0.1f), Place::create(Vec2(-5, 5))); }, 7,
         Vec2(-5, 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases end while their action is still under way. It has to be stopped before the
        // position is reset, or it would go on moving the node during the next case.
        node->stopAllActions();
        node->setPosition(0, 0);
        node->runAction(c.make());
        frames(c.frames);
        EXPECT_NEAR(node->getPositionX(), c.expected.x, 1e-3);
        // Near 1e4 neighbouring floats are about 0.00098 apart, so for the move that ends there
        // this tolerance leaves room for no more than one float step of error.
        EXPECT_NEAR(node->getPositionY(), c.expected.y, 1e-3);
    }
}

// The same path as the overshoot row above, but with the 0.15 s passed as a single step instead of
// nine. The end position must not depend on how the time is cut into frames.
TEST_F(ActionIntervalTest, OneLongFrameCrossesASequenceIntoItsSecondMove) {
    node->runAction(Sequence::create(MoveTo::create(0.1f, Vec2(10, 0)), MoveTo::create(0.2f, Vec2(10, 20))));
    frames(1, 0.15f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    EXPECT_NEAR(node->getPositionY(), 5, 1e-4);
}

// Relative moves have to add their own change to wherever the node is now, not write start plus
// progress. Otherwise the last one to run in a frame would wipe out the others. The sums are x =
// 10 + 100 + 1000 = 1110 and y = 10 + 50 + 2 * (8 - 8) = 60.
TEST_F(ActionIntervalTest, MoveBysOnOneNodeAddUpAndFollowOutsideChanges) {
    node->setPosition(10, 10);
    node->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    node->runAction(MoveBy::create(0.5f, Vec2(0, 50)));
    // Each run of this pair takes 0.5 s and cancels itself out, so two runs fill the same second
    // as the long move and leave y unchanged.
    node->runAction(Repeat::create(
        Sequence::create(MoveBy::create(0.25f, Vec2(0, 8)), MoveBy::create(0.25f, Vec2(0, -8))), 2));
    frames(30);
    // The shift comes half way through the long move, which still has 50 units to add. A move tied
    // to its recorded start would throw the 1000 away on the next frame.
    node->setPosition(node->getPositionX() + 1000, node->getPositionY());  // someone else moves it
    // With the first 30 this makes 61 frames, one more than the 60 the longest action needs, so
    // rounding in the summed frame times cannot leave an action unfinished.
    frames(31);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_NEAR(node->getPositionX(), 1110, 1e-2);
    EXPECT_NEAR(node->getPositionY(), 60, 1e-3);
}

TEST_F(ActionIntervalTest, MoveOnAPrivateClockFollowsItsTimeScale) {
    for (float scale : {0.0f, 0.5f, 2.0f}) {
        SCOPED_TRACE(scale);
        Scheduler* clock = Scheduler::create();
        ActionManager* manager = ActionManager::create();
        clock->setTimeScale(scale);
        // Time passes down a chain: the main scheduler updates the clock, the clock scales the
        // step and hands it to the action manager, and the manager steps the move.
        clock->scheduleUpdate(manager, 0, false);
        Director::getInstance()->getScheduler()->scheduleUpdate(clock, 0, false);
        Node* monster = Node::create();
        scene->addChild(monster);
        // The manager is set before runAction, so that the move is registered with the private
        // clock and not with the node's earlier manager.
        monster->setActionManager(manager);
        monster->runAction(MoveTo::create(1.0f, Vec2(100, 0)));
        frames(30);  // 0.5 s of real time
        // Half a second of real time covers 50 units at normal speed. Scale 0 gives 0, 0.5 gives
        // 25, and 2 gives the full 100, where the target caps the value.
        EXPECT_NEAR(monster->getPositionX(), std::min(100.0f, 50 * scale), 1e-3);
        // The main scheduler lives on after this pass, so the clock is taken off it. Otherwise it
        // would still be driven during the following passes and tests.
        Director::getInstance()->getScheduler()->unscheduleUpdate(clock);
        monster->removeFromParent();
    }
}

TEST_F(ActionIntervalTest, ScalesAndRotationsReadTheirStartWhenTheyStart) {
    struct Case {
        std::string name;
        std::function<Action*()> make;
        int frames;
        float sx, sy, rotation;
    };
    // Rows start from scale 1 and rotation 0. Three runs of a doubling give 2 * 2 * 2 = 8 only if
    // each run reads the scale anew. Turning 360 degrees in 5 s gives 90 after 75 frames, as 1.25
    // s is a quarter of the time.
    const Case cases[] = {
        {"scale-to uniform", [] { return ScaleTo::create(1.0f, 3.0f); }, 30, 2.0f, 2.0f, 0},
        {"scale-to per axis", [] { return ScaleTo::create(0.5f, 1.05f, 0.95f); }, 30, 1.05f, 0.95f, 0},
        // star of the result panel: from 5.0, scale by 0.2 lands on 1.0
        {"scale-by multiplies the start",
         [] { return Sequence::create(ScaleTo::create(0, 5.0f), ScaleBy::create(0.6f, 0.2f)); }, 37, 1.0f,
         1.0f, 0},
        {"repeat of scale-by compounds", [] { return Repeat::create(ScaleBy::create(0.1f, 2.0f), 3); }, 19,
         8.0f, 8.0f, 0},
        {"scale-by then its reverse",
         [] {
             // The reverse has to undo each axis by its own factor: 1.2 is divided out again on x,
             // and 0.5 is doubled back on y. The 37 frames are one more than the two 0.3 s halves
             // need.
             auto* up = ScaleBy::create(0.3f, 1.2f, 0.5f);
             return Sequence::create(up, up->reverse());
         },
         37, 1.0f, 1.0f, 0},
        {"rotate-by clockwise", [] { return RotateBy::create(5.0f, 360.0f); }, 75, 1, 1, 90.0f},
        {"rotate-by repeat re-reads", [] { return Repeat::create(RotateBy::create(0.1f, 30.0f), 4); }, 25, 1,
         1, 120.0f},
        {"rotate-to the short way",
         [] { return Sequence::create(RotateTo::create(0, 350), RotateTo::create(1, 10)); }, 30, 1, 1,
         360.0f},
        {"rotate-to ends on the target",
         [] { return Sequence::create(RotateTo::create(0, 350), RotateTo::create(1, 10)); }, 61, 1, 1, 10.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        node->stopAllActions();
        node->setScale(1);
        node->setRotation(0);
        node->runAction(c.make());
        frames(c.frames);
        EXPECT_NEAR(node->getScaleX(), c.sx, 1e-4);
        EXPECT_NEAR(node->getScaleY(), c.sy, 1e-4);
        // The angle is compared as stored, without wrapping. From 350 to 10 the short way is +20,
        // so half way reads 360, yet the finished action must read 10 and not 370.
        EXPECT_NEAR(node->getRotation(), c.rotation, 1e-3);
    }
}

TEST_F(ActionIntervalTest, FadesInAndOutRunTheFullRangeWhateverTheStart) {
    struct Case {
        std::string name;
        std::function<Action*()> make;
        uint8_t start;
        int frames;
        int expected;
    };
    // The start opacity matters only to the fade-to row, where half of 200 leaves 100. The
    // fade-out row ignores its start of 10: 15 of 60 frames take a quarter off 255, which leaves
    // about 191.
    const Case cases[] = {
        {"fade-in from a half-faded node starts at 0", [] { return FadeIn::create(1.0f); }, 200, 30, 128},
        {"fade-in ends at 255", [] { return FadeIn::create(1.0f); }, 200, 61, 255},
        {"fade-out from a dim node starts at 255", [] { return FadeOut::create(1.0f); }, 10, 15, 191},
        {"fade-out ends at 0", [] { return FadeOut::create(0.5f); }, 10, 40, 0},
        {"fade-to from the current opacity", [] { return FadeTo::create(1.0f, 0); }, 200, 30, 100},
        {"fade-in then its reverse",
         [] {
             // Twelve frames are just the 0.2 s of the fade-in, so the node is at full opacity
             // when the reverse takes over. The next row runs 25 frames, past the 0.4 s total, and
             // finds it at 0.
             auto* in = FadeIn::create(0.2f);
             return Sequence::create(in, in->reverse());
         },
         255, 12, 255},
        {"fade-in then its reverse, done",
         [] {
             auto* in = FadeIn::create(0.2f);
             return Sequence::create(in, in->reverse());
         },
         255, 25, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        node->stopAllActions();
        node->setOpacity(c.start);
        node->runAction(c.make());
        frames(c.frames);
        // Opacity is a whole number, so a half-way value of 127.5 may come out as 127 or 128. The
        // tolerance of 1 accepts both.
        EXPECT_NEAR(node->getOpacity(), c.expected, 1);
    }
}

TEST_F(ActionIntervalTest, InstantVisibilityActions) {
    std::vector<bool> seen;
    // None of the members takes time, so the whole chain must finish within one frame and in
    // order. Each callback records the state left by the action just before it; the last one shows
    // that the reverse of a hide is a show.
    node->runAction(Sequence::create(
        Hide::create(), CallFunc::create([&] { seen.push_back(node->isVisible()); }), Show::create(),
        CallFunc::create([&] { seen.push_back(node->isVisible()); }), ToggleVisibility::create(),
        CallFunc::create([&] { seen.push_back(node->isVisible()); }), Hide::create()->reverse(),
        CallFunc::create([&] { seen.push_back(node->isVisible()); })));
    frames(1);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
}

TEST_F(ActionIntervalTest, BlinkCountsItsCyclesAndRestoresVisibility) {
    struct Case {
        std::string name;
        bool visibleBefore;
        float duration;
        int times;
        int stopAfter;  // frames; 0 lets the blink end by itself
    };
    // A cycle is hidden in its first half and shown in its second. With 4 blinks in 1 s a cycle is
    // 15 frames, so frame 5 is hidden; with 2 blinks it is 30 frames, so frame 20 is shown.
    const Case cases[] = {
        {"relive: 6 times in 2 s", true, 2.0f, 6, 0},
        {"hide end: 9 times in 3 s", true, 3.0f, 9, 0},
        {"stopped while hidden", true, 1.0f, 4, 5},
        {"a hidden node stays hidden", false, 1.0f, 3, 0},
        {"a hidden node stopped while shown", false, 1.0f, 2, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        node->stopAllActions();
        node->setVisible(c.visibleBefore);
        node->runAction(Blink::create(c.duration, c.times));
        // Adding 0.5 before the cast rounds to the nearest frame, since the cast alone would cut
        // 119.99 down to 119. The extra frame on the next line lets the blink finish and restore
        // the node.
        int total = static_cast<int>(c.duration * 60 + 0.5f);
        int frameCount = c.stopAfter ? c.stopAfter : total + 1;
        int hides = 0;
        bool last = c.visibleBefore;
        bool sawFlip = false;
        for (int i = 0; i < frameCount; ++i) {
            frames(1);
            // Only changes from shown to hidden count. A visible node makes one at the start of
            // each cycle. A hidden node makes them at the start of the second and third cycles,
            // and the third when the end hides it again.
            if (last && !node->isVisible()) ++hides;
            // Without this flag a blink that did nothing would pass the final check, because the
            // visibility would never have left its first value.
            sawFlip |= node->isVisible() != c.visibleBefore;
            last = node->isVisible();
        }
        EXPECT_TRUE(sawFlip);
        if (c.stopAfter) {
            node->stopAllActions();
        } else {
            EXPECT_EQ(hides, c.times);
            EXPECT_EQ(node->numberOfRunningActions(), 0u);
        }
        // This holds for both ways out: a blink that is stopped must put the visibility back just
        // like one that runs to its end.
        EXPECT_EQ(node->isVisible(), c.visibleBefore);
    }
}

TEST_F(ActionIntervalTest, AFinishedActionRunsAgainFromTheNewState) {
    // The smart pointers keep the actions alive between runs, when the node has let go of them.
    // The same objects are started three times, so no progress or start value may leak from one
    // run to the next.
    RefPtr<Action> move = MoveBy::create(0.25f, Vec2(10, 0));
    RefPtr<Action> scale = ScaleBy::create(0.25f, 2.0f);
    RefPtr<Action> blink = Blink::create(0.25f, 2);
    for (int run = 1; run <= 3; ++run) {
        node->runAction(move.get());
        node->runAction(scale.get());
        node->runAction(blink.get());
        frames(8);
        if (run == 2) node->stopAllActions();  // a stopped action restarts as cleanly as a finished one
        frames(8);
    }
    // runs 1 and 3 finish; run 2 stops at 8 of 15 frames (0.1333 s of 0.25 s)
    EXPECT_NEAR(node->getPositionX(), 20 + 10 * (8.0f / 15.0f), 1e-3);
    // Each run scales from what the last one left: 1 becomes 2, the stopped run takes it to 2 * (1
    // + 8/15), about 3.07, and the third doubles that to about 6.13.
    EXPECT_NEAR(node->getScale(), 2 * (1 + 8.0f / 15.0f) * 2, 1e-3);
    EXPECT_TRUE(node->isVisible());
}
