// TrueType labels: sizes, boxes, baking once per change, colour, and Chinese text.
#include <gtest/gtest.h>

#include "engine/label/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "render/RenderTest.h"

using namespace eng;

namespace {
// Checks text labels by their measured size, by a counter of how often their text was baked, and
// by reading back the pixels of a drawn frame. Size and bake checks work straight after create()
// or setString(), without drawing, while pixel checks need the label in the scene and a frames()
// call first. The pixel tests use lower limits rather than exact images, which leaves room for
// differences in how glyphs are rasterised.
const char* kFont = "FZY4JW--GB1-0.ttf";
}

class LabelTest : public RenderTest {
protected:
    // Lit pixels of the frame inside a label's bounding box.
    int litPixels(const Node* label) const {
        // Samples are taken at pixel centres, hence the 0.5 offset from the box's edge.
        Rect b = label->boundingBox();
        int lit = 0;
        for (float y = b.getMinY() + 0.5f; y < b.getMaxY(); y += 1)
            for (float x = b.getMinX() + 0.5f; x < b.getMaxX(); x += 1) {
                Color4B c = pixelAt(x, y);
                // The channels add up to at most 765; a sum above 200 counts solid strokes and
                // leaves out the faintest edge pixels.
                lit += (c.r + c.g + c.b) > 200;
            }
        return lit;
    }
};

TEST_F(LabelTest, EmptyTextOrSizeZeroGivesAnEmptyLabel) {
    for (auto [text, size] : {std::pair<const char*, float>{"", 24}, {"OK", 0}}) {
        LabelTTF* l = LabelTTF::create(text, kFont, size);
        // Nothing to draw is not a failure: the label exists with a zero size and can be added to
        // a scene like any other.
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->getContentSize(), Size(0, 0)) << "\"" << text << "\" at " << size;
        scene()->addChild(l);
    }
    frames(1);  // draws nothing, and does not fail
}

TEST_F(LabelTest, ContentSizeIsTheTextOrTheBox) {
    LabelTTF* one = LabelTTF::create("Glimmer", kFont, 24);
    Size line = one->getContentSize();
    EXPECT_GT(line.width, 40);
    EXPECT_GT(line.height, 20);
    EXPECT_EQ(one->getAnchorPoint(), Vec2(0.5f, 0.5f));

    const char* longText = "Glimmer Dash collects every coin in the maze";
    // A box height of 0 fixes the width alone and lets the height grow with the wrapped lines.
    LabelTTF* grows = LabelTTF::create(longText, kFont, 24, Size(120, 0), TextAlign::Left);
    EXPECT_EQ(grows->getContentSize().width, 120);
    EXPECT_GE(grows->getContentSize().height, 3 * line.height) << "wrapped to several lines";
    LabelTTF* fixed = LabelTTF::create(longText, kFont, 24, Size(120, 50), TextAlign::Left);
    // The same text needs at least three lines, yet a box with both sides given keeps its 50
    // points of height.
    EXPECT_EQ(fixed->getContentSize(), Size(120, 50));
    // Chinese has no spaces: it must still wrap inside the box.
    LabelTTF* zh = LabelTTF::create("收集所有的金币和宝石才能打开出口", kFont, 24, Size(120, 0));
    EXPECT_GE(zh->getContentSize().height, 2 * line.height);
}

TEST_F(LabelTest, BakesOncePerChangeNeverPerFrame) {
    LabelTTF* l = LabelTTF::create("1", kFont, 30);
    scene()->addChild(l);
    // Read after creation, so the checks below count further bakes and do not depend on how many
    // creation took.
    unsigned baked = l->getBakeCount();
    frames(10);
    EXPECT_EQ(l->getBakeCount(), baked);
    float narrow = l->getContentSize().width;
    l->setString("12345");
    EXPECT_EQ(l->getBakeCount(), baked + 1);
    EXPECT_GT(l->getContentSize().width, narrow);
    l->setString("12345");  // same text: nothing to do
    l->setColor(Color3B(255, 0, 0));
    l->setOpacity(100);
    frames(3);
    // Still one more than at the start: the repeated text, the colour and the opacity caused no
    // bake, even with frames drawn in between.
    EXPECT_EQ(l->getBakeCount(), baked + 1);
    EXPECT_EQ(l->getColor(), Color3B(255, 0, 0));
}

TEST_F(LabelTest, ChineseAndEnglishRenderInTheirColour) {
    LabelTTF* ni = LabelTTF::create("你", kFont, 60);
    LabelTTF* hao = LabelTTF::create("好", kFont, 60);
    LabelTTF* en = LabelTTF::create("Go", "", 60);  // the default font
    ni->setPosition(100, 200);
    hao->setPosition(200, 200);
    en->setPosition(300, 200);
    en->setColor(Color3B(255, 0, 0));
    for (LabelTTF* l : {ni, hao, en}) scene()->addChild(l);
    frames(1);
    int a = litPixels(ni), b = litPixels(hao);
    EXPECT_GT(a, 150);
    EXPECT_GT(b, 150);
    // Missing glyphs would all be the same box.
    int differ = 0;
    // The second label stands 100 points to the right of the first, so adding 100 to x compares
    // the same spot in both glyphs.
    Rect r = ni->boundingBox();
    for (float y = 0.5f; y < r.size.height; y += 1)
        for (float x = 0.5f; x < r.size.width; x += 1)
            differ += !near(pixelAt(r.getMinX() + x, r.getMinY() + y),
                            pixelAt(r.getMinX() + x + 100, r.getMinY() + y));
    EXPECT_GT(differ, 100);
    // Red text: no green or blue anywhere in it.
    Rect e = en->boundingBox();
    // Over the black background a smoothed edge of red text is just a darker red, so green and
    // blue stay near 0 even there.
    int red = 0, other = 0;
    for (float y = e.getMinY() + 0.5f; y < e.getMaxY(); y += 1)
        for (float x = e.getMinX() + 0.5f; x < e.getMaxX(); x += 1) {
            Color4B c = pixelAt(x, y);
            red += c.r > 128;
            other += c.g > 8 || c.b > 8;
        }
    EXPECT_GT(red, 100);
    EXPECT_EQ(other, 0);
}
