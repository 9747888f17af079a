// Sprites, sprite frames from a sheet, the texture and frame caches, and sprite batches.
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Director.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "render/RenderTest.h"

using namespace eng;

namespace {
// Checks how sprites take their picture, size and placement from sheet frames or whole textures,
// and how the texture and frame caches share and drop them. Placement is verified by probing
// pixels around a sprite drawn at a known point, cache behaviour by pointer identity and entry
// counts. The cache tests depend on reference counts: a sprite outside any scene has to be
// retained before the autorelease pool is drained, and unused entries can be dropped once nothing
// but the cache holds them. SetUp loads the sheet, so the tests start with its three frames
// cached.
const Color4B kBlack(0, 0, 0, 255), kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255),
    kYellow(255, 255, 0, 255), kCyan(0, 255, 255, 255);
}  // namespace

class SpriteTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist"));
    }
};

// The sheet: "red.png" is trimmed (16 x 16 of 24 x 20, offset (2, -1)); "rot.png" (8 x 16, green top,
// blue bottom) is stored turned clockwise; "halves.png" is yellow left, cyan right.
TEST_F(SpriteTest, FramesArePlacedByOffsetRotationAndFlips) {
    // Probes come in pairs around an edge where placement matters: a coloured pixel just inside
    // the quad and a black one just outside, so a shift of one pixel fails.
    struct Probe {
        float dx, dy;  // from the sprite's centre
        Color4B colour;
    };
    struct Case {
        const char* frame;
        bool flipX, flipY;
        std::vector<Probe> probes;
    };
    // Sprites sit at (100, 100); probes are pixel centres. red.png's quad covers (6, 1)-(22, 17) of its
    // 24 x 20, so (94, 91)-(110, 107) in the world.
    const std::vector<Case> cases = {
        {"red.png",
         false,
         false,
         {{-5.5f, -8.5f, kRed},
          {9.5f, 6.5f, kRed},
          {-6.5f, 0.5f, kBlack},
          {10.5f, 0.5f, kBlack},
          {0.5f, -9.5f, kBlack},
          {0.5f, 7.5f, kBlack}}},
        {"red.png",
         true,
         false,
         {{-9.5f, 0.5f, kRed}, {5.5f, 0.5f, kRed}, {-10.5f, 0.5f, kBlack}, {6.5f, 0.5f, kBlack}}},
        {"red.png",
         false,
         true,
         {{0.5f, -6.5f, kRed}, {0.5f, -7.5f, kBlack}, {0.5f, 8.5f, kRed}, {0.5f, 9.5f, kBlack}}},
        {"rot.png",
         false,
         false,
         {{0.5f, 4.5f, kGreen}, {0.5f, -4.5f, kBlue}, {-4.5f, 0.5f, kBlack}, {0.5f, 8.5f, kBlack}}},
        {"rot.png", false, true, {{0.5f, 4.5f, kBlue}, {0.5f, -4.5f, kGreen}}},
        {"halves.png", false, false, {{-5.5f, 0.5f, kYellow}, {6.5f, 0.5f, kCyan}}},
        {"halves.png", true, false, {{-5.5f, 0.5f, kCyan}, {6.5f, 0.5f, kYellow}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.frame) + (c.flipX ? " flipX" : "") + (c.flipY ? " flipY" : ""));
        Sprite* s = Sprite::createWithSpriteFrameName(c.frame);
        ASSERT_NE(s, nullptr);
        s->setPosition(100, 100);
        // A flip mirrors the quad within the untrimmed 24 x 20 box, not just the image. With flipX
        // red.png covers x from 24 - 22 = 2 to 18, which is 90 to 106 in the world; with flipY it
        // covers y from 20 - 17 = 3 to 19, which is 93 to 109.
        s->setFlipX(c.flipX);
        s->setFlipY(c.flipY);
        scene()->addChild(s);
        frames(1);
        for (const Probe& p : c.probes) {
            SCOPED_TRACE(testing::Message() << "at (" << p.dx << ", " << p.dy << ")");
            EXPECT_TRUE(isColour(pixelAt(100 + p.dx, 100 + p.dy), p.colour));
        }
        // Each case needs the spot empty again, or its black probes could hit the previous sprite.
        s->removeFromParent();
    }
}

