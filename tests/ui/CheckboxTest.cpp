/*
 * Checks the checkbox's layout, its toggling by touch and by code, and its refusal to be built
 * without pictures. A touch has to begin and end on the box to flip the state, and the change then
 * shows in the tick and reaches the listener. Setting the state in code takes the same way to the
 * listener but is silent when nothing changes.
 */
#include <string>
#include <vector>

#include "engine/label/LabelTTF.h"
#include "engine/resource/FileUtils.h"
#include "ui/Checkbox.h"
#include "ui/UiFixture.h"

using eng::Vec2;

namespace {

// The fixture box is 40 x 40 and the tick 30 x 30.
class CheckboxTest : public UiTest {
protected:
    // Null pictures make the checkbox load its own from the search path. The listener keeps the
    // pointer to changes, so the vector has to outlive the touches sent.
    ui::Checkbox* make(std::vector<bool>* changes) {
        ui::Checkbox* c = ui::Checkbox::create("Music", nullptr, nullptr);
        c->setPosition(100, 100);
        if (changes) c->setOnCheckedChangeListener([changes](bool v) { changes->push_back(v); });
        scene->addChild(c);
        return c;
    }
};

TEST_F(CheckboxTest, BoxTickAndTextAreLaidOutFromTheBoxSize) {
    ui::Checkbox* c = make(nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getContentSize(), eng::Size(40, 40));
    EXPECT_EQ(c->getTick()->getParent(), c->getBox());
    // The tick is a child of the box, so (20, 20) is the middle of the 40 x 40 box in the box's
    // own coordinates.
    EXPECT_EQ(c->getTick()->getPosition(), Vec2(20, 20));
    EXPECT_FALSE(c->getTick()->isVisible());
    // The text starts 8 beyond the box's right edge at 40 and is centred on half its height. The
    // font size of 28 is 0.7 of that height.
    EXPECT_EQ(c->getLabel()->getPosition(), Vec2(48, 20));
    EXPECT_EQ(c->getLabel()->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_FLOAT_EQ(c->getLabel()->getFontSize(), 28);
    EXPECT_EQ(c->getLabel()->getString(), "Music");
}

TEST_F(CheckboxTest, ToggleNeedsATouchThatBeginsAndEndsOnTheBox) {
    struct Case {
        const char* name;
        Vec2 down, up;
        std::vector<bool> changes;
        bool behind;
    };
    // The box covers 100 to 140 on both axes. A touch that starts there is claimed even if it is
    // released elsewhere, so nothing behind sees it; x 170 is over the text, outside the box, and
    // passes through.
    const Case cases[] = {
        {"tap", {120, 120}, {125, 125}, {true}, false},
        {"released outside", {120, 120}, {300, 300}, {}, false},
        {"on the text", {170, 120}, {170, 120}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        CatchAll behind;
        eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(&behind, 10, true);
        std::vector<bool> changes;
        ui::Checkbox* box = make(&changes);
        Finger f;
        f.down(c.down);
        f.up(c.up);
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(box->isSelected(), !c.changes.empty());
        EXPECT_EQ(box->getTick()->isVisible(), box->isSelected());
        EXPECT_EQ(behind.began, c.behind ? 1 : 0);
        eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(&behind);
        TearDown();
    }
}

TEST_F(CheckboxTest, SetSelectedReportsOnlyChanges) {
    std::vector<bool> changes;
    ui::Checkbox* c = make(&changes);
    // A new checkbox is unselected, so this call changes nothing and must not be reported.
    c->setSelected(false);
    c->setSelected(true);
    c->setSelected(true);
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_TRUE(c->getTick()->isVisible());
    c->setSelected(false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(c->getTick()->isVisible());
}

TEST_F(CheckboxTest, NoBoxPictureNoCheckbox) {
    auto paths = eng::FileUtils::getInstance().getSearchPaths();
    // An empty search location makes the default pictures fail to load. One given picture is not
    // enough, as the tick is still missing; with both given nothing has to be loaded.
    eng::FileUtils::getInstance().setSearchPaths({GD_TEST_FIXTURES "/none"});
    EXPECT_EQ(ui::Checkbox::create("x", nullptr, nullptr), nullptr);
    EXPECT_EQ(ui::Checkbox::create("x", box(10, 10), nullptr), nullptr);
    EXPECT_NE(ui::Checkbox::create("x", box(10, 10), box(5, 5)), nullptr);
    // The search paths belong to a shared instance, so later tests would lose their pictures if
    // they were not put back.
    eng::FileUtils::getInstance().setSearchPaths(paths);
}

}  // namespace
