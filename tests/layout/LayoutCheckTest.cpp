// The layout check itself, on small trees built to show each fault it must find.
#include <gtest/gtest.h>

#include "LayoutCheck.h"
#include "LayoutTestSupport.h"
#include "action/IActionNode.h"
#include "engine/base/RefPtr.h"
#include "engine/label/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "ui/Button.h"

namespace {

// Card coordinates plus (120, 400) give world ones: the card covers x 120 to 520 and y 400 to 700
// of a 640 x 1136 window, so a node can leave the card and still be on the screen. The root
// reference keeps the tree alive; panel and card are plain pointers into it.
class LayoutCheckTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        layouttest::openHost({640, 1136});
        root = eng::Node::create();
        panel = new IActionNode();
        // addChild below takes its own reference, so the one from new is handed to the autorelease
        // pool instead of being leaked.
        panel->autorelease();
        root->addChild(panel);
        card = eng::Node::create();
        card->setContentSize(eng::Size(400, 300));
        card->setPosition(120, 400);
        panel->addChild(card);
        panel->setContent(card);
    }
    // Without a parent the label goes on the card, so `at` is in card coordinates: (200, 250) is
    // (320, 650) on the screen.
    eng::LabelTTF* label(const std::string& text, eng::Vec2 at, eng::Node* parent = nullptr) {
        eng::LabelTTF* l = eng::LabelTTF::create(text, "", 24);
        l->setPosition(at);
        (parent ? parent : card)->addChild(l);
        return l;
    }
    // Matches part of a line, so a test can pin one fault whatever else is reported beside it.
    bool has(const std::vector<std::string>& problems, const std::string& part) {
        for (const std::string& p : problems)
            if (p.find(part) != std::string::npos) return true;
        return false;
    }
    eng::RefPtr<eng::Node> root;
    IActionNode* panel = nullptr;
    eng::Node* card = nullptr;
};

// Compares with an empty list rather than using has(), so a false alarm of any kind fails here.
TEST_F(LayoutCheckTest, ATidyCardHasNoProblems) {
    label("Level 3", eng::Vec2(200, 250));
    label("Start", eng::Vec2(200, 100));
    EXPECT_EQ(layout::checkScreen(root.get(), "en"), std::vector<std::string>());
}

TEST_F(LayoutCheckTest, ALabelMovedOffItsCardOrTheScreenIsFound) {
    eng::LabelTTF* l = label("Level 3", eng::Vec2(200, 250));
    // 20 above the card's top edge at 300, yet world y is 720, well inside the window: only the
    // card is left.
    l->setPosition(200, 320);
    EXPECT_TRUE(has(layout::checkScreen(root.get(), "en"), "label \"Level 3\" sticks out of its card"));
    // World x is 120 - 200 = -80, past the left edge of the screen.
    l->setPosition(-200, 250);
    EXPECT_TRUE(has(layout::checkScreen(root.get(), "en"), "label \"Level 3\" runs off the screen"));
}

TEST_F(LayoutCheckTest, OverlappingLabelsAndALabelHalfOverAButtonAreFound) {
    label("Best score", eng::Vec2(200, 200));
    label("Collect", eng::Vec2(220, 205));
    EXPECT_TRUE(
        has(layout::checkScreen(root.get(), "en"), "label \"Best score\" overlaps label \"Collect\""));

    eng::Node* face = eng::Node::create();
    face->setContentSize(eng::Size(120, 60));
    ui::Button* b = ui::Button::create(face, nullptr, nullptr);
    b->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // Centred here, the 120 x 60 button covers x 140 to 260 and y 30 to 90 of the card.
    b->setPosition(200, 60);
    card->addChild(b);
    // Its caption, wholly on it, belongs to it; a label half over it does not.
    label("Go", eng::Vec2(200, 60));
    EXPECT_FALSE(has(layout::checkScreen(root.get(), "en"), "label \"Go\" lies over a button"));
    // The position is 20 to the right of the button's edge at 260, so only the left end of the
    // text reaches over it.
    label("Skip this", eng::Vec2(280, 60));
    EXPECT_TRUE(has(layout::checkScreen(root.get(), "en"), "label \"Skip this\" lies over a button"));
}

