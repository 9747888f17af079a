/*
 * Checks the appear and disappear moves shared by pop-up nodes, using a bare panel with a mask and
 * a content box. Adding the panel to the scene starts the entry; onClosed starts the way out,
 * which ends with the close callback and then the removal from the parent. The tests count frames
 * on both sides of each expected end, so a change of duration or easing shows up here.
 */
#include <string>
#include <vector>

#include "action/IActionNode.h"
#include "ui/UiFixture.h"

using eng::Vec2;

namespace {

// A window-sized panel with a 200 x 100 content resting at (320, 600) and a mask.
class Panel : public IActionNode {
public:
    // The panel is autoreleased, so the caller must add it to the scene or hold it in a RefPtr.
    // The style, the origin and the content's resting place are set before it joins the scene,
    // because the entry starts there.
    static Panel* create(int style, Vec2 origin) {
        auto* p = new Panel();
        p->autorelease();
        p->setContentSize(eng::Size(640, 1366));
        eng::Node* mask = eng::Node::create();
        p->addChild(mask);
        p->setMask(mask);
        eng::Node* content = eng::Node::create();
        content->setContentSize(eng::Size(200, 100));
        content->setAnchorPoint(Vec2(0.5f, 0.5f));
        content->setPosition(Vec2(320, 600));
        p->addChild(content);
        p->setContent(content);
        p->setAppearStyle(style);
        p->setOriginPoint(origin);
        return p;
    }
    int disappearRuns = 0;
    // Counts the run and then hands on to the base, so the real move still takes place.
    void runDisAppearAction() override {
        ++disappearRuns;
        IActionNode::runDisAppearAction();
    }
};

class IActionNodeTest : public UiTest {};

TEST_F(IActionNodeTest, AppearAndDisappearLastAsTheirStyleSays) {
    struct Case {
        int style;
        Vec2 origin;
        // At 60 frames a second, 48 frames are the 0.8 s of the entry; 12 and 21 are the 0.2 s and
        // 0.35 s of the two ways out.
        int inFrames, outFrames;
    };
    // Style 1 pops out of a touched point; style 2 drops from half a content height above the window.
    const Case cases[] = {{1, {100, 200}, 48, 12}, {2, {320, 1366 + 50}, 48, 21}};
    for (Case c : cases) {
        SCOPED_TRACE(c.style);
        SetUp();
        Panel* p = Panel::create(c.style, c.origin);
        eng::RefPtr<Panel> keep(p);
        bool called = false;
        p->setCloseCallback([&] {
            called = true;
            EXPECT_NE(p->getParent(), nullptr);  // before the removal
        });
        scene->addChild(p);
        eng::Node* content = p->getContent();
        EXPECT_EQ(content->getPosition().x, c.origin.x);  // starts at the origin
        if (c.style == 1) {
            EXPECT_EQ(content->getScale(), 0.0f);
        }
        EXPECT_FLOAT_EQ(p->getDuration(), 0.8f);
        // One frame short of the end the action must still run, and one frame past it must be
        // over, which leaves a frame of slack for rounding.
        frames(c.inFrames - 1);
        EXPECT_EQ(content->numberOfRunningActions(), 1u);
        frames(2);
        EXPECT_EQ(content->numberOfRunningActions(), 0u);
        EXPECT_NEAR(content->getPositionX(), 320, 1e-2f);
        EXPECT_NEAR(content->getPositionY(), 600, 1e-2f);
        EXPECT_NEAR(content->getScale(), 1.0f, 1e-4f);
        EXPECT_EQ(p->getMask()->getOpacity(), 255);

        p->onClosed();
        EXPECT_TRUE(p->isClosed());
        // Style 1 is looked at after 10 and 13 frames around its end at 12, style 2 after 19 and
        // 22 around 21.
        frames(c.outFrames - 2);
        EXPECT_EQ(p->getParent(), scene);
        EXPECT_FALSE(called);
        frames(3);
        EXPECT_TRUE(called);
        EXPECT_EQ(p->getParent(), nullptr);
        // It went back to where it came from.
        EXPECT_NEAR(content->getPositionY(), c.origin.y, 1e-2f);
        // Only style 1 moves sideways, from 320 back to 100, and shrinks to nothing.
        if (c.style == 1) {
            EXPECT_NEAR(content->getPositionX(), c.origin.x, 1e-2f);
            EXPECT_NEAR(content->getScale(), 0.0f, 1e-4f);
        }
        EXPECT_EQ(p->getMask()->getOpacity(), 0);
        TearDown();
    }
}

TEST_F(IActionNodeTest, PopOutSettlesAfterAQuickBurst) {
    // The ease puts most of the motion into the first fifth of a second.
    Panel* p = Panel::create(1, Vec2(100, 200));
    scene->addChild(p);
    // 12 frames are a quarter of the entry. An even motion would have reached a scale of only
    // 0.25, and the whole way is about 456 long, so 30 left means more than nine tenths are done.
    frames(12);
    eng::Node* content = p->getContent();
    EXPECT_GT(content->getScale(), 0.9f);
    EXPECT_LT(content->getPosition().distance(Vec2(320, 600)), 30.0f);
}

TEST_F(IActionNodeTest, ClosingTwiceRunsTheDisappearOnceAndRemovesOnce) {
    Panel* p = Panel::create(1, Vec2(100, 200));
    eng::RefPtr<Panel> keep(p);
    int calls = 0;
    p->setCloseCallback([&] { ++calls; });
    scene->addChild(p);
    frames(60);
    p->onClosed();
    // Five of the 12 closing frames, so the second call arrives in the middle of the way out.
    frames(5);
    p->onClosed();
    frames(30);
    EXPECT_EQ(p->disappearRuns, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(p->getParent(), nullptr);
}

TEST_F(IActionNodeTest, StyleZeroStaysStillAndGoesAtTheNextFrame) {
    Panel* p = Panel::create(0, Vec2(100, 200));
    eng::RefPtr<Panel> keep(p);
    std::vector<std::string> order;
    // The parent is read at the moment of the call, so the text records whether the callback came
    // before or after the removal.
    p->setCloseCallback([&] { order.push_back(p->getParent() ? "callback on stage" : "callback removed"); });
    scene->addChild(p);
    frames(10);
    // With style 0 the origin (100, 200) is not used: the content stays at its resting place and
    // full size.
    EXPECT_EQ(p->getContent()->getPosition(), Vec2(320, 600));
    EXPECT_EQ(p->getContent()->getScale(), 1.0f);
    p->onClosed();
    frames(1);
    EXPECT_EQ(order, std::vector<std::string>{"callback on stage"});
    EXPECT_EQ(p->getParent(), nullptr);
    EXPECT_EQ(p->getContent()->getPosition(), Vec2(320, 600));
}

}  // namespace
