// Leaves that change a node: the speed-based move with its window-width rule, scale, fades
// and the count-up on a label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action/ActionRunner.h"
#include "action/AddNumAction.h"
#include "action/CompositeActions.h"
#include "action/FadeActions.h"
#include "action/LeafActions.h"
#include "action/MoveToAction.h"
#include "action/ScaleToAction.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

namespace {
// Moves, scales, fades and count-ups are stepped by hand, and the tests read the result from the
// node or label as well as the time each step used. TestLabel stands in as the count-up's target,
// keeping the last text and the number of times it was set. Because move speed depends on the
// window width, the fixture saves the director's sizes, lets a test change them and puts them back
// afterwards. The final test hands a count-up to a runner, so engine frames step it there.
struct TestLabel : eng::Node {
    static TestLabel* create() { return eng::createAutoreleased<TestLabel>(); }
    void setString(const std::string& s) {
        text = s;
        ++sets;
    }
    std::string text;
    int sets = 0;
};
}  // namespace

class NodeActionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The director is shared by all tests, so both sizes are saved before a test can alter
        // them.
        auto* d = eng::Director::getInstance();
        savedFrame = d->getFrameSize();
        savedDesign = d->getDesignResolutionSize();
        node = eng::Node::create();
    }
    void TearDown() override {
        auto* d = eng::Director::getInstance();
        d->setFrameSize(savedFrame);
        d->setDesignResolutionSize(savedDesign.width, savedDesign.height);
        EngineTest::TearDown();
    }
    // Sets the frame and the design size together, so both report the same width.
    void windowWidth(float w) {
        auto* d = eng::Director::getInstance();
        d->setFrameSize(eng::Size(w, 800));
        d->setDesignResolutionSize(w, 800);
    }
    eng::Size savedFrame, savedDesign;
    eng::RefPtr<eng::Node> node;
};

TEST_F(NodeActionTest, MoveGoesFasterOnWindowsWiderThan480) {
    struct Case {
        float width;
        std::vector<float> xs;  // x after each step of 0.05 s
        std::vector<float> consumed;
    };
    // The speed of 100 is multiplied by width / 480 on wider windows and left alone on narrower
    // ones. At 960 a step of 0.05 s covers 10 points, not 5. At 768 the factor is 1.6, so the
    // first step covers 8 and the last 2 points take 2 / 160 = 0.0125 s.
    const Case cases[] = {
        {480, {5, 10}, {0.05f, 0.05f}},
        {320, {5, 10}, {0.05f, 0.05f}},
        {960, {10}, {0.05f}},
        {768, {8, 10}, {0.05f, 0.0125f}},  // the last 2 points take a quarter of the slice
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // The width is set before the move is made, so the whole move runs under the case's width.
        windowWidth(c.width);
        node->setPosition(0, 0);
        eng::RefPtr<MoveToAction> move = MoveToAction::withTargetAndSpeed(node.get(), 100, eng::Vec2(10, 0));
        for (size_t i = 0; i < c.xs.size(); ++i) {
            // Checked before each step, so a move that arrives too early fails here as well as on
            // its position.
            EXPECT_FALSE(move->isDone());
            EXPECT_NEAR(move->step(0.05f), c.consumed[i], 1e-6);
            EXPECT_FLOAT_EQ(node->getPositionX(), c.xs[i]);
        }
        EXPECT_TRUE(move->isDone());
        EXPECT_EQ(node->getPosition(), eng::Vec2(10, 0));
    }
}

