// The scrolling list and its scroll bar: layouts, taps and drags, bouncing back, deferred removal.
#include <gtest/gtest.h>

#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "toolkit/ToolkitTest.h"
#include "ui/Image.h"
#include "ui/ListView.h"
#include "ui/ScrollBar.h"

using eng::Size;
using eng::Vec2;

// Builds lists of blank boxes, sends them touches in world coordinates and checks scroll position,
// clicks, selection and the bar. list() places the list at (100, 100) and tags each item with its
// starting index, so an item can still be recognised after removal or sorting has moved it. A
// vertical list's content is positioned by its top edge: at the view's height the list shows its
// start, at the content's height its end. The expected numbers follow from those two limits and
// from a step of item size plus gap.
class ListViewTest : public ToolkitTest {
protected:
    // A list at (100, 100) of n items of the size.
    ListView* list(Size view, int columns, int direction, float gap, int n, Size item) {
        ListView* l = ListView::create(view, columns, direction, true, gap);
        l->setPosition(100, 100);
        for (int i = 0; i < n; ++i) {
            eng::Node* it = ui::Space::create(item);
            it->setTag(i);
            l->addItem(it);
        }
        scene()->addChild(l);
        return l;
    }
};

// A tenth of 100 would make a thumb of 10, so the whole bar grows to 400, where a tenth is 40. The
// share stays true and the thumb keeps its minimum.
TEST_F(ListViewTest, ScrollBarKeepsItsThumbLongEnoughAndInRange) {
    ScrollBar* bar = ScrollBar::create(100, 0.1f, 3);
    EXPECT_FLOAT_EQ(bar->getLength(), 400);  // a 10-point thumb would be under 40
    EXPECT_FLOAT_EQ(bar->getThumbLength(), 40);
    struct Case {
        float set, expected;
    };
    for (Case c : {Case{-1, 0}, Case{0.5f, 0.5f}, Case{7, 1}}) {
        bar->setBarPosition(c.set);
        EXPECT_FLOAT_EQ(bar->getBarPosition(), c.expected);
        // The thumb travels over the bar less its own length, 400 - 40 = 360, and positions
        // outside 0 to 1 are clamped first.
        EXPECT_FLOAT_EQ(bar->getThumbOffset(), c.expected * 360);
    }
    // Back to zero, so that the 0.25 below can only come from the two-argument call, which divides
    // 90 by 360.
    bar->setBarPosition(0);
    bar->setBarPosition(90, 360);
    EXPECT_FLOAT_EQ(bar->getBarPosition(), 0.25f);
    // A share above 1 counts as 1, and the thumb fills the bar.
    bar->setBarSize(3);
    EXPECT_FLOAT_EQ(bar->getThumbLength(), 400);
}

TEST_F(ListViewTest, ScrollBarTurnsSoThatZeroIsTheStart) {
    struct Case {
        int orientation;
        Vec2 start, end;  // the thumb's far corner from the bar's origin at positions 0 and 1, bar space
    };
    // 200 long, thumb 50, track 12 wide (the image's width)
    const Case table[] = {
        {3, Vec2(12, 200), Vec2(12, 50)},  // vertical: 0 at the top
        {1, Vec2(0, 12), Vec2(150, 12)},   // horizontal: 0 at the left
    };
    for (const Case& c : table) {
        ScrollBar* bar = ScrollBar::create(200, 0.25f, c.orientation);
        scene()->addChild(bar);
        // Follows the thumb's own origin through world space into the bar's space, so the result
        // includes any turning done inside the bar.
        auto corner = [&] {
            return bar->convertToNodeSpace(bar->getThumb()->convertToWorldSpace(Vec2(0, 0)));
        };
        bar->setBarPosition(0);
        Vec2 a = corner();
        EXPECT_NEAR(a.x, c.start.x, 1e-3) << c.orientation;
        EXPECT_NEAR(a.y, c.start.y, 1e-3) << c.orientation;
        // The thumb moves by 200 - 50 = 150: down from 200 to 50 when vertical, right from 0 to
        // 150 when horizontal.
        bar->setBarPosition(1);
        Vec2 b = corner();
        EXPECT_NEAR(b.x, c.end.x, 1e-3) << c.orientation;
        EXPECT_NEAR(b.y, c.end.y, 1e-3) << c.orientation;
        // The size stays 12 by 200 in both orientations; it isn't swapped for the horizontal bar.
        EXPECT_EQ(bar->getContentSize(), Size(12, 200));
    }
}

