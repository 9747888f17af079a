/*
 * Checks the size, children and baked sprite of a stroke label after creation, after a text
 * change, without a renderer and across background and foreground events. Expected sizes come from
 * a plain label with the same font and text, plus the stroke on both sides. Events are posted to
 * the shared dispatcher, and a frame is stepped before their effect is read. Tests that step
 * frames hold the label through the scene or a RefPtr, since the factory's own reference ends with
 * the frame.
 */
#include <string>
#include <vector>

#include "action/EventDispatcher.h"
#include "engine/base/Log.h"
#include "engine/label/LabelTTF.h"
#include "engine/render/Sprite.h"
#include "ui/StrokeLabel.h"
#include "ui/StrokeLabelManager.h"
#include "ui/UiFixture.h"

using eng::Color3B;

namespace {

const char* const kFont = "FZY4JW--GB1-0.ttf";

class StrokeLabelTest : public UiTest {
protected:
    // Measures the text without a stroke, as the base for the expected sizes. A box with a width
    // above 0 selects the overload with fixed dimensions; the default empty box selects the one
    // without.
    static eng::Size plainSize(const char* text, float size, eng::Size box = eng::Size()) {
        eng::LabelTTF* l = box.width > 0 ? eng::LabelTTF::create(text, kFont, size, box, eng::TextAlign::Left)
                                         : eng::LabelTTF::create(text, kFont, size);
        return l->getContentSize();
    }
    static void post(int eventId) { EventDispatcher::sharedDispatcher()->postEvent(eventId, nullptr, 0); }
};

TEST_F(StrokeLabelTest, IsTheStrokeSizeLargerThanItsTextOnEverySide) {
    struct Case {
        float strokeSize, expected;
        eng::Size box;
    };
    // A stroke size of 0 or below is expected to become 2, while positive sizes stay as given,
    // fractions included. The last case has a fixed 200 x 80 box, so with stroke 2 the label must
    // measure 204 x 84.
    const Case cases[] = {{0, 2, {}},       {-1, 2, {}}, {1, 1, {}},
                          {1.5f, 1.5f, {}}, {3, 3, {}},  {2, 2, {200, 80}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strokeSize);
        ui::StrokeLabel* l = c.box.width > 0 ? ui::StrokeLabel::create("关卡 12", kFont, 40, Color3B::white(),
                                                                       Color3B::black(), c.box.width,
                                                                       c.box.height, c.strokeSize)
                                             : ui::StrokeLabel::create("关卡 12", kFont, 40, Color3B::white(),
                                                                       Color3B::black(), c.strokeSize);
        ASSERT_NE(l, nullptr);
        EXPECT_FLOAT_EQ(l->getStrokeSize(), c.expected);
        // With a box, the box counts as the text area, however little of it the text fills.
        eng::Size text = c.box.width > 0 ? c.box : plainSize("关卡 12", 40);
        EXPECT_FLOAT_EQ(l->getContentSize().width, text.width + 2 * c.expected);
        EXPECT_FLOAT_EQ(l->getContentSize().height, text.height + 2 * c.expected);
        EXPECT_EQ(l->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
        ASSERT_NE(l->getBakedSprite(), nullptr);
        // A text node left in the tree beside the baked sprite would fail here.
        EXPECT_EQ(l->getChildrenCount(), 1u);
        EXPECT_EQ(l->getBakedSprite()->getContentSize(), l->getContentSize());
        EXPECT_EQ(l->getBakedSprite()->getAnchorPoint(), eng::Vec2(0, 0));
    }
}

TEST_F(StrokeLabelTest, WithoutARenderTextureItShowsThePlainTextInTheSamePlace) {
    std::vector<std::string> lines;
    // The sink writes to the local `lines` by reference, so it has to be taken out before the test
    // returns.
    eng::setLogSink([&](const std::string& l) { lines.push_back(l); });
    eng::Director* d = eng::Director::getInstance();
    eng::Renderer* r = d->getRenderer();
    d->setRenderer(nullptr);  // no renderer: no off-screen target can be made
    const Color3B gold(255, 228, 85);
    ui::StrokeLabel* l = ui::StrokeLabel::create("Score", kFont, 30, gold, Color3B::black(), 2);
    // The renderer and the sink go back before the first ASSERT, which returns from the test on
    // failure and would otherwise leave both changed for the tests that follow.
    d->setRenderer(r);
    eng::setLogSink({});
    ASSERT_NE(l, nullptr);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "create render texture failed !!!!"), lines.end());
    EXPECT_EQ(l->getBakedSprite(), nullptr);
    ASSERT_EQ(l->getChildrenCount(), 1u);
    auto* plain = dynamic_cast<eng::LabelTTF*>(l->getChildren()[0]);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getString(), "Score");
    EXPECT_EQ(plain->getColor(), gold);  // the text's own colour, not the label's white
    eng::Size text = plainSize("Score", 30);
    // The stroke of 2 counts on both sides, hence 4: the fallback keeps the size a baked label
    // would have.
    EXPECT_FLOAT_EQ(l->getContentSize().width, text.width + 4);
    EXPECT_EQ(plain->getPosition(), eng::Vec2(l->getContentSize().width / 2, l->getContentSize().height / 2));
}

