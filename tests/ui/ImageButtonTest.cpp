/*
 * Checks the picture button from its factories to its clicks. A touch that begins inside the
 * normal picture shows the pressed node, and the release puts the normal look back and calls the
 * handler. The selected state shows the same pressed node in another way and holds clicks back.
 * The pressed node has a parent only while it shows, so the tests read the button's look from that
 * parent and its z order.
 */
#include <string>

#include "engine/label/LabelTTF.h"
#include "engine/render/Sprite.h"
#include "ui/ImageButton.h"
#include "ui/UiFixture.h"

using eng::Vec2;

namespace {

class ImageButtonTest : public UiTest {
protected:
    // A 40 x 30 button with a pressed picture, its lower-left corner at (100, 100).
    ImageButton* makeButton(int* clicks) {
        ImageButton* b = ImageButton::btnWithImage("ui/pressed.png", "ui/pressed.png", 5);
        b->setPosition(100, 100);
        // The counter is held by address, so it must live as long as the button can be touched. A
        // null counter leaves the button without a handler.
        if (clicks) b->setHandler([clicks](ImageButton*) { ++*clicks; });
        scene->addChild(b);
        return b;
    }
};

TEST_F(ImageButtonTest, FactoriesLayOutThePicturesAndMarkThePressedOne) {
    ImageButton* one = ImageButton::btnWithImage("ui/pressed.png", 7);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getContentSize(), eng::Size(40, 30));
    EXPECT_EQ(one->getPressedNode(), nullptr);
    EXPECT_EQ(one->getPressedMarker(), "");
    EXPECT_EQ(one->getTouchPriority(), 7);
    EXPECT_EQ(one->getNormalNode()->getAnchorPoint(), Vec2(0, 0));

    ImageButton* two = ImageButton::btnWithImage("ui/pressed.png", "ui/button.png", 0);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->getPressedMarker(), "ui/button.png");
    // The pressed picture, 150 x 60, is larger than the normal one and is centred on it: (20, 15)
    // is the middle of 40 x 30. The button's size comes from the normal picture alone.
    EXPECT_EQ(two->getPressedNode()->getPosition(), Vec2(20, 15));
    EXPECT_EQ(two->getPressedNode()->getAnchorPoint(), Vec2(0.5f, 0.5f));

    eng::Node* normal = eng::Node::create();
    normal->setContentSize(eng::Size(60, 20));
    normal->setPosition(33, 44);
    ImageButton* nodes = ImageButton::btnWithSprite(normal, eng::Node::create(), -3);
    // Ready-made nodes bring no file path, so the marker is this set text whenever a pressed node
    // is given.
    EXPECT_EQ(nodes->getPressedMarker(), "abc");
    // The factory moves the normal node from (33, 44) to the button's own corner.
    EXPECT_EQ(normal->getPosition(), Vec2(0, 0));
    EXPECT_EQ(nodes->getContentSize(), eng::Size(60, 20));

    ImageButton* labelled = ImageButton::btnWithImageAndLabel("ui/pressed.png", "ui/pressed.png", "OK", 0);
    auto* label = dynamic_cast<eng::LabelTTF*>(labelled->getChildByTag(ImageButton::kLabelTag));
    ASSERT_NE(label, nullptr);
    // Above the pressed node, which goes in at 2 while held, so the caption stays readable.
    EXPECT_EQ(label->getZOrder(), 3);
    EXPECT_EQ(label->getPosition(), Vec2(20, 15));
    labelled->setLabel("Go");
    // Read through the old pointer: setLabel changes the label in place and does not build a new
    // one.
    EXPECT_EQ(label->getString(), "Go");

    // A missing picture makes no button.
    EXPECT_EQ(ImageButton::btnWithImage("ui/no_such_picture.png", 0), nullptr);
    EXPECT_EQ(ImageButton::btnWithSprite(nullptr, 0), nullptr);
}

TEST_F(ImageButtonTest, FiresOnReleaseWhereverTheFingerEnds) {
    struct Case {
        const char* name;
        // The button covers x from 100 to 140 and y from 100 to 130. A press at (110, 110) is
        // therefore inside and one at (90, 110) outside; where the finger lifts does not matter.
        Vec2 down, up;
        bool handler, selected;
        int clicks;
    };
    const Case cases[] = {
        {"tap", {110, 110}, {110, 110}, true, false, 1},
        {"dragged off", {110, 110}, {400, 400}, true, false, 1},
        {"began outside", {90, 110}, {110, 110}, true, false, 0},
        {"selected", {110, 110}, {110, 110}, true, true, 0},
        {"no handler", {110, 110}, {110, 110}, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        int clicks = 0;
        ImageButton* b = makeButton(c.handler ? &clicks : nullptr);
        if (c.selected) b->selected();
        Finger f;
        f.down(c.down);
        f.up(c.up);
        EXPECT_EQ(clicks, c.clicks);
        // A button counts as enabled exactly when it has a handler; being selected does not change
        // that.
        EXPECT_EQ(b->isEnable(), c.handler);
        TearDown();
    }
}

TEST_F(ImageButtonTest, PressedPictureShowsWhileHeldAndWhileSelected) {
    int clicks = 0;
    ImageButton* b = makeButton(&clicks);
    Finger f;
    f.down(Vec2(110, 110));
    EXPECT_EQ(b->getPressedNode()->getParent(), b);
    // While held, the pressed node goes in at 2 and the normal one is hidden. When selected, it
    // goes in at 1 and the normal one stays visible.
    EXPECT_EQ(b->getPressedNode()->getZOrder(), 2);
    EXPECT_FALSE(b->getNormalNode()->isVisible());
    f.up(Vec2(110, 110));
    EXPECT_EQ(b->getPressedNode()->getParent(), nullptr);
    EXPECT_TRUE(b->getNormalNode()->isVisible());

    f.down(Vec2(110, 110));
    f.cancel();  // an interrupted touch leaves the normal look and no click
    EXPECT_EQ(b->getPressedNode()->getParent(), nullptr);
    EXPECT_TRUE(b->getNormalNode()->isVisible());
    // The one click is from the full press above; the cancelled touch added none.
    EXPECT_EQ(clicks, 1);

    b->selected();
    EXPECT_EQ(b->getPressedNode()->getParent(), b);
    EXPECT_EQ(b->getPressedNode()->getZOrder(), 1);
    EXPECT_TRUE(b->getNormalNode()->isVisible());
    b->selected();
    // Selecting twice does not stack: a single unSelected takes the pressed node off again.
    b->unSelected();
    EXPECT_EQ(b->getPressedNode()->getParent(), nullptr);
    b->selected();
    b->reset();
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(b->getPressedNode()->getParent(), nullptr);
}

}  // namespace