TEST_F(SpriteTest, ContentSizeIsTheOriginalSizeAndTheQuadFollowsTheOffset) {
    Sprite* s = Sprite::createWithSpriteFrameName("red.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(24, 20));
    // The trimmed image is centred in the original size and then moved by its offset: x = (24 -
    // 16) / 2 + 2 = 6, y = (20 - 16) / 2 - 1 = 1.
    EXPECT_EQ(s->getQuadRect(), Rect(6, 1, 16, 16));
    s->setFlipX(true);
    // Mirrored in the 24-wide box: 24 - 6 - 16 = 2. The vertical position is untouched.
    EXPECT_EQ(s->getQuadRect(), Rect(2, 1, 16, 16));
    Sprite* r = Sprite::createWithSpriteFrameName("rot.png");
    EXPECT_TRUE(r->isTextureRectRotated());
    // The size is that of the upright picture, although the sheet stores it lying on its side.
    EXPECT_EQ(r->getContentSize(), Size(8, 16));
    EXPECT_EQ(r->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(SpriteTest, TextureCacheSharesImagesAndDropsOnlyUnusedOnes) {
    TextureCache& cache = TextureCache::getInstance();
    Texture2D* a = cache.addImage("sheet.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(cache.addImage(fixture("sheet.png")), a);  // full path and asset name meet
    // Frames from the sheet refer to the cached texture as well, so they do not load a second
    // copy.
    EXPECT_EQ(SpriteFrameCache::getInstance().getSpriteFrame("red.png")->getTexture(), a);
    EXPECT_EQ(a->getContentSize(), Size(64, 32));

    Sprite* s = Sprite::create("sheet.png");
    // The sprite has no parent, so without this the drain below would destroy it and with it the
    // last use of the texture.
    s->retain();
    // The frames also hold the texture. They have to go first, and the pool has to be drained, so
    // that the sprite is the one user left.
    SpriteFrameCache::getInstance().removeAllSpriteFrames();
    AutoreleasePool::shared().drain();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.textureForKey("sheet.png"), a) << "still shown by a sprite";
    // Drops the last reference to the sprite, which lets go of the texture; the next sweep may
    // then remove it.
    s->release();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.textureForKey("sheet.png"), nullptr);
}

TEST_F(SpriteTest, MissingOrEmptyImagesGiveNullAndOneLineNamingTheFile) {
    // A file that does not exist, one that exists but is no image, and an empty name.
    for (const char* name : {"no/such/image.png", "sheet.plist", ""}) {
        SCOPED_TRACE(name);
        CapturedLog log;
        EXPECT_EQ(Sprite::create(name), nullptr);
        ASSERT_EQ(log.lines().size(), 1u);
        // The name is searched for with its quotes, so even the empty name has to appear in the
        // message as a quoted pair.
        EXPECT_NE(log.lines()[0].find(std::string("\"") + name + "\""), std::string::npos) << log.lines()[0];
    }
    CapturedLog log;
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nothing.png"), nullptr);
    EXPECT_EQ(log.count("\"nothing.png\""), 1u);
}

TEST_F(SpriteTest, ReinitialisingWithATextureResetsTheLookButKeepsThePlace) {
    Sprite* s = Sprite::createWithSpriteFrameName("red.png");
    Node* parent = Node::create();
    parent->addChild(s, 11, 42);
    s->setPosition(30, 40);
    s->setScale(1.5f);
    s->setOpacity(100);
    s->setColor(Color3B(10, 20, 30));
    s->setFlipX(true);
    s->setFlipY(true);
    Texture2D* plain = TextureCache::getInstance().addImage("sheet.png");
    // Initialises a sprite that is already in use: texture, rectangle, size, opacity, colour and
    // flips start afresh, while position, scale, parent, z-order and tag have to survive.
    ASSERT_TRUE(s->initWithTexture(plain));
    EXPECT_EQ(s->getTexture(), plain);
    EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 64, 32));
    EXPECT_EQ(s->getContentSize(), Size(64, 32));
    EXPECT_EQ(s->getOpacity(), 255);
    EXPECT_EQ(s->getColor(), Color3B::white());
    EXPECT_FALSE(s->isFlipX());
    EXPECT_FALSE(s->isFlipY());
    EXPECT_EQ(s->getPosition(), Vec2(30, 40));
    EXPECT_EQ(s->getScale(), 1.5f);
    EXPECT_EQ(s->getParent(), parent);
    EXPECT_EQ(s->getZOrder(), 11);
    EXPECT_EQ(s->getTag(), 42);
}

