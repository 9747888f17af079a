// Fingers on the direction buttons and the direction they give.
#include <gtest/gtest.h>

#include "play/TouchBookkeeping.h"

namespace {

using TB = TouchBookkeeping;
// These are the hit results passed to began() and moved(), where 0 stands for no button. The
// constants without "Result", such as TB::kUp, are what isPressed() and count() take.
constexpr int U = TB::kResultUp, D = TB::kResultDown, L = TB::kResultLeft, R = TB::kResultRight;

// Opposite buttons cancel on their own axis and leave the other axis alone: up, down and left
// together give 3, the code for left, and all four give 0.
TEST(ControlsDirection, PressedFlagsGiveTheNineCodes) {
    struct Case {
        bool up, down, left, right;
        int dir;
    } cases[] = {
        {false, false, false, false, 0}, {true, false, false, false, 1}, {false, true, false, false, 2},
        {false, false, true, false, 3},  {false, false, false, true, 4}, {true, false, true, false, 5},
        {true, false, false, true, 6},   {false, true, true, false, 7},  {false, true, false, true, 8},
        {true, true, false, false, 0},   {false, false, true, true, 0},  {true, true, true, false, 3},
        {true, false, true, true, 1},    {true, true, true, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TB::directionFor(c.up, c.down, c.left, c.right), c.dir)
            << c.up << c.down << c.left << c.right;
}

TEST(ControlsBookkeeping, TwoFingersWalkDiagonallyAndLiftingOneTurnsAtOnce) {
    TB tb;
    tb.reset();
    tb.began(1, R);
    tb.began(2, U);
    EXPECT_EQ(tb.direction(), 6);
    // Right is still held by finger 1, so the code drops from 6 to 4 at the lift itself, with no
    // further move event needed.
    tb.ended(2);
    EXPECT_EQ(tb.direction(), 4);
    tb.began(3, D);
    tb.began(4, U);
    EXPECT_EQ(tb.direction(), 4) << "up and down cancel";
}

// Whether a finger can press at all is settled where it comes down. One that began with 0, or
// through beganOffButtons(), stays without effect even when it later slides over a button.
TEST(ControlsBookkeeping, AFingerFromEmptyScreenNeverPressesAButton) {
    TB tb;
    tb.reset();
    tb.began(1, 0);
    tb.moved(1, L);
    EXPECT_FALSE(tb.isPressed(TB::kLeft));
    EXPECT_EQ(tb.direction(), 0);
    tb.beganOffButtons(2);  // the pause button
    tb.moved(2, U);
    EXPECT_EQ(tb.direction(), 0);
}

TEST(ControlsBookkeeping, SlidingOffReleasesAndSlidingBackPressesAgain) {
    TB tb;
    tb.reset();
    tb.began(1, U);
    // A move within the same button must not count again, so the count stays 1.
    tb.moved(1, U);
    EXPECT_TRUE(tb.isPressed(TB::kUp));
    EXPECT_EQ(tb.count(TB::kUp), 1);
    tb.moved(1, 0);
    EXPECT_FALSE(tb.isPressed(TB::kUp));
    // A repeated move off the buttons must not release twice; the count stays 0 and does not go to
    // -1.
    tb.moved(1, 0);
    EXPECT_EQ(tb.count(TB::kUp), 0);
    tb.moved(1, U);
    EXPECT_TRUE(tb.isPressed(TB::kUp));
    // Sliding straight from one button to another releases the old one and presses the new one in
    // a single call.
    tb.moved(1, R);
    EXPECT_FALSE(tb.isPressed(TB::kUp));
    EXPECT_EQ(tb.direction(), 4) << "slid from up onto right";
    tb.ended(1);
    EXPECT_EQ(tb.direction(), 0);
    EXPECT_FALSE(tb.knows(1));
}

// A button is pressed while its count is above zero, so the first lift only takes the count from 2
// to 1.
TEST(ControlsBookkeeping, TwoFingersOnOneButtonKeepItUntilBothLift) {
    TB tb;
    tb.reset();
    tb.began(1, L);
    tb.began(2, L);
    EXPECT_EQ(tb.count(TB::kLeft), 2);
    tb.ended(1);
    EXPECT_TRUE(tb.isPressed(TB::kLeft));
    tb.ended(2);
    EXPECT_FALSE(tb.isPressed(TB::kLeft));
}

// A release has to depend on what this finger holds now, not on where it began. If finger 1 were
// still tied to up, its later move or its lift would take the count from 1 to 0 under finger 2.
TEST(ControlsBookkeeping, AFingerOffItsButtonCannotReleaseAnotherFingersHold) {
    TB tb;
    tb.reset();
    tb.began(1, U);
    tb.moved(1, 0);  // finger 1 slides off up
    tb.began(2, U);  // finger 2 now holds up
    tb.moved(1, 0);  // finger 1 keeps moving off the buttons
    EXPECT_TRUE(tb.isPressed(TB::kUp));
    tb.ended(1);
    EXPECT_TRUE(tb.isPressed(TB::kUp));
    EXPECT_EQ(tb.count(TB::kUp), 1);
    tb.ended(2);
    EXPECT_FALSE(tb.isPressed(TB::kUp));
}

TEST(ControlsBookkeeping, UnknownTouchesAndResetAreHarmless) {
    TB tb;
    tb.reset();
    // Moves and lifts of an id that never began are ignored, so no count changes.
    tb.moved(9, U);
    tb.ended(9);
    EXPECT_EQ(tb.direction(), 0);
    tb.began(1, D);
    tb.reset();
    EXPECT_FALSE(tb.isPressed(TB::kDown));
    // The reset has already forgotten finger 1, so its late lift leaves the count at 0, not -1.
    tb.ended(1);
    EXPECT_EQ(tb.count(TB::kDown), 0);
}

}  // namespace
