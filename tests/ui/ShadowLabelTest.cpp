/*
 * Checks how a shadowed label is put together from two plain ones. The shadow is the label's only
 * direct child and the text is a child of the shadow, so moving the shadow moves both, and the
 * text's place is given from the shadow's lower-left corner. The tests cover the offset for each
 * direction, the separate colours and opacities, and the rebuilding when the string changes.
 */
#include <string>

#include "engine/label/LabelTTF.h"
#include "ui/ShadowLabel.h"
#include "ui/UiFixture.h"

using eng::Color3B;
using eng::Vec2;

namespace {

const char* const kFont = "FZY4JW--GB1-0.ttf";

class ShadowLabelTest : public UiTest {};

TEST_F(ShadowLabelTest, ShadowSitsBelowOrBelowRightOfTheText) {
    struct Case {
        int direction;
        float size, opacity;
        uint8_t byte;
        Vec2 offset;  // the text relative to the shadow's centre
    };
    // Direction 1 puts the text straight above the shadow; 0 and the unlisted 7 both put it up and
    // to the left. An opacity of 225.9 is cut to 225, not rounded.
    const Case cases[] = {{1, 2, 200, 200, {0, 2}}, {0, 2, 225.9f, 225, {-2, 2}}, {7, 3, 255, 255, {-3, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        ui::ShadowLabel* l = ui::ShadowLabel::create("开始", kFont, 36, Color3B(64, 98, 14),
                                                     Color3B(150, 252, 111), c.size, c.opacity, c.direction);
        ASSERT_NE(l, nullptr);
        eng::LabelTTF* shadow = l->getShadowLabel();
        eng::LabelTTF* text = l->getTextLabel();
        EXPECT_EQ(l->getChildrenCount(), 1u);
        EXPECT_EQ(text->getParent(), shadow);
        EXPECT_EQ(shadow->getOpacity(), c.byte);
        // The text is a child of the shadow but must not take on its opacity.
        EXPECT_EQ(text->getOpacity(), 255);
        EXPECT_EQ(shadow->getColor(), Color3B(150, 252, 111));
        EXPECT_EQ(text->getColor(), Color3B(64, 98, 14));
        eng::Size ss = shadow->getContentSize();
        EXPECT_EQ(text->getPosition(), Vec2(ss.width / 2 + c.offset.x, ss.height / 2 + c.offset.y));
        // The label takes the text's size; the shadow's offset does not widen it.
        EXPECT_EQ(l->getContentSize(), text->getContentSize());
        EXPECT_EQ(shadow->getPosition(), Vec2(l->getContentSize().width / 2, l->getContentSize().height / 2));
        EXPECT_EQ(l->getAnchorPoint(), Vec2(0.5f, 0.5f));
        EXPECT_FLOAT_EQ(l->getShadowSize(), c.size);
    }
}

TEST_F(ShadowLabelTest, BoxedTextTakesTheBoxAndRebuildsOnNewText) {
    // In this overload the box, 255 x 100, comes before the shadow's size 2, opacity 225 and
    // direction 1.
    ui::ShadowLabel* l = ui::ShadowLabel::create("Tap to start", kFont, 24, Color3B::white(),
                                                 Color3B::black(), 255, 100, 2, 225, 1);
    EXPECT_EQ(l->getContentSize(), eng::Size(255, 100));
    EXPECT_EQ(l->getTextLabel()->getDimensions(), eng::Size(255, 100));
    EXPECT_EQ(l->getTextLabel()->getHorizontalAlignment(), eng::TextAlign::Left);
    eng::LabelTTF* before = l->getTextLabel();
    l->setString("Go");
    EXPECT_EQ(l->getString(), "Go");
    // A new string builds new labels, so pointers fetched earlier must not be used afterwards; the
    // old one is only compared here.
    EXPECT_NE(l->getTextLabel(), before);
    EXPECT_EQ(l->getTextLabel()->getString(), "Go");
    // Still a single child, so the old pair was removed and not left under the new one.
    EXPECT_EQ(l->getChildrenCount(), 1u);
    // The text's colour comes first, then the shadow's.
    l->setColor(Color3B(221, 240, 255), Color3B(4, 70, 171));
    EXPECT_EQ(l->getTextLabel()->getColor(), Color3B(221, 240, 255));
    EXPECT_EQ(l->getShadowLabel()->getColor(), Color3B(4, 70, 171));
}

}  // namespace
