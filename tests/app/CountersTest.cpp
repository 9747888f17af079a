// Rolling counters, digit numbers and the 3-2-1 countdown.
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "engine/app/Director.h"
#include "engine/input/Touch.h"
#include "engine/label/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "screens/Counter.h"
#include "screens/CounterLayer.h"
#include "screens/CounterNode.h"
#include "screens/SpriteNumber.h"
#include "ui/ShadowLabel.h"

using shelltest::ShellTest;

namespace {

// The fixture puts a counter on a running scene when a test needs it to roll, since a roll
// advances only as frames are stepped; tests of plain state build the node without a scene.
class CountersTest : public ShellTest {
protected:
    eng::Scene* stage() {
        eng::Scene* scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        frames(1);
        return scene;
    }
    // Joins the digits of the visible columns from index 0 upwards and skips hidden ones, so 305
    // reads "305" only if the three columns before it are hidden. It never asks getNumber, which
    // makes it a separate check on what the columns hold.
    static std::string shown(CounterNode* c) {
        std::string s;
        for (int i = 0; i < CounterNode::kColumns; ++i)
            if (c->getColumn(i)->isVisible()) s += static_cast<char>('0' + c->getColumn(i)->getDigit());
        return s;
    }
};

TEST_F(CountersTest, ACounterClampsToSixDigitsAndHidesLeadingZeros) {
    struct Case {
        int value;
        int number;
        const char* shown;
    } cases[] = {{1234567, 999999, "999999"},
                 {-5, 0, "0"},
                 {0, 0, "0"},
                 {305, 305, "305"},
                 {100000, 100000, "100000"}};
    // The cases cover both clamping ends (1234567 becomes 999999, -5 becomes 0), zero, which must
    // keep one visible digit, and 100000, whose inner zeros must not be hidden as leading ones.
    for (const Case& c : cases) {
        CounterNode* counter = CounterNode::create("ui/digit", 0, 0.5f);
        ASSERT_NE(counter, nullptr);
        counter->setNumber(c.value, CounterNode::kMaxNumber);
        EXPECT_EQ(counter->getNumber(), c.number) << c.value;
        EXPECT_EQ(shown(counter), c.shown) << c.value;
    }
}

TEST_F(CountersTest, AColumnRollsToItsDigitAndRestsExactlyThere) {
    eng::Scene* scene = stage();
    CounterNode* counter = CounterNode::create("ui/digit", 0, 0.5f);
    scene->addChild(counter);
    counter->setNumber(7, CounterNode::kMaxNumber);
    // Column 5 is the last of six, the units, so it alone has to roll for 7.
    Counter* last = counter->getColumn(5);
    float cell = last->getCellSize().height;
    frames(10);
    float midway = last->getContainer()->getPositionY();
    // The container moves down one cell height per digit, so 7 rests at minus seven cells. After
    // 10 frames it must lie strictly between start and rest.
    EXPECT_LT(midway, 0);
    EXPECT_GT(midway, -7 * cell);
    frames(25);
    // The rest position is cut to a whole number: a cell 30.5 high would give 213.5 and so -213.
    // That is why an exact comparison works here.
    EXPECT_EQ(last->getContainer()->getPositionY(), -static_cast<float>(static_cast<int>(7 * cell)));
    // A new roll replaces the running one.
    counter->setNumber(3, CounterNode::kMaxNumber);
    frames(5);
    // This call comes five frames into the roll to 3. The end must be nine cells, with nothing
    // left over from the roll it replaced.
    counter->setNumber(9, CounterNode::kMaxNumber);
    frames(40);
    EXPECT_EQ(last->getContainer()->getPositionY(), -static_cast<float>(static_cast<int>(9 * cell)));
}

TEST_F(CountersTest, ASpriteNumberHasOneCellPerDigitAndNothingForZero) {
    SpriteNumber* zero = SpriteNumber::create("ui/pass_digit", 0);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->getContentSize().width, 0);
    EXPECT_EQ(zero->getChildrenCount(), 0u);
    SpriteNumber* n = SpriteNumber::create("ui/pass_digit", 120);
    EXPECT_EQ(n->calculateCharCount(), 3);
    EXPECT_EQ(n->getChildrenCount(), 3u);
    float cell = n->getContentSize().width / 3;
    EXPECT_GT(cell, 0);
    // Digits are placed by their centres, so the third sits at two and a half cells: 50 for a cell
    // 20 wide.
    EXPECT_FLOAT_EQ(n->getChildren()[2]->getPositionX(), cell / 2 + 2 * cell);
    // A new number replaces the digit nodes instead of adding to them, so three children become
    // one and the width shrinks to one cell.
    n->setNumber(7);
    EXPECT_EQ(n->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(n->getContentSize().width, cell);
}

// Stands for the level view below the countdown.
struct LevelTouches : eng::TargetedTouchDelegate {
    int began = 0;
    // Returning true claims the touch, as a real level view would, so the count shows whether the
    // touch got this far.
    bool onTouchBegan(eng::Touch*) override {
        ++began;
        return true;
    }
};

TEST_F(CountersTest, TheCountdownSaysThreeTwoOneThenFinishesAndSwallowsTouches) {
    eng::Scene* scene = stage();
    LevelTouches level;
    eng::TouchDispatcher* touch = eng::Director::getInstance()->getTouchDispatcher();
    touch->addTargetedDelegate(&level, -20, true);
    CounterLayer* layer = CounterLayer::create(-21);
    ASSERT_NE(layer, nullptr);
    int done = 0;
    layer->setCompletion([&done] { ++done; });
    eng::RefPtr<CounterLayer> keep(layer);
    scene->addChild(layer, 50);
    frames(1);
    EXPECT_EQ(layer->getLabel()->getString(), "3");
    EXPECT_EQ(sound.effects.size(), 1u);
    // A gold digit over a dark shadow, each popping in and settling at its size.
    ASSERT_NE(layer->getDigit()->getShadowLabel(), nullptr);
    EXPECT_EQ(layer->getDigit()->getShadowLabel()->getString(), "3");
    EXPECT_EQ(layer->getDigit()->getShadowLabel()->getColor(), CounterLayer::kShadowColor);
    EXPECT_EQ(layer->getLabel()->getColor(), CounterLayer::kDigitColor);
    EXPECT_GT(layer->getDigit()->getScale(), 1.1f);

    eng::Touch t;
    t.id = 1;
    t.location = eng::Vec2(100, 100);
    touch->touchesBegan({&t});
    touch->touchesEnded({&t});
    EXPECT_EQ(level.began, 0);

    frames(30);
    EXPECT_FLOAT_EQ(layer->getDigit()->getScale(), 1.0f);
    frames(30);
    EXPECT_EQ(layer->getLabel()->getString(), "2");
    EXPECT_EQ(layer->getDigit()->getShadowLabel()->getString(), "2");
    EXPECT_GT(layer->getDigit()->getScale(), 1.1f);
    frames(60);
    EXPECT_EQ(layer->getLabel()->getString(), "1");
    EXPECT_EQ(sound.effects.size(), 3u);
    EXPECT_EQ(done, 0);
    frames(60);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(layer->getParent(), nullptr);
    frames(60);
    EXPECT_EQ(done, 1);
    touch->touchesBegan({&t});
    touch->touchesEnded({&t});
    EXPECT_EQ(level.began, 1);
    touch->removeDelegate(static_cast<eng::TargetedTouchDelegate*>(&level));
}

}  // namespace