TEST_F(NodeActionTest, MoveEdgeCases) {
    windowWidth(480);
    // already there: done at the first step, nothing consumed
    node->setPosition(3, 4);
    eng::RefPtr<MoveToAction> still = MoveToAction::withTargetAndSpeed(node.get(), 50, eng::Vec2(3, 4));
    EXPECT_EQ(still->step(0.1f), 0.0f);
    EXPECT_TRUE(still->isDone());

    // diagonal: never past the target on either axis, ends exactly on it, a full slice per step
    node->setPosition(0, 0);
    eng::RefPtr<MoveToAction> diag = MoveToAction::withTargetAndSpeed(node.get(), 37, eng::Vec2(-30, 17));
    int steps = 0;
    while (!diag->isDone() && steps < 1000) {
        float used = diag->step(1.0f / 60);
        // The arriving step may use less than its slice, so full use is expected only while the
        // move is still under way.
        if (!diag->isDone()) {
            EXPECT_NEAR(used, 1.0f / 60, 1e-6);
        }
        EXPECT_GE(node->getPositionX(), -30.0f);
        EXPECT_LE(node->getPositionY(), 17.0f);
        ++steps;
    }
    EXPECT_EQ(node->getPosition(), eng::Vec2(-30, 17));
    // This comes to about 55.9 frames. The margin of 1.5 leaves room for the partial last step and
    // for rounding.
    EXPECT_NEAR(steps, 34.47f * 60 / 37, 1.5);  // distance / speed, in frames

    // zero speed never arrives: dropped with a log line instead of stepping forever
    node->setPosition(0, 0);
    eng::RefPtr<MoveToAction> stuck = MoveToAction::withTargetAndSpeed(node.get(), 0, eng::Vec2(5, 0));
    EXPECT_EQ(stuck->step(0.1f), 0.0f);
    EXPECT_TRUE(stuck->isDone());
}

TEST_F(NodeActionTest, MoveInASequenceHandsItsLeftoverToTheNext) {
    windowWidth(480);
    node->setPosition(0, 0);
    bool arrived = false;
    eng::RefPtr<IAction> seq = SequenseAction::withActions(
        MoveToAction::withTargetAndSpeed(node.get(), 100, eng::Vec2(10, 0)),
        CallFuncAction::withFunctor([&] { arrived = true; }), DelayAction::withDelay(1.0f));
    EXPECT_NEAR(seq->step(0.125f), 0.125f, 1e-6);  // 0.1 s to arrive, 0.025 s into the delay
    EXPECT_TRUE(arrived);
    // The delay has already had 0.025 s, so 0.975 s completes its 1 s. The tolerance is wider
    // because the error of the first step carries over.
    EXPECT_NEAR(seq->step(0.975f), 0.975f, 1e-5);
    EXPECT_TRUE(seq->isDone());
}