// Half of the 60 x 60 button is 30. Centred at x 400 it ends at 430, exactly 30 over the card's
// 400, and passes; at x 420 it ends at 450, 50 over, and fails. At y 325 its top is 355, 55 over
// the card's 300.
TEST_F(LayoutCheckTest, ACornerButtonMayOverhangItsCardByHalfItsSizeButNotLeaveTheScreen) {
    eng::Node* face = eng::Node::create();
    face->setContentSize(eng::Size(60, 60));
    ui::Button* close = ui::Button::create(face, nullptr, nullptr);
    close->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    card->addChild(close);
    struct Case {
        eng::Vec2 at;  // in the card, which is 400 x 300 at (120, 400)
        bool fine;
    } cases[] = {
        {{380, 280}, true},   // in the corner, wholly on the card
        {{400, 300}, true},   // centred on the corner: half of it overhangs
        {{420, 300}, false},  // more than half over the right edge
        {{400, 325}, false},  // more than half over the top edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        close->setPosition(c.at);
        // Comparing with !c.fine tests both directions: no report within the limit, and a report
        // beyond it.
        EXPECT_EQ(has(layout::checkScreen(root.get(), "en"), "button sticks out of its card"), !c.fine);
    }
    // Inside its overhang but off the screen is still wrong.
    card->setPosition(250, 400);
    // The card now starts at x 250, so the button's centre is at world x 650 and it spans 620 to
    // 680 across the screen edge at 640, while its overhang of 30 is still allowed.
    close->setPosition(400, 300);
    EXPECT_TRUE(has(layout::checkScreen(root.get(), "en"), "button runs off the screen"));
}

TEST_F(LayoutCheckTest, TextCutByItsBoxIsFound) {
    // At size 24 this sentence wraps to more than one line in a width of 300, and a height of 30
    // has room for just one.
    eng::LabelTTF* l = eng::LabelTTF::create("Best score 10975. A replay costs 1 stones", "", 24,
                                             eng::Size(300, 30), eng::TextAlign::Left);
    l->setPosition(200, 150);
    card->addChild(l);
    EXPECT_TRUE(has(layout::checkScreen(root.get(), "en"), "text cut by its box"));
    // Same text and width with three times the height: the report has to go once the lines fit.
    l->setDimensions(eng::Size(300, 90));
    EXPECT_FALSE(has(layout::checkScreen(root.get(), "en"), "text cut by its box"));
}

TEST_F(LayoutCheckTest, ChineseOnEnglishAndSimplifiedOnTraditionalScreensAreFound) {
    label("购买复活", eng::Vec2(200, 150));
    EXPECT_TRUE(has(layout::checkScreen(root.get(), "en"), "Chinese on an English screen"));
    EXPECT_TRUE(has(layout::checkScreen(root.get(), "zh-Hant"), "simplified-only"));
    EXPECT_FALSE(has(layout::checkScreen(root.get(), "zh-Hans"), "simplified-only"));
    // The simplified label must go first, or it would still be reported and the empty list
    // expected below could not be met.
    card->removeAllChildrenWithCleanup(true);
    label("購買復活", eng::Vec2(200, 150));
    EXPECT_EQ(layout::checkScreen(root.get(), "zh-Hant"), std::vector<std::string>());
}

TEST_F(LayoutCheckTest, ACharacterTheFontLacksIsFound) {
    // Four UTF-8 bytes make one character above U+FFFF, so the report has to name the whole code
    // point, not a byte or half of a pair.
    label("Go \xF0\x9F\x9B\xB8", eng::Vec2(200, 150));  // a flying saucer emoji
    EXPECT_TRUE(has(layout::checkScreen(root.get(), "en"), "the font has no glyph U+1F6F8"));
}

}  // namespace
