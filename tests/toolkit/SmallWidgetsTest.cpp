// The small widgets: nine-slice borders, images and spacers, the two progress bars, the flipping
// card and the row of dots.
#include <gtest/gtest.h>

#include "engine/label/LabelTTF.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "toolkit/ToolkitTest.h"
#include "ui/BorderNode.h"
#include "ui/Image.h"
#include "ui/ProgressBar.h"
#include "ui/ReverseNode.h"
#include "ui/SelectSwitchNode.h"

using eng::Rect;
using eng::Size;
using eng::Vec2;

class SmallWidgetsTest : public ToolkitTest {};

// The test checks each slice by its numbers first, then by what is drawn.
TEST_F(SmallWidgetsTest, BorderCornersStayAndEdgesStretch) {
    BorderNode* b = BorderNode::borderWithImage(100, 60, "square20.png");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getContentSize(), Size(100, 60));
    ASSERT_EQ(b->getChildrenCount(), 9u);
    struct Expect {
        Rect src;
        Vec2 pos;
        float sx, sy;
    };
    // Source rects count down from the image's top and positions up from the node's bottom, so the
    // slice at (0, 0) belongs at (0, 60). Edge strips are one pixel thick, so their scale equals
    // the length left between two 10-pixel corners: 100 - 20 = 80 across and 60 - 20 = 40 up. The
    // rows must stay in child order.
    const Expect table[] = {
        {Rect(0, 0, 10, 10), Vec2(0, 60), 1, 1},    {Rect(0, 10, 10, 10), Vec2(0, 0), 1, 1},
        {Rect(10, 10, 10, 10), Vec2(100, 0), 1, 1}, {Rect(10, 0, 10, 10), Vec2(100, 60), 1, 1},
        {Rect(10, 0, 1, 10), Vec2(50, 60), 80, 1},  {Rect(10, 10, 1, 10), Vec2(50, 0), 80, 1},
        {Rect(0, 10, 10, 1), Vec2(0, 30), 1, 40},   {Rect(10, 10, 10, 1), Vec2(100, 30), 1, 40},
        {Rect(10, 10, 1, 1), Vec2(50, 30), 80, 40},
    };
    for (size_t i = 0; i < 9; ++i) {
        auto* s = static_cast<eng::Sprite*>(b->getChildren()[i]);
        SCOPED_TRACE(i);
        EXPECT_EQ(s->getTextureRect(), table[i].src);
        EXPECT_EQ(s->getPosition(), table[i].pos);
        EXPECT_FLOAT_EQ(s->getScaleX(), table[i].sx);
        EXPECT_FLOAT_EQ(s->getScaleY(), table[i].sy);
    }
    // drawn, the middle shows the image's centre colour and the corners its frame
    b->setPosition(100, 100);
    scene()->addChild(b);
    frames(1);
    // The border's lower left corner is at (100, 100), so half of 100 x 60 puts the middle at
    // (150, 130).
    EXPECT_EQ(pixelAt(150, 130).r, 200);
    EXPECT_EQ(pixelAt(100.5f, 100.5f).b, 200);
}

// Two 10-pixel corners do not fit in a width of 10: the stretch would be 10 - 20 = -10, and a
// negative scale draws a slice mirrored. The scales must therefore not fall below zero.
TEST_F(SmallWidgetsTest, BorderSmallerThanItsImageDoesNotMirror) {
    BorderNode* b = BorderNode::borderWithImage(10, 10, "square20.png");
    ASSERT_NE(b, nullptr);
    for (eng::Node* c : b->getChildren()) {
        EXPECT_GE(c->getScaleX(), 0);
        EXPECT_GE(c->getScaleY(), 0);
    }
    CapturedLog log;
    EXPECT_EQ(BorderNode::borderWithImage(10, 10, "no_such.png"), nullptr);
    EXPECT_GE(log.count("BorderNode"), 1u);
}

TEST_F(SmallWidgetsTest, ImageAndSpaceSizes) {
    ui::Image* img = ui::Image::create("item40.png");
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->getContentSize(), Size(40, 40));
    EXPECT_EQ(img->getSprite()->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(ui::Image::create("missing.png"), nullptr);
    EXPECT_EQ(ui::Space::create(Size(7, 9))->getContentSize(), Size(7, 9));
}

TEST_F(SmallWidgetsTest, ProgressBarPastItsMaximumIsFull) {
    ui::ProgressBar* bar = ui::ProgressBar::create("square20.png", "item40.png");
    ASSERT_NE(bar, nullptr);
    scene()->addChild(bar);
    struct Case {
        float value;
        float percent;
        const char* label;
    };
    // At 150 of 100 the timer stops at 100 percent while the label still tells the real value. The
    // check after the loop expects the label left by the last row, so that row has to stay last.
    const Case table[] = {{150, 100, "150.00/100.00"}, {25, 25, "25.00/100.00"}, {100, 100, "100.00/100.00"}};
    for (const Case& c : table) {
        bar->setValue(c.value);
        frames(2);
        EXPECT_FLOAT_EQ(bar->getTimer()->getPercentage(), c.percent) << c.value;
        EXPECT_EQ(bar->getLabel()->getString(), c.label);
    }
    bar->setMax(50);  // only the next change uses it
    EXPECT_EQ(bar->getLabel()->getString(), "100.00/100.00");
    // Measured against the new maximum, 20 / 50 gives 40 percent.
    bar->setValue(20);
    frames(2);
    EXPECT_FLOAT_EQ(bar->getTimer()->getPercentage(), 40);
}