TEST_F(NodeActionTest, ScaleAndFadesOverTime) {
    struct Case {
        std::string name;
        std::function<IAction*(eng::Node*)> make;
        uint8_t opacity;
        std::vector<float> dts;
        float scale;
        int expectedOpacity;
        bool done;
    };
    // Values follow the elapsed share of the duration. A scale from 1 to 2 is at 1.25 after a
    // quarter, a fade-out from 200 is at 100 half way, and a fade-in to 255 is at 76.5 after 0.3
    // s, which is cut to 76.
    const Case cases[] = {
        {"scale a quarter way",
         [](eng::Node* n) { return ScaleToAction::withTargetAndDuration(n, 1, 2); },
         255,
         {0.25f},
         1.25f,
         255,
         false},
        {"scale past the end lands on the target",
         [](eng::Node* n) { return ScaleToAction::withTargetAndDuration(n, 1, 2); },
         255,
         {0.25f, 0.9f},
         2.0f,
         255,
         true},
        {"fade-out half way from 200",
         [](eng::Node* n) { return FadeOutAction::withTargetAndDuration(n, 1); },
         200,
         {0.5f},
         1,
         100,
         false},
        {"fade-out ends at 0",
         [](eng::Node* n) { return FadeOutAction::withTargetAndDuration(n, 1); },
         200,
         {0.5f, 0.5f},
         1,
         0,
         true},
        {"fade-in ends at the opacity it was made with",
         [](eng::Node* n) { return FadeInAction::withTargetAndDuration(n, 1); },
         200,
         {0.5f, 0.6f},
         1,
         200,
         true},
        {"fade-in truncates",
         [](eng::Node* n) { return FadeInAction::withTargetAndDuration(n, 1); },
         255,
         {0.3f},
         1,
         76,
         false},
        {"zero duration ends at the first step",
         [](eng::Node* n) { return FadeOutAction::withTargetAndDuration(n, 0); },
         90,
         {0.01f},
         1,
         0,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        node->setScale(1);
        node->setOpacity(c.opacity);
        // The action must be made after the opacity is set, because a fade-in takes the opacity it
        // finds at creation as its goal.
        eng::RefPtr<IAction> a = c.make(node.get());
        // These actions report the whole slice even when it runs past the end: the scale case
        // steps 0.25 + 0.9 s over a duration of 1 s and still returns 0.9. A following action in a
        // sequence therefore gets nothing back from that step.
        for (float dt : c.dts) EXPECT_EQ(a->step(dt), dt);
        EXPECT_FLOAT_EQ(node->getScale(), c.scale);
        EXPECT_EQ(node->getOpacity(), c.expectedOpacity);
        EXPECT_EQ(a->isDone(), c.done);
    }
}

TEST_F(NodeActionTest, ResetReplaysScaleFromTheFirstStartScale) {
    node->setScale(1);
    eng::RefPtr<IAction> grow = ScaleToAction::withTargetAndDuration(node.get(), 1, 3);
    grow->step(2);
    // A scale far from the first start shows whether reset() picks up the current value. It does
    // not: half way from 1 to 3 is 2, whereas starting from 10 would give 6.5.
    node->setScale(10);
    grow->reset();
    grow->step(0.5f);
    EXPECT_FLOAT_EQ(node->getScale(), 2.0f);  // from 1, not from 10
}

TEST_F(NodeActionTest, CountUpFixesItsIncrementOnTheFirstFrame) {
    struct Case {
        std::string name;
        int from, to;
        float duration;
        int framesToFinish;
        std::string text;
    };
    // The increment is the range times the first slice over the duration, cut to a whole number
    // but at least 1. For 0 to 100 that is 1.67, cut to 1, hence 100 frames. For 5 to 100 in 0.1 s
    // it is 15.83, cut to 15: six frames reach 95 and the seventh is held at 100. For 0 to 30 it
    // is 0.5, raised to 1.
    const Case cases[] = {
        {"100 over 1 s adds 1 a frame: 100 frames, not 60", 0, 100, 1.0f, 100, "100"},
        {"600 over 1 s adds 10 a frame", 0, 600, 1.0f, 60, "600"},
        {"the last step stops at the end value", 5, 100, 0.1f, 7, "100"},  // 15 a frame
        {"slower than one a frame still arrives", 0, 30, 1.0f, 30, "30"},
        {"a count down is done before it starts", 100, 0, 1.0f, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestLabel* label = TestLabel::create();
        eng::RefPtr<IAction> count = AddNumAction::withLabelAndDuration(label, c.duration, c.from, c.to);
        int n = 0;
        // The second condition bounds the loop in case a count never reaches its end.
        while (!count->isDone() && n < 1000) {
            EXPECT_FLOAT_EQ(count->step(1.0f / 60), 1.0f / 60);
            ++n;
        }
        EXPECT_EQ(n, c.framesToFinish);
        EXPECT_EQ(label->text, c.text);
        // The text is set once per step, so a count that is done from the start leaves the label
        // untouched.
        EXPECT_EQ(label->sets, n);
    }
}

TEST_F(NodeActionTest, CountUpOfZeroDurationStopsAndARunnerPlaysIt) {
    TestLabel* label = TestLabel::create();
    eng::RefPtr<IAction> none = AddNumAction::withLabelAndDuration(label, 0, 0, 10);
    // With no duration there is nothing to spread the count over, so the action ends without using
    // time or writing the end value.
    EXPECT_EQ(none->step(0.1f), 0.0f);
    EXPECT_TRUE(none->isDone());
    EXPECT_EQ(label->sets, 0);

    eng::RefPtr<ActionRunner> runner = ActionRunner::create();
    runner->queueAction(AddNumAction::withLabelAndDuration(label, 0.5f, 0, 120));  // 4 a frame
    // Half a second is 30 frames, so 29 of them give 29 x 4 = 116 and one more reaches 120.
    frames(29);
    EXPECT_EQ(label->text, "116");
    frames(1);
    EXPECT_EQ(label->text, "120");
    // The runner is idle as soon as its last action is done, in the same frame that shows the end
    // value.
    EXPECT_FALSE(runner->isRunning());
    // The cast gives the null pointer a label type, which a bare nullptr does not have.
    EXPECT_EQ(AddNumAction::withLabelAndDuration(static_cast<TestLabel*>(nullptr), 1, 0, 1), nullptr);
}
