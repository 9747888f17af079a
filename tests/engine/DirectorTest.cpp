/*
 * Checks how the design resolution is chosen from the frame size, and how the director then fits
 * it to the window. The first test calls a static function and needs no state, while the second
 * changes the shared director and puts it back.
 */
#include <gtest/gtest.h>

#include "engine/app/Director.h"

using eng::Director;
using eng::Size;

// The aspect ratio decides the width: up to and including 640/900 it is 640, while 641/900, about
// 0.7122, already gives 768.
TEST(DesignResolution, FixedWidthRule) {
    struct Case {
        float w, h, designW;
    } cases[] = {
        {768, 1024, 768},  // 0.75
        {720, 1280, 640},  // 0.5625
        {640, 900, 640},   // exactly 0.7111111 in single precision
        {641, 900, 768},  {1080, 1920, 640}, {1536, 2048, 768},
    };
    for (auto& c : cases) {
        Size d = Director::designSizeForFrame(Size(c.w, c.h));
        EXPECT_EQ(d.width, c.designW) << c.w << "x" << c.h;
        EXPECT_EQ(d.height, 1366);
    }
}

TEST(DesignResolution, WidthFillsTheFrameAndHeightFollowsTheAspect) {
    Director* d = Director::getInstance();
    // The director is shared by the whole test program, so its sizes are saved here and restored
    // at the end.
    Size keepFrame = d->getFrameSize();
    Size keepDesign = d->getDesignResolutionSize();
    d->setFrameSize(Size(720, 1280));
    d->setDesignResolutionSize(640, 1366);
    EXPECT_FLOAT_EQ(d->getWinSize().width, 640);
    // The requested height of 1366 gives way to the frame's aspect: 1280 * 640 / 720 is about
    // 1137.8.
    EXPECT_FLOAT_EQ(d->getWinSize().height, 1280 * 640.0f / 720);
    EXPECT_FLOAT_EQ(d->getViewScaleX(), 720.0f / 640);
    // A tap at the window's top-left is the design's top-left, y up.
    eng::Vec2 gl = d->convertToGL({0, 0});
    EXPECT_FLOAT_EQ(gl.y, d->getWinSize().height);
    d->setFrameSize(keepFrame);
    d->setDesignResolutionSize(keepDesign.width, keepDesign.height);
}
