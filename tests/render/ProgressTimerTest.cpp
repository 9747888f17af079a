// Bar progress timers: the revealed part for each fill direction, drawing, and the progress actions.
#include <gtest/gtest.h>

#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "render/RenderTest.h"

using namespace eng;

class ProgressTimerTest : public RenderTest {
protected:
    ProgressTimer* bar(const char* frame) {
        SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist");
        return ProgressTimer::create(Sprite::createWithSpriteFrameName(frame));
    }
};

TEST_F(ProgressTimerTest, RevealedPartFollowsRateMidpointAndPercentage) {
    struct Case {
        Vec2 rate, midpoint;
        float percent;
        Rect revealed;  // of a 16 x 16 content
    };
    const Case cases[] = {
        {{1, 0}, {0, 1}, 25, {0, 0, 4, 16}},      // from the left
        {{0, 1}, {1, 0}, 50, {0, 0, 16, 8}},      // from the bottom
        {{1, 0}, {1, 0}, 25, {12, 0, 4, 16}},     // from the right
        {{1, 0}, {0.5f, 0}, 50, {4, 0, 8, 16}},   // from the centre outwards
        {{1, 1}, {0.5f, 0.5f}, 0, {8, 8, 0, 0}},  // nothing
        {{1, 0}, {0, 1}, 150, {0, 0, 16, 16}},    // clamped to 100
    };
    for (const Case& c : cases) {
        ProgressTimer* p = bar("halves.png");
        p->setBarChangeRate(c.rate);
        p->setMidpoint(c.midpoint);
        p->setPercentage(c.percent);
        EXPECT_EQ(p->getRevealedRect(), c.revealed)
            << "rate (" << c.rate.x << ", " << c.rate.y << ") midpoint (" << c.midpoint.x << ", "
            << c.midpoint.y << ") " << c.percent << "%";
    }
}

TEST_F(ProgressTimerTest, DrawsOnlyTheRevealedPartOfItsImage) {
    // halves.png is yellow on the left, cyan on the right; rot.png green on top, blue below.
    ProgressTimer* fromLeft = bar("halves.png");
    fromLeft->setBarChangeRate(Vec2(1, 0));
    fromLeft->setMidpoint(Vec2(0, 1));
    fromLeft->setPercentage(25);
    fromLeft->setPosition(100, 100);  // covers (92, 92)-(108, 108), 4 wide shown
    ProgressTimer* fromBottom = bar("rot.png");
    fromBottom->setBarChangeRate(Vec2(0, 1));
    fromBottom->setMidpoint(Vec2(1, 0));
    fromBottom->setPercentage(75);
    fromBottom->setPosition(200, 100);  // covers (196, 92)-(204, 108), 12 high shown
    scene()->addChild(fromLeft);
    scene()->addChild(fromBottom);
    frames(1);
    EXPECT_TRUE(isColour(pixelAt(92.5f, 100.5f), Color4B(255, 255, 0, 255)));
    EXPECT_TRUE(isColour(pixelAt(95.5f, 100.5f), Color4B(255, 255, 0, 255)));
    EXPECT_TRUE(isColour(pixelAt(96.5f, 100.5f), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(isColour(pixelAt(200.5f, 92.5f), Color4B(0, 0, 255, 255)));   // rotated in the sheet
    EXPECT_TRUE(isColour(pixelAt(200.5f, 103.5f), Color4B(0, 255, 0, 255)));  // the top starts at 100
    EXPECT_TRUE(isColour(pixelAt(200.5f, 104.5f), Color4B(0, 0, 0, 255)));
}

TEST_F(ProgressTimerTest, ProgressActionsMoveThePercentageLinearly) {
    ProgressTimer* p = bar("halves.png");
    scene()->addChild(p);
    p->setPercentage(40);
    p->runAction(ProgressTo::create(0.5f, 100));  // from wherever it stands
    frames(15);
    EXPECT_NEAR(p->getPercentage(), 70, 0.01);
    frames(15);
    EXPECT_FLOAT_EQ(p->getPercentage(), 100);
    p->runAction(ProgressFromTo::create(1.0f, 100, 0));
    frames(15);
    EXPECT_NEAR(p->getPercentage(), 75, 0.01);
    frames(46);  // 60 steps of 1/60 s sum to a hair under 1 s in single precision
    EXPECT_FLOAT_EQ(p->getPercentage(), 0);
}
