// The notice layer's three short messages and its announcements one at a time; reward tips.
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "engine/app/Director.h"
#include "engine/label/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "screens/NotifyLayer.h"
#include "screens/TipNode.h"
#include "ui/StrokeLabel.h"

using shelltest::ShellTest;

namespace {

// Every test starts with an empty notice layer on a running scene. Lifetimes are counted in whole
// milliseconds per frame, so 1/60 s counts as 16 ms, and the frame numbers in the tests follow
// from that.
class NoticesTest : public ShellTest {
protected:
    // Owned by the scene it was added to, so it is valid only while that scene lives.
    NotifyLayer* layer = nullptr;
    void SetUp() override {
        ShellTest::SetUp();
        eng::Scene* scene = eng::Scene::create();
        layer = NotifyLayer::create();
        scene->addChild(layer);
        eng::Director::getInstance()->runWithScene(scene);
        frames(1);
    }
    std::string text(size_t i) const {
        return static_cast<eng::LabelTTF*>(layer->getMessage(i))->getString();
    }
    // Makes a node without a parent that carries its own lifetime in milliseconds. The lifetime is
    // set before the node is handed to the layer, which then decides when to show it.
    static eng::Node* announcement(int ms) {
        eng::Node* n = eng::Node::create();
        NotifyLayer::setLifetime(n, ms);
        return n;
    }
};

TEST_F(NoticesTest, AFourthMessagePushesOutTheOldestAtOnce) {
    for (const char* t : {"one", "two", "three", "four"}) layer->addMessage(t, eng::Color3B(255, 0, 0));
    ASSERT_EQ(layer->getMessageCount(), 3u);
    EXPECT_EQ(text(0), "two");
    EXPECT_EQ(text(2), "four");
    eng::Size size = layer->getContentSize();
    EXPECT_FLOAT_EQ(layer->getMessage(0)->getPositionY(), 0.7f * size.height);
    float step = 1.1f * layer->getMessage(0)->getContentSize().height + 2 * NotifyLayer::kPadding;
    EXPECT_FLOAT_EQ(layer->getMessage(1)->getPositionY(), 0.7f * size.height - step);
    EXPECT_EQ(layer->getChildrenCount(), 3u);
}

TEST_F(NoticesTest, ALongNoticeWrapsInsideTheMarginsOnABackdrop) {
    const std::string
        shortText = "Saved",
        longText =
            "The share text and link are copied: paste them into WeChat, then come back for your stones";
    for (const std::string& t : {shortText, longText}) {
        layer->addMessage(t.c_str(), eng::Color3B(255, 255, 255));
        eng::Node* m = layer->getMessage(layer->getMessageCount() - 1);
        const eng::Size size = m->getContentSize();
        const float left = m->getPositionX() - size.width / 2, right = m->getPositionX() + size.width / 2;
        EXPECT_GE(left, NotifyLayer::kMargin - 0.5f) << t;
        EXPECT_LE(right, layer->getContentSize().width - NotifyLayer::kMargin + 0.5f) << t;
        // A dark backdrop a little larger than the text, drawn under it.
        ASSERT_EQ(m->getChildrenCount(), 1u) << t;
        auto* back = dynamic_cast<eng::LayerColor*>(m->getChildren()[0]);
        ASSERT_NE(back, nullptr) << t;
        EXPECT_LT(back->getZOrder(), 0) << t;
        EXPECT_EQ(back->getContentSize().width, size.width + 2 * NotifyLayer::kPadding) << t;
        EXPECT_GE(back->getOpacity(), 150) << t;
    }
    EXPECT_GT(layer->getMessage(1)->getContentSize().height,
              1.5f * layer->getMessage(0)->getContentSize().height)
        << "the long notice takes more than one line";
}

TEST_F(NoticesTest, MessagesExpireAfterThreeSecondsAndTheRestMoveUp) {
    layer->addMessage("first", eng::Color3B(255, 255, 255));
    frames(60);
    layer->addMessage("second", eng::Color3B(255, 255, 255));
    frames(130);  // whole milliseconds: 16 a frame, 3.04 s for the first, 2.08 s for the second
    ASSERT_EQ(layer->getMessageCount(), 1u);
    EXPECT_EQ(text(0), "second");
    EXPECT_FLOAT_EQ(layer->getMessage(0)->getPositionY(), 0.7f * layer->getContentSize().height);
    // One frame longer than what is left removes it in that frame.
    eng::Director::getInstance()->step(1.0f);
    EXPECT_EQ(layer->getMessageCount(), 0u);
}

TEST_F(NoticesTest, TheSecondAnnouncementWaitsForTheFirstToExpire) {
    eng::Node* first = announcement(500);
    eng::Node* second = announcement(200);
    layer->setAnnouncement(first);
    layer->setAnnouncement(second);
    EXPECT_EQ(layer->getAnnouncement(), first);
    EXPECT_EQ(second->getParent(), nullptr);
    frames(29);  // 464 ms
    EXPECT_EQ(layer->getAnnouncement(), first);
    // The total is now 32 frames, 512 ms, which passes the 500 ms of the first and brings in the
    // second.
    frames(3);
    EXPECT_EQ(layer->getAnnouncement(), second);
    EXPECT_EQ(second->getParent(), layer);
    // The second's time starts when it is shown, not when it was queued: 13 frames make 208 ms,
    // just over its 200.
    frames(13);
    EXPECT_EQ(layer->getAnnouncement(), nullptr);
}

TEST_F(NoticesTest, ARewardTipPutsItsLabelAboveTheIcon) {
    ui::StrokeLabel* label =
        ui::StrokeLabel::create("x5", "", 20, eng::Color3B(237, 112, 0), eng::Color3B(255, 255, 255), 1);
    TipNode* tip = TipNode::create("coin", 5, label);
    ASSERT_NE(tip, nullptr);
    eng::Size size = tip->getContentSize();
    EXPECT_EQ(size.width, label->getContentSize().width);
    EXPECT_FLOAT_EQ(label->getPositionY(), 0.75f * size.height);
    ASSERT_EQ(tip->getChildrenCount(), 2u);
    // The label is child 0 and the icon child 1.
    eng::Node* icon = tip->getChildren()[1];
    // Positions are centres, so this says the icon's top edge touches the label's bottom edge.
    // With a label 20 high at 75 and an icon 40 high, the icon sits at 45, and both edges are at
    // 65.
    EXPECT_FLOAT_EQ(icon->getPositionY() + icon->getContentSize().height / 2,
                    label->getPositionY() - label->getContentSize().height / 2);
    // A plain text tip has no icon.
    TipNode* plain = TipNode::create(
        "skill", 0,
        ui::StrokeLabel::create("ok", "", 20, eng::Color3B(0, 0, 0), eng::Color3B(255, 255, 255), 1));
    EXPECT_EQ(plain->getChildrenCount(), 1u);
}

}  // namespace