TEST_F(SpriteTest, DisplayedFrameBringsItsTextureRectAndSize) {
    Sprite* s = Sprite::create("sheet.png");
    SpriteFrame* rot = SpriteFrameCache::getInstance().getSpriteFrame("rot.png");
    s->setDisplayFrame(rot);
    EXPECT_TRUE(s->isFrameDisplayed(rot));
    EXPECT_EQ(s->displayFrame(), rot);
    EXPECT_EQ(s->getContentSize(), Size(8, 16));
    // The rectangle gives the frame's origin in the sheet with its upright width and height, not
    // the turned 16 x 8 area it occupies there.
    EXPECT_EQ(s->getTextureRect(), Rect(16, 0, 8, 16));
    // Taking a whole image again forgets the frame.
    s->setTexture(TextureCache::getInstance().addImage("sheet.png"));
    EXPECT_FALSE(s->isFrameDisplayed(rot));
    EXPECT_EQ(s->getContentSize(), Size(64, 32));
    // With no cached frame set, the sprite still supplies one that describes its current texture
    // and rectangle.
    SpriteFrame* made = s->displayFrame();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getRect(), Rect(0, 0, 64, 32));
}

TEST_F(SpriteTest, SheetFramesCanBeRemovedAndUnusedOnesDropped) {
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    EXPECT_EQ(frames.getSpriteFrameCount(), 3u);
    Sprite* s = Sprite::createWithSpriteFrameName("halves.png");
    s->retain();
    // Releases what the pool still holds, so the sprite's own reference is what marks halves.png
    // as used in the sweep.
    AutoreleasePool::shared().drain();
    frames.removeUnusedSpriteFrames();
    EXPECT_TRUE(frames.hasSpriteFrame("halves.png"));
    EXPECT_FALSE(frames.hasSpriteFrame("red.png"));
    // Removal by file does not spare frames in use: halves.png leaves the cache while the sprite
    // still shows it.
    frames.removeSpriteFramesFromFile("sheet.plist");
    EXPECT_EQ(frames.getSpriteFrameCount(), 0u);
    ASSERT_TRUE(frames.addSpriteFramesWithFile("sheet.plist"));  // loads again once removed
    EXPECT_EQ(frames.getSpriteFrameCount(), 3u);
    s->release();
}

TEST_F(SpriteTest, BatchDrawsItsSpritesTogetherAdditively) {
    SpriteBatchNode* batch = SpriteBatchNode::create("sheet.png", 29);
    ASSERT_NE(batch, nullptr);
    batch->setBlendFunc(BlendFunc::additive());
    scene()->addChild(batch);
    for (int i = 0; i < 3; ++i) {
        Sprite* s = Sprite::createWithSpriteFrameName("red.png");  // quads at 194 + 4i .. 210 + 4i
        s->setColor(Color3B(100, 0, 0));
        s->setPosition(200 + i * 4.0f, 300);
        batch->addChild(s);
    }
    Sprite* other = Sprite::create();  // no texture of the batch: refused
    // Opened just before the refused call, so the count covers that message and not the set-up.
    CapturedLog log;
    batch->addChild(other);
    EXPECT_EQ(other->getParent(), nullptr);
    EXPECT_EQ(log.count("sprite batch"), 1u);

    Renderer* r = Director::getInstance()->getRenderer();
    // Both drawing modes must give the same pixels; they differ in draw calls, one per sprite or
    // one for the whole batch. The batch is all that the scene holds, so the renderer's count is
    // the batch's own.
    for (bool geometry : {false, true}) {
        SCOPED_TRACE(geometry ? "one geometry call" : "a copy per sprite");
        r->setBatchAsGeometry(geometry);
        frames(1);
        EXPECT_EQ(r->getDrawCalls(), geometry ? 1u : 3u);
        EXPECT_TRUE(isColour(pixelAt(196.5f, 300.5f), Color4B(100, 0, 0, 255)));  // one sprite only
        EXPECT_TRUE(isColour(pixelAt(200.5f, 300.5f), Color4B(200, 0, 0, 255)));  // two
        // The three quads start at 194, 198 and 202, so all of them cover 205.5, and 3 * 100 = 300
        // is held at 255.
        EXPECT_TRUE(isColour(pixelAt(205.5f, 300.5f), Color4B(255, 0, 0, 255)));  // three, clamped
        EXPECT_TRUE(isColour(pixelAt(193.5f, 300.5f), Color4B(0, 0, 0, 255)));
    }
    // Leaves the renderer in the mode of the first round rather than in geometry mode.
    r->setBatchAsGeometry(false);
}