TEST_F(SmallWidgetsTest, BarReadsTheValueItShowsAndRunsDown) {
    Bar* bar = Bar::create("item40.png", 0, 100, 0, nullptr);
    ASSERT_NE(bar, nullptr);
    scene()->addChild(bar);
    EXPECT_EQ(bar->getContentSize(), Size(40, 40));
    bar->setValue(100);
    frames(15);  // a quarter of a second into the half-second fill
    // One frame of the fill moves the bar by 100 / 30, about 3.3, so a tolerance of 2 allows less
    // than a frame of drift.
    EXPECT_NEAR(bar->getValue(), 50, 2);
    frames(30);
    EXPECT_EQ(bar->getValue(), 100);

    int finished = 0;
    bar->m_finishedHandler = [&] { ++finished; };
    bar->setEndValue(300);
    EXPECT_EQ(bar->getEndValue(), 100);
    bar->setEndValue(20);
    bar->runBarAction(0.5f);
    EXPECT_TRUE(bar->isRunning());
    // The run takes 30 frames; two more leave room for the handler, which has to be called exactly
    // once.
    frames(32);
    EXPECT_EQ(bar->getValue(), 20);
    EXPECT_EQ(finished, 1);
    // This run needs 15 frames and is stopped after 8. The 30 frames that follow would bring out a
    // handler call that stopAction() had not prevented.
    bar->startAction(0.25f);
    frames(8);
    bar->stopAction();
    EXPECT_FALSE(bar->isRunning());
    frames(30);
    EXPECT_EQ(finished, 1);  // stopped before its end
    bar->setType(1);
    EXPECT_EQ(bar->getTimer()->getBarChangeRate(), Vec2(0, 1));
    EXPECT_EQ(bar->getTimer()->getMidpoint(), Vec2(1, 0));
}

TEST_F(SmallWidgetsTest, CardFlipsOnceAtATime) {
    eng::Node* front = ui::Image::create("item40.png");
    eng::Node* back = ui::Image::create("square20.png");
    ReverseNode* card = ReverseNode::create(front, back);
    ASSERT_NE(card, nullptr);
    scene()->addChild(card);
    EXPECT_EQ(back->getParent(), card);
    // A new card shows its back, so it has the size of the 20 x 20 image and not of the 40 x 40
    // one.
    EXPECT_EQ(card->getContentSize(), Size(20, 20));
    card->reverseCard(0.5f);
    frames(10);
    EXPECT_LT(card->getScaleX(), 1);
    card->reverseCard(0.5f);  // half done: ignored
    frames(30);
    EXPECT_TRUE(card->isFront());
    EXPECT_EQ(front->getParent(), card);
    // The hidden side has no parent, so the card itself has to keep it alive for reverse() to put
    // it back.
    EXPECT_EQ(back->getParent(), nullptr);
    EXPECT_FLOAT_EQ(card->getScaleX(), 1);
    card->reverse();
    EXPECT_FALSE(card->isFront());
    EXPECT_EQ(back->getParent(), card);
}

// Whether a flip is under way cannot be told by comparing the width with 1: a card at rest at
// scale 0.5 is already narrower, and one at scale 2 is still wider three frames into its flip. The
// card must also return to the scale it had, not to 1.
TEST_F(SmallWidgetsTest, CardDrawnAtAnyScaleFlipsOnceAtATimeAndKeepsItsScale) {
    for (float scale : {0.5f, 0.85f, 1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        eng::Node* front = ui::Image::create("item40.png");
        eng::Node* back = ui::Image::create("square20.png");
        ReverseNode* card = ReverseNode::create(front, back);
        ASSERT_NE(card, nullptr);
        card->setScale(scale);
        scene()->addChild(card);
        for (bool frontAfter : {true, false}) {
            card->reverseCard(0.5f);
            EXPECT_TRUE(card->isFlipping());
            frames(3);  // barely squeezed: the card is still wider than 1:1 at scale 2
            card->reverseCard(0.5f);
            frames(40);
            EXPECT_FALSE(card->isFlipping());
            EXPECT_EQ(card->isFront(), frontAfter);
            EXPECT_EQ(front->getParent() == card, frontAfter);
            EXPECT_FLOAT_EQ(card->getScaleX(), scale);
            EXPECT_FLOAT_EQ(card->getScaleY(), scale);
        }
        card->removeFromParent();
    }
}

TEST_F(SmallWidgetsTest, DotsFollowTheSelection) {
    SelectSwitchNode* dots = SelectSwitchNode::create(4, "dot_on.png", "dot_off.png", 6);
    ASSERT_NE(dots, nullptr);
    // Four dots of 12 with three gaps of 6 make 66 x 12. Each dot starts 12 + 6 = 18 after the one
    // before, which puts dot 2 at 36.
    EXPECT_EQ(dots->getContentSize(), Size(4 * 12 + 3 * 6, 12));
    EXPECT_EQ(dots->getDot(2)->getPosition(), Vec2(36, 0));
    scene()->addChild(dots);
    dots->setPosition(200, 200);
    auto shown = [&](int i) { return dots->getDot(i)->getTexture(); };
    // Read before anything is selected: the first dot of a new row is already lit.
    eng::Texture2D* on = shown(0);
    eng::Texture2D* off = shown(1);
    ASSERT_NE(on, off);
    dots->onSelect(0);
    EXPECT_EQ(shown(0), on);
    dots->onSelect(3);
    EXPECT_EQ(shown(3), on);
    EXPECT_EQ(shown(0), off);
    EXPECT_EQ(dots->getSelectedIndex(), 3);
    dots->onSelect(9);  // outside the row
    EXPECT_EQ(dots->getSelectedIndex(), 3);
}