// The content's length is one gap plus item and gap for each row, and at least the view's: 10 + 5
// x 50 = 260 for the column, but 300 for the short one. The grid splits the width of 200 into
// cells of 100. With direction 2 the columns argument counts rows: "two rows" fills downwards
// first, then steps right by 40 + 5.
TEST_F(ListViewTest, LayoutsOfListsAndGrids) {
    struct Case {
        const char* name;
        Size view;
        int columns, direction;
        float gap;
        int n;
        Size item;
        Size content;
        std::vector<Vec2> positions;  // of the first items
    };
    const Case table[] = {
        {"column", Size(200, 100), 1, 1, 10, 5, Size(80, 40), Size(200, 260), {{0, 260}, {0, 210}, {0, 160}}},
        {"grid", Size(200, 100), 2, 1, 10, 3, Size(80, 40), Size(200, 110), {{0, 110}, {100, 110}, {0, 60}}},
        {"short column", Size(200, 300), 1, 1, 10, 2, Size(80, 40), Size(200, 300), {{0, 300}, {0, 250}}},
        {"row", Size(100, 100), 1, 2, 10, 3, Size(40, 30), Size(160, 100), {{10, 70}, {60, 70}, {110, 70}}},
        {"two rows", Size(100, 100), 2, 2, 5, 3, Size(40, 30), Size(100, 100), {{5, 70}, {5, 20}, {50, 70}}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        ListView* l = list(c.view, c.columns, c.direction, c.gap, c.n, c.item);
        EXPECT_EQ(l->getContent()->getContentSize(), c.content);
        for (size_t i = 0; i < c.positions.size(); ++i)
            EXPECT_EQ(l->getItem(i)->getPosition(), c.positions[i]);
        // Takes the list off the stage so that the next case has it to itself.
        l->removeFromParent();
    }
    CapturedLog log;
    // Direction 3 is refused with one log message.
    EXPECT_EQ(ListView::create(Size(10, 10), 1, 3, true, 0), nullptr);
    EXPECT_EQ(log.count("ListView"), 1u);
}

TEST_F(ListViewTest, TapSelectsAndAnyMoveCancelsTheClick) {
    ListView* l = list(Size(200, 100), 1, 1, 10, 5, Size(80, 40));
    std::vector<int> clicked;
    l->setOnItemClickedHandler([&](eng::Node* item, Vec2) { clicked.push_back(item->getTag()); });
    // item 0 spans world y 160..200, item 1 110..150
    touchDown(Vec2(120, 180));
    touchUp(Vec2(120, 180));
    EXPECT_EQ(clicked, std::vector<int>{0});
    EXPECT_EQ(l->getSelectedItem(), l->getItem(0));
    touchDown(Vec2(120, 130));
    touchMove(Vec2(120, 131));
    // The finger returns to where it went down, yet the click stays cancelled: it's the move that
    // counts and not the final distance.
    touchMove(Vec2(120, 130));
    touchUp(Vec2(120, 130));
    EXPECT_EQ(clicked.size(), 1u);
    // down on one item and up on another is no click either
    l->getContent()->setPosition(0, 100);
    touchDown(Vec2(120, 130));
    touchUp(Vec2(120, 180));
    EXPECT_EQ(clicked.size(), 1u);
}

// The touch at (150, 150) is inside the view but not on the small item. Once the list holds
// anything, the view's area decides, not the items.
TEST_F(ListViewTest, EmptyListDeclinesTouches) {
    ListView* l = list(Size(200, 100), 1, 1, 10, 0, Size(80, 40));
    eng::Touch t;
    t.location = Vec2(150, 150);
    EXPECT_FALSE(l->onTouchBegan(&t));
    l->addItem(ui::Space::create(Size(10, 10)));
    EXPECT_TRUE(l->onTouchBegan(&t));
    t.location = Vec2(50, 50);
    EXPECT_FALSE(l->onTouchBegan(&t));
}

// Removing an item inside its own click handler is put off: during the handler the count is still
// 5 and the item keeps its parent, so the list isn't changed while it is still handling the touch.
TEST_F(ListViewTest, RemovalFromTheClickHandlerWaitsUntilItReturns) {
    ListView* l = list(Size(200, 100), 1, 1, 10, 5, Size(80, 40));
    size_t countInHandler = 0;
    eng::Node* removed = nullptr;
    l->setOnItemClickedHandler([&](eng::Node* item, Vec2) {
        removed = item;
        l->removeItem(item);
        countInHandler = l->getItemCount();
        EXPECT_EQ(item->getParent(), l->getContent());
    });
    touchDown(Vec2(120, 130));
    touchUp(Vec2(120, 130));
    EXPECT_EQ(countInHandler, 5u);
    EXPECT_EQ(l->getItemCount(), 4u);
    EXPECT_EQ(removed->getTag(), 1);
    // The tap had selected this item, and the selection goes with it.
    EXPECT_EQ(l->getSelectedItem(), nullptr);
    EXPECT_EQ(l->getItem(1)->getTag(), 2);
    EXPECT_EQ(l->getItem(1)->getPosition(), Vec2(0, 160));  // laid out again: 10 + 4 x 50 = 210 high
}

TEST_F(ListViewTest, SelectionFollowsItsItemThroughRemovalAndSorting) {
    ListView* l = list(Size(200, 100), 1, 1, 10, 4, Size(80, 40));
    touchDown(Vec2(120, 130));  // item 1
    touchUp(Vec2(120, 130));
    l->removeItem(l->getItem(0));
    // The index shifts from 1 to 0, but it still points at the item tagged 1.
    EXPECT_EQ(l->getSelectedIndex(), 0);
    EXPECT_EQ(l->getSelectedItem()->getTag(), 1);
    // Sorted downwards the tags read 3, 2, 1, which puts the selected item at index 2.
    l->sort([](eng::Node* a, eng::Node* b) { return a->getTag() > b->getTag(); });
    EXPECT_EQ(l->getItem(0)->getTag(), 3);
    EXPECT_EQ(l->getSelectedItem()->getTag(), 1);
    EXPECT_EQ(l->getSelectedIndex(), 2);
}

TEST_F(ListViewTest, DragScrollsAndBouncesBackAtTheEnds) {
    ListView* l = list(Size(200, 100), 1, 1, 10, 5, Size(80, 40));
    l->showScrollBar(true);
    ScrollBar* bar = l->getScrollBar();
    EXPECT_FLOAT_EQ(bar->getThumbLength(), 100 * 100 / 260.0f);
    touchDown(Vec2(150, 120));
    touchMove(Vec2(150, 170));
    EXPECT_TRUE(bar->isVisible());
    // Moving the finger up by 50 lifts the content from 100 to 150. The range is 100 to 260, the
    // view's height to the content's.
    EXPECT_FLOAT_EQ(l->getContent()->getPositionY(), 150);
    touchUp(Vec2(150, 170));
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FLOAT_EQ(l->getContent()->getPositionY(), 150);  // within its range: stays
    // far past the bottom end, then back to the content height
    drag(Vec2(150, 120), Vec2(150, 400));
    // The content is beyond its end at this moment, but the bar's position stops at 1.
    EXPECT_FLOAT_EQ(bar->getBarPosition(), 1);
    frames(20);
    EXPECT_FLOAT_EQ(l->getContent()->getPositionY(), 260);
    // past the top: back to the view height
    drag(Vec2(150, 190), Vec2(150, 110));
    drag(Vec2(150, 190), Vec2(150, 110));
    drag(Vec2(150, 190), Vec2(150, 110));
    frames(20);
    EXPECT_FLOAT_EQ(l->getContent()->getPositionY(), 100);
    EXPECT_FLOAT_EQ(bar->getBarPosition(), 0);
    l->setCurNode(2);
    // setCurNode scrolls over time, so frames must run before the position is read.
    frames(50);
    EXPECT_FLOAT_EQ(l->getContent()->getPositionY(), 180);
}

TEST_F(ListViewTest, TheThumbCrossesItsWholeTrackWhileTheContentCrossesItsRange) {
    struct Case {
        const char* name;
        int direction;
        Vec2 towardsTheEnd;  // one point of finger travel that scrolls towards the end
        float range;         // content length less view length
    };
    // a column of five 40-high items 10 apart in a 100-high view: content 260; a row of five
    // 40-wide items 10 apart in a 100-wide view: content 260
    const Case cases[] = {
        {"column", ListView::kVertical, Vec2(0, 1), 160},
        {"row", ListView::kHorizontal, Vec2(-1, 0), 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListView* l = list(Size(100, 100), 1, c.direction, 10, 5, Size(40, 40));
        ScrollBar* bar = l->getScrollBar();
        const Vec2 at(150, 150);
        struct Step {
            float travel, position;
        };
        // half way, to the very end, back to the start
        for (Step s : {Step{0.5f, 0.5f}, Step{0.5f, 1}, Step{-1, 0}}) {
            drag(at, at + c.towardsTheEnd * (s.travel * c.range));
            EXPECT_NEAR(bar->getBarPosition(), s.position, 1e-5) << s.travel;
            EXPECT_NEAR(bar->getThumbOffset(), s.position * (bar->getLength() - bar->getThumbLength()), 1e-3);
        }
        // past either end, it bounces back with the thumb at that end
        drag(at, at + c.towardsTheEnd * (c.range + 60));
        frames(20);
        EXPECT_FLOAT_EQ(bar->getBarPosition(), 1);
        drag(at, at - c.towardsTheEnd * (c.range + 60));
        frames(20);
        EXPECT_FLOAT_EQ(bar->getBarPosition(), 0);
        l->removeFromParent();
    }
}
