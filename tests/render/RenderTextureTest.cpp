// Render textures and clipping.
#include <gtest/gtest.h>

#include "engine/render/ClippingRegion.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "render/RenderTest.h"

using namespace eng;

// Checks two ways of limiting or redirecting drawing: nodes drawn into an off-screen texture that
// is then shown as a node, and clipping nodes that cut their children to a rectangle. Both are
// judged by pixels just inside and just outside the expected edges, after one frame. SetUp loads
// the sheet that the sprites' frame names come from.
class RenderTextureTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist"));
    }
};

TEST_F(RenderTextureTest, EmptySizeFailsAndSaysWhy) {
    for (Size s : {Size(0, 10), Size(10, -1)}) {
        // A fresh log for each size, so the count of 1 belongs to this call alone.
        CapturedLog log;
        EXPECT_EQ(RenderTexture::create(s.width, s.height), nullptr);
        EXPECT_EQ(log.count("render texture: empty size"), 1u);
    }
}

TEST_F(RenderTextureTest, WhatIsDrawnInShowsUprightAndStraightAlpha) {
    RenderTexture* rt = RenderTexture::create(40, 40);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->getContentSize(), Size(40, 40));
    Sprite* rot = Sprite::createWithSpriteFrameName("rot.png");  // green top, blue bottom
    // Positions are in the texture's own space, from its lower-left corner; the sprites never join
    // the scene and are drawn solely by drawNode().
    rot->setPosition(10, 20);
    Sprite* faint = Sprite::createWithSpriteFrameName("halves.png");
    faint->setOpacity(128);
    faint->setPosition(30, 20);
    // Drawing into the texture happens between begin() and end(); begin() can fail, so the test
    // stops there if it does.
    ASSERT_TRUE(rt->begin());
    rt->drawNode(rot);
    rt->drawNode(faint);
    rt->end();

    rt->setPosition(300, 300);  // by its centre: the texture covers (280, 280)-(320, 320)
    scene()->addChild(rt);
    frames(1);
    // The 8 x 16 sprite at (10, 20) lands centred on (290, 300) and covers (286, 292)-(294, 308),
    // so 304.5 is in its green upper half and 295.5 in the blue lower one.
    EXPECT_TRUE(isColour(pixelAt(290.5f, 304.5f), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(isColour(pixelAt(290.5f, 295.5f), Color4B(0, 0, 255, 255)));
    EXPECT_TRUE(isColour(pixelAt(285.5f, 300.5f), Color4B(0, 0, 0, 255)));  // still transparent
    // Half-transparent yellow over black: drawn once at half strength, not darkened twice.
    EXPECT_TRUE(isColour(pixelAt(306.5f, 300.5f), Color4B(128, 128, 0, 255), 3));
}

TEST_F(RenderTextureTest, ClipsKeepChildrenInsideTheirRectangleAndNest) {
    auto bigRed = [] {
        Sprite* s = Sprite::createWithSpriteFrameName("red.png");
        s->setScale(10);  // 160 x 160 of red around its centre
        return s;
    };
    ClippingNode* outer = ClippingNode::create(Size(50, 50));
    outer->setPosition(100, 100);
    Sprite* a = bigRed();
    // Centred in the clip, the red reaches from -55 to 105 on both axes and overflows the 50 x 50
    // area on each side.
    a->setPosition(25, 25);
    outer->addChild(a);
    ClippingNode* inner = ClippingNode::create(Size(50, 50));
    inner->setPosition(130, 130);  // overlaps the outer clip in (130, 130)-(150, 150)
    outer->setZOrder(1);
    Node* holder = Node::create();
    Sprite* b = bigRed();
    b->setPosition(0, 0);
    inner->addChild(b);
    outer->addChild(inner);
    inner->setPosition(30, 30);  // in the outer's space: world (130, 130)
    holder->addChild(outer);
    scene()->addChild(holder);
    frames(1);
    // The outer clip covers (100, 100)-(150, 150) in the world; these two probes are its first and
    // last pixel, and the next two lie just outside its left and top edges.
    EXPECT_TRUE(isColour(pixelAt(100.5f, 100.5f), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(isColour(pixelAt(149.5f, 149.5f), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(isColour(pixelAt(99.5f, 120.5f), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(isColour(pixelAt(120.5f, 150.5f), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(isColour(pixelAt(155.5f, 155.5f), Color4B(0, 0, 0, 255))) << "inner clip meets the outer";
    // This is the inner node's own rectangle in world points, 100 + 30 on each axis, not cut down
    // by the outer clip.
    EXPECT_EQ(ClippingRegion::forNode(inner), Rect(130, 130, 50, 50));
}
