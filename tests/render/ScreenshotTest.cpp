// One headless frame with the drawing kinds together (a sheet sprite, Chinese and English labels, a
// label baked through a render texture, a tile map), saved as a PNG in the build folder and checked
// at a few points.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/label/LabelTTF.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "render/RenderTest.h"

using namespace eng;

namespace {
const char* kFont = "FZY4JW--GB1-0.ttf";
}

class ScreenshotTest : public RenderTest {
protected:
    int lit(const Rect& r) const {
        int n = 0;
        for (float y = r.getMinY() + 0.5f; y < r.getMaxY(); y += 1)
            for (float x = r.getMinX() + 0.5f; x < r.getMaxX(); x += 1) {
                Color4B c = pixelAt(x, y);
                n += c.r + c.g + c.b > 150;
            }
        return n;
    }
};

TEST_F(ScreenshotTest, SheetSpriteLabelsBakedLabelAndTileMap) {
    TMXTiledMap* map = TMXTiledMap::create("maps/sample_sea.tmx");
    ASSERT_NE(map, nullptr) << TMXTiledMap::getLastError();
    map->setScale(0.45f);
    scene()->addChild(map);  // lower-left corner at the origin: (0, 0)-(345.6, 777.6)

    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("animation/figures.plist"));
    Sprite* hero = Sprite::createWithSpriteFrameName("hero_1_idle_1.png");
    ASSERT_NE(hero, nullptr);
    hero->setScale(2);
    hero->setPosition(500, 650);
    scene()->addChild(hero);
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist"));
    Sprite* red = Sprite::createWithSpriteFrameName("red.png");
    red->setScale(4);
    red->setPosition(500, 450);
    scene()->addChild(red);

    LabelTTF* zh = LabelTTF::create("收集所有金币", kFont, 56);
    zh->setPosition(320, 1200);
    LabelTTF* en = LabelTTF::create("Glimmer Dash", kFont, 56);
    en->setColor(Color3B(120, 220, 255));
    en->setPosition(320, 1110);
    scene()->addChild(zh);
    scene()->addChild(en);

    // Baked like an outlined title: a ring of copies in the outline colour, then the text on top.
    LabelTTF* title = LabelTTF::create("闯关 Level 7", kFont, 48);
    const float s = 3;
    Size box(title->getContentSize().width + 2 * s, title->getContentSize().height + 2 * s);
    RenderTexture* baked = RenderTexture::create(box.width, box.height);
    ASSERT_NE(baked, nullptr);
    ASSERT_TRUE(baked->begin());
    title->setColor(Color3B(200, 60, 0));
    title->setBlendFunc(BlendFunc{BlendFactor::SrcAlpha, BlendFactor::One});
    for (int a = 0; a < 360; a += 15) {
        float rad = a * 3.14159265f / 180;
        title->setPosition(box.width / 2 + s * std::sin(rad), box.height / 2 + s * std::cos(rad));
        baked->drawNode(title);
    }
    title->setColor(Color3B(255, 230, 80));
    title->setBlendFunc(BlendFunc::normal());
    title->setPosition(box.width / 2, box.height / 2);
    baked->drawNode(title);
    baked->end();
    baked->setPosition(320, 1000);
    scene()->addChild(baked);

    frames(1);
    ASSERT_TRUE(saveScreenshot("render_screenshot.png"));

    EXPECT_TRUE(isColour(pixelAt(500.5f, 450.5f), Color4B(255, 0, 0, 255)));
    EXPECT_GT(lit(hero->boundingBox()), 200);
    EXPECT_GT(lit(zh->boundingBox()), 600);
    EXPECT_GT(lit(en->boundingBox()), 400);
    EXPECT_TRUE(isColour(pixelAt(320.5f, 1290.5f), Color4B(0, 0, 0, 255)));
    // The baked title: the text colour inside, the outline colour around it, upright.
    Rect b = baked->boundingBox();
    int text = 0, outline = 0;
    for (float y = b.getMinY() + 0.5f; y < b.getMaxY(); y += 1)
        for (float x = b.getMinX() + 0.5f; x < b.getMaxX(); x += 1) {
            Color4B c = pixelAt(x, y);
            text += near(c, Color4B(255, 230, 80, 255), 30);
            outline += near(c, Color4B(200, 60, 0, 255), 40);
        }
    EXPECT_GT(text, 300);
    EXPECT_GT(outline, 300);
    // Every sampled point of the map shows a tile, none of it the black behind.
    int blank = 0, samples = 0;
    for (float y = 20.5f; y < 770; y += 37)
        for (float x = 10.5f; x < 340; x += 29) {
            ++samples;
            Color4B c = pixelAt(x, y);
            blank += c.r + c.g + c.b < 60;
        }
    EXPECT_GT(samples, 200);
    EXPECT_EQ(blank, 0);
}
