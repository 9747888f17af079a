// Ease curves and ease wrappers: exact ends, known midpoints, and eases over composites.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/action/Composite.h"
#include "engine/action/Ease.h"
#include "engine/action/EaseCurves.h"
#include "engine/action/Move.h"
#include "engine/action/Scale.h"
#include "engine/scene/Scene.h"
#include "support/NodeOnStage.h"

using namespace eng;

namespace {
struct Curve {
    const char* name;
    std::function<float(float)> f;
    // The in-out curves are symmetric and therefore give 0.5. For the others the value follows
    // from the formula: exponential in is 2^(10 * (0.5 - 1)) = 2^-5 = 0.03125, and exponential out
    // is 1 - 0.03125 = 0.96875. Power out 2 is t^(1/2), about 0.707, and not the mirrored square,
    // which would give 0.75.
    float mid;  // value at 0.5
};
const Curve kCurves[] = {
    {"exponential in", ease::exponentialIn, 0.03125f},
    {"exponential out", ease::exponentialOut, 0.96875f},
    {"exponential in-out", ease::exponentialInOut, 0.5f},
    {"sine in", ease::sineIn, 1.0f - std::sqrt(0.5f)},
    {"sine out", ease::sineOut, std::sqrt(0.5f)},
    {"sine in-out", ease::sineInOut, 0.5f},
    {"bounce out", ease::bounceOut, 0.765625f},
    {"bounce in", ease::bounceIn, 0.234375f},
    {"bounce in-out", ease::bounceInOut, 0.5f},
    {"power in 2", [](float t) { return ease::powerIn(t, 2); }, 0.25f},
    {"power out 2", [](float t) { return ease::powerOut(t, 2); }, std::sqrt(0.5f)},
    {"power in-out 3", [](float t) { return ease::powerInOut(t, 3); }, 0.5f},
};
}  // namespace

TEST(EaseCurves, EndExactlyAndPassTheirMidpoint) {
    for (const auto& c : kCurves) {
        SCOPED_TRACE(c.name);
        // The ends are compared exactly, so the curves have to pin them: the plain formula 2^(10 *
        // (t - 1)) would give about 0.001 at 0. Progress outside the range, such as -0.1 or 1.1,
        // is held at the nearer end.
        EXPECT_EQ(c.f(0), 0.0f);
        EXPECT_EQ(c.f(1), 1.0f);
        EXPECT_EQ(c.f(-0.1f), 0.0f);
        EXPECT_EQ(c.f(1.1f), 1.0f);
        EXPECT_NEAR(c.f(0.5f), c.mid, 1e-5);
        // near the ends the curve stays inside [0, 1] and close to its end value
        EXPECT_NEAR(c.f(1e-4f), 0.0f, 1e-2);
        EXPECT_NEAR(c.f(1 - 1e-4f), 1.0f, 1e-2);
    }
}

using ActionEaseTest = NodeOnStageTest;