TEST_F(StrokeLabelTest, SetStringBakesAgainAtItsNewSize) {
    ui::StrokeLabel* l = ui::StrokeLabel::create("1", kFont, 30, Color3B::white(), Color3B::black(), 2);
    // Kept for its address only: setString may release this sprite, so it must not be dereferenced
    // afterwards.
    eng::Sprite* first = l->getBakedSprite();
    float narrow = l->getContentSize().width;
    l->setString("12345");
    EXPECT_EQ(l->getString(), "12345");
    EXPECT_NE(l->getBakedSprite(), nullptr);
    EXPECT_NE(l->getBakedSprite(), first);
    EXPECT_EQ(l->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(l->getContentSize().width, plainSize("12345", 30).width + 4);
    EXPECT_GT(l->getContentSize().width, narrow);
}

TEST_F(StrokeLabelTest, BackgroundDropsTheTextureAndForegroundBakesAgain) {
    ui::StrokeLabel* l = ui::StrokeLabel::create("Go", kFont, 30, Color3B::white(), Color3B::black(), 2);
    // The scene holds the label from here on; without it the label could be freed in the frames
    // stepped below.
    scene->addChild(l);
    EXPECT_TRUE(ui::StrokeLabelManager::sharedManager()->isRegistered(l));
    post(ui::StrokeLabelManager::kEventDidEnterBackground);
    frames(1);
    EXPECT_EQ(l->getBakedSprite(), nullptr);
    // No plain text steps in for the dropped sprite: the label stays empty until it bakes again.
    EXPECT_EQ(l->getChildrenCount(), 0u);

    // Text changed while in the background: baked at once, and again on return.
    l->setString("Go!");
    eng::Sprite* whileAway = l->getBakedSprite();
    EXPECT_NE(whileAway, nullptr);
    post(ui::StrokeLabelManager::kEventDidEnterForeground);
    drawnFrames(1);  // baking needs the renderer
    EXPECT_NE(l->getBakedSprite(), nullptr);
    EXPECT_NE(l->getBakedSprite(), whileAway);
    EXPECT_EQ(l->getChildrenCount(), 1u);
}

TEST_F(StrokeLabelTest, DestroyedLabelsLeaveTheManager) {
    const ui::StrokeLabel* gone = nullptr;
    {
        eng::RefPtr<ui::StrokeLabel> l(
            ui::StrokeLabel::create("Bye", kFont, 30, Color3B::white(), Color3B::black(), 2));
        // A bare address that adds no reference. After the block it serves as a lookup key and is
        // not dereferenced.
        gone = l.get();
        frames(1);  // the factory's own reference goes with the frame
        EXPECT_TRUE(ui::StrokeLabelManager::sharedManager()->isRegistered(gone));
    }
    EXPECT_FALSE(ui::StrokeLabelManager::sharedManager()->isRegistered(gone));
    post(ui::StrokeLabelManager::kEventDidEnterBackground);
    post(ui::StrokeLabelManager::kEventDidEnterForeground);
    frames(1);  // visits only the living (ASan would catch the rest)
}

}  // namespace