TEST_F(ActionEaseTest, EasedMovesFollowTheCurveAndEndOnTarget) {
    // Pairs an ease action with the plain function it should follow, so the position of the node
    // can be checked against the curve itself.
    struct Case {
        std::string name;
        std::function<ActionInterval*(ActionInterval*)> wrap;
        std::function<float(float)> curve;
    };
    const Case cases[] = {
        {"exp in", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, ease::exponentialIn},
        {"exp out", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, ease::exponentialOut},
        {"exp in-out", [](ActionInterval* a) { return EaseExponentialInOut::create(a); },
         ease::exponentialInOut},
        {"sine in", [](ActionInterval* a) { return EaseSineIn::create(a); }, ease::sineIn},
        {"sine out", [](ActionInterval* a) { return EaseSineOut::create(a); }, ease::sineOut},
        {"sine in-out", [](ActionInterval* a) { return EaseSineInOut::create(a); }, ease::sineInOut},
        {"bounce in", [](ActionInterval* a) { return EaseBounceIn::create(a); }, ease::bounceIn},
        {"bounce out", [](ActionInterval* a) { return EaseBounceOut::create(a); }, ease::bounceOut},
        {"bounce in-out", [](ActionInterval* a) { return EaseBounceInOut::create(a); }, ease::bounceInOut},
        {"in 2.5", [](ActionInterval* a) { return EaseIn::create(a, 2.5f); },
         [](float t) { return ease::powerIn(t, 2.5f); }},
        {"out 2.5", [](ActionInterval* a) { return EaseOut::create(a, 2.5f); },
         [](float t) { return ease::powerOut(t, 2.5f); }},
        {"in-out 2.5", [](ActionInterval* a) { return EaseInOut::create(a, 2.5f); },
         [](float t) { return ease::powerInOut(t, 2.5f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The node is shared by the cases, so each one starts by moving it back to the origin.
        node->setPosition(0, 0);
        node->runAction(c.wrap(MoveTo::create(0.5f, Vec2(300, -77))));
        // Time is summed up frame by frame, so it carries the same kind of rounding as a running
        // action. After 15 frames it is about 0.25 s, half of the move.
        float elapsed = 0;
        for (int i = 0; i < 15; ++i) {
            frames(1);
            elapsed += kFrame;
        }
        EXPECT_NEAR(node->getPositionX(), 300 * c.curve(elapsed / 0.5f), 1e-2);
        // The move needs 30 frames and gets 31, one to spare in case the summed time falls just
        // short. The end position is then compared exactly, because an ease must finish at 1.
        frames(16);
        EXPECT_EQ(node->getPosition(), Vec2(300, -77));
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

// The pop-up panel's appear: exp-out over seq(spawn 0.65 s, scale 0.15 s) puts the split at
// 0.8125 of eased time, which is about 0.19 s of the 0.8 s.
TEST_F(ActionEaseTest, AnEaseOverASequenceWarpsWhereItsMembersSplit) {
    // Stays at -1 if the callback between the two members never runs, which the comparison below
    // would catch.
    int splitFrame = -1;
    int frame = 0;
    node->setScale(0);
    node->runAction(EaseExponentialOut::create(
        Sequence::create(Spawn::create(MoveBy::create(0.65f, Vec2(0, 400)), ScaleTo::create(0.65f, 1.02f)),
                         CallFunc::create([&] { splitFrame = frame; }), ScaleTo::create(0.15f, 1.0f))));
    // The callback reads frame by reference, so the loop has to count with the variable declared
    // above and not with one of its own. The 49 frames cover the 48 of the 0.8 s and one more.
    for (frame = 1; frame <= 49; ++frame) frames(1);
    // Solves 1 - 2^(-10 * t) = 0.8125 for t: log2(0.1875) is about -2.415, so t is 0.2415, and
    // times 0.8 s that is 0.193 s.
    float splitTime = -std::log2(1 - 0.8125f) / 10 * 0.8f;
    EXPECT_NEAR(splitTime, 0.193f, 1e-3);
    // The split falls at 11.6 frames, and the callback runs in the first frame that has passed it,
    // number 12.
    EXPECT_EQ(splitFrame, static_cast<int>(std::ceil(splitTime * 60)));
    EXPECT_FLOAT_EQ(node->getPositionY(), 400);
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
}

TEST_F(ActionEaseTest, TheReverseOfAnEaseSwapsInAndOutAndReturnsHome) {
    struct Case {
        std::string name;
        std::function<ActionInterval*()> make;
        // Asks for the exact ease type, because a reverse of the wrong kind would also bring the
        // node home and pass the position checks.
        std::function<bool(FiniteTimeAction*)> isExpectedKind;
    };
    const Case cases[] = {
        {"exp in -> exp out", [] { return EaseExponentialIn::create(MoveBy::create(0.2f, Vec2(40, 0))); },
         [](FiniteTimeAction* a) { return dynamic_cast<EaseExponentialOut*>(a) != nullptr; }},
        {"sine out -> sine in", [] { return EaseSineOut::create(MoveBy::create(0.2f, Vec2(40, 0))); },
         [](FiniteTimeAction* a) { return dynamic_cast<EaseSineIn*>(a) != nullptr; }},
        {"bounce out over a sequence",
         [] {
             return EaseBounceOut::create(
                 Sequence::create(MoveBy::create(0.1f, Vec2(40, 0)), MoveBy::create(0.1f, Vec2(0, 40))));
         },
         [](FiniteTimeAction* a) { return dynamic_cast<EaseBounceIn*>(a) != nullptr; }},
        {"in 3 -> out 3", [] { return EaseIn::create(MoveBy::create(0.2f, Vec2(40, 0)), 3); },
         [](FiniteTimeAction* a) {
             auto* e = dynamic_cast<EaseOut*>(a);
             // The reverse has to carry the rate over as well as swap the type.
             return e && e->getRate() == 3;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        node->setPosition(5, 5);
        // Nothing here holds on to the actions, so both are handed to a sequence before any frame
        // runs.
        ActionInterval* forward = c.make();
        FiniteTimeAction* back = forward->reverse();
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(c.isExpectedKind(back));
        EXPECT_FLOAT_EQ(back->getDuration(), 0.2f);
        // The node goes out and back in one sequence of 0.4 s, which is 24 frames. The 25th leaves
        // room for rounding.
        node->runAction(Sequence::create(forward, back));
        frames(25);
        EXPECT_NEAR(node->getPositionX(), 5, 1e-4);
        EXPECT_NEAR(node->getPositionY(), 5, 1e-4);
    }
}

TEST_F(ActionEaseTest, AnEaseOverAnUnreversibleActionHasNoReverse) {
    // MoveTo knows only where it is going and not where it came from, so it has no reverse. The
    // ease passes that null on instead of wrapping it.
    EXPECT_EQ(EaseSineOut::create(MoveTo::create(1, Vec2(1, 1)))->reverse(), nullptr);
    // Undoing a scale by 0 would need the factor 1/0, so there is no reverse here either.
    EXPECT_EQ(ScaleBy::create(1, 0)->reverse(), nullptr);
    EXPECT_EQ(EaseExponentialIn::create(nullptr), nullptr);
}
