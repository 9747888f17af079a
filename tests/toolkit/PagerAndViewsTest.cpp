// The pager's swipes and clicks, the pinch-zoom view, the tab view and the scrolling text box.
#include <gtest/gtest.h>

#include "engine/app/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/label/LabelTTF.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "toolkit/ToolkitTest.h"
#include "ui/Image.h"
#include "ui/ListView.h"
#include "ui/PageView.h"
#include "ui/ScaleView.h"
#include "ui/ScrollBar.h"
#include "ui/TabView.h"
#include "ui/Text.h"

using eng::Size;
using eng::Vec2;

namespace {
// Drives each widget with made-up touches, either through the dispatcher or by calling
// onTouchBegan directly, runs frames so that slides and bounces can finish, and then compares
// positions, counters and handler calls. The pager is filled with pages that tally how often they
// are told they are near or far. The zoom tests keep two touches alive across down, move and end,
// and the tab fixture is itself the listener that records tab changes. The last test checks only
// that registrations with the dispatcher come and go with the stage.
struct CountingPage : PageViewNode {
    static CountingPage* create(Size s) {
        auto* p = eng::createAutoreleased<CountingPage>();
        p->setContentSize(s);
        return p;
    }
    void onPageNear() override { ++near; }
    void onPageFar() override { ++far; }
    int near = 0, far = 0;
};
}  // namespace

class PagerTest : public ToolkitTest {
protected:
    // The pager covers x 0 to 320 and y 300 to 500, so touches at y 400 land on it and one at y
    // 100 misses. Each page's tag is its index, which lets a click handler report which page it
    // was given.
    PageView* pager(int pages, bool mask = false) {
        PageView* p = PageView::create(Size(320, 200), mask);
        p->setPosition(0, 300);
        for (int i = 0; i < pages; ++i) {
            CountingPage* page = CountingPage::create(Size(320, 200));
            page->setTag(i);
            p->addPage(page);
        }
        scene()->addChild(p);
        return p;
    }
    // The cast holds only because pager() adds nothing but CountingPage nodes; a pager filled any
    // other way must not be passed here.
    CountingPage* page(PageView* p, size_t i) { return static_cast<CountingPage*>(p->getPage(i)); }
};

// A swipe turns the page from exactly 40 points on: -40 turns and -39 slides back. A longer swipe
// of -160 still turns just one page, and 40 to the right has no page to go to from the first.
TEST_F(PagerTest, SwipeThresholdsTurnPages) {
    struct Case {
        float dx;  // finger travel, negative to the left
        int page;
    };
    // an eighth of 320 is 40
    for (Case c : {Case{-40, 1}, Case{-39, 0}, Case{-160, 1}, Case{40, 0}, Case{5, 0}}) {
        // A new pager for each case, so that every swipe starts from page 0.
        PageView* p = pager(3);
        drag(Vec2(200, 400), Vec2(200 + c.dx, 400));
        frames(25);
        EXPECT_EQ(p->getCurrentPage(), c.page) << c.dx;
        // Pages lie side by side, 320 apart, so showing page 1 means the content sits at x -320.
        EXPECT_FLOAT_EQ(p->getContent()->getPositionX(), -320.0f * c.page) << c.dx;
        // the dots (z 0) come before the marker (z 1) among the row's children
        EXPECT_EQ(p->getMarker()->getPosition(),
                  p->getDotRow()->getChildren()[static_cast<size_t>(c.page)]->getPosition());
        p->removeFromParent();
    }
}

TEST_F(PagerTest, PastTheLastPageCallsItsHandlerAndStays) {
    PageView* p = pager(3);
    int past = 0, selected = -1;
    p->m_pastLastHandler = [&] { ++past; };
    p->m_pageSelectedHandler = [&](PageViewNode*, int i) { selected = i; };
    p->setPage(2);
    EXPECT_EQ(selected, 2);
    // Going straight from page 0 to page 2 leaves page 0 two pages away, which counts as far.
    EXPECT_EQ(page(p, 0)->far, 1);
    // 100 points to the left is well over the 40 that turn a page, but page 2 is the last of
    // three.
    drag(Vec2(200, 400), Vec2(100, 400));
    // The slide back is still under way here; the position is compared only after the frames have
    // let it end.
    EXPECT_TRUE(p->isActionRunning());
    frames(25);
    EXPECT_FALSE(p->isActionRunning());
    EXPECT_EQ(past, 1);
    EXPECT_EQ(p->getCurrentPage(), 2);
    EXPECT_FLOAT_EQ(p->getContent()->getPositionX(), -640);
    // and swiping right from the first page stays there
    p->setPage(0);
    drag(Vec2(100, 400), Vec2(250, 400));
    frames(25);
    EXPECT_EQ(p->getCurrentPage(), 0);
}

TEST_F(PagerTest, TapClicksTheCurrentPageAndPagesHearNearAndFar) {
    PageView* p = pager(4, true);
    // The counts are read before any touch or move, so they come from adding the pages alone.
    EXPECT_EQ(page(p, 0)->near, 1);  // the first two pages are near when added
    EXPECT_EQ(page(p, 2)->near, 0);
    std::vector<int> clicks;
    p->m_clickHandler = [&](PageViewNode* pg, Vec2) { clicks.push_back(pg->getTag()); };
    touchDown(Vec2(100, 400));
    // 320 / 27 is about 11.9, so a finger that strays 5 points still makes a click.
    touchMove(Vec2(105, 400));  // under a 27th of the width
    touchUp(Vec2(105, 400));
    EXPECT_EQ(clicks, std::vector<int>{0});
    p->toPage(2, 0.3f);
    frames(25);
    // Page 3 is next to the new current page, while page 0 is now two away.
    EXPECT_EQ(page(p, 3)->near, 1);
    EXPECT_EQ(page(p, 0)->far, 1);  // the tap's return was cut short by this move
    // With masks on, the page left behind is covered and the current one is not.
    EXPECT_TRUE(p->getMask(0)->isVisible());
    EXPECT_FALSE(p->getMask(2)->isVisible());
    EXPECT_EQ(p->getMarker()->getPosition(), p->getDotRow()->getChildren()[2]->getPosition());
    // a touch outside, or on an empty pager, is not taken
    eng::Touch t;
    t.location = Vec2(100, 100);
    EXPECT_FALSE(p->onTouchBegan(&t));
    p->clear();
    EXPECT_EQ(p->getPageCount(), 0u);
    EXPECT_EQ(p->getCurrentPage(), 0);
    t.location = Vec2(100, 400);
    // This point is inside the pager's rectangle, so only its having no pages can explain the
    // refusal.
    EXPECT_FALSE(p->onTouchBegan(&t));
}

class ScaleViewTest : public ToolkitTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the view is added to its scene below.
        ToolkitTest::SetUp();
        content = ui::Space::create(Size(800, 600));
        view = ScaleView::create(Size(400, 300), content, 0);
        scene()->addChild(view);
        // Distinct ids let the two fingers be told apart through down, move and end.
        a.id = 1;
        b.id = 2;
    }
    // Both fingers come down on the view.
    void putDown() {
        a.location = Vec2(100, 150);
        b.location = Vec2(300, 150);
        eng::Director::getInstance()->getTouchDispatcher()->touchesBegan({&a, &b});
    }
    // The argument is the distance between the fingers after the move, not a change in it: the
    // first finger stays at x 100 and the second goes to 100 + d. For 500 that is x 600, outside
    // the 400-wide view, and the pinch must still count.
    void pinch(float d) {
        a.location = Vec2(100, 150);
        b.location = Vec2(100 + d, 150);
        eng::Director::getInstance()->getTouchDispatcher()->touchesMoved({&a, &b});
    }
    eng::Node* content = nullptr;
    ScaleView* view = nullptr;
    eng::Touch a, b;
};

// Spreading from 100 to 500 is 400 points, ten tenths of the width, so 1.0 becomes 1.1. From 300
// to 100 is minus five tenths, so 1.5 becomes 1.45. A result outside the limits is dropped, not
// clamped: 2.95 would become 3.05 and stays 2.95, and 1.05 would become 0.95 and stays 1.05.
TEST_F(ScaleViewTest, PinchZoomsOnlyStrictlyBetweenOneAndThree) {
    struct Case {
        float scale, from, to, expected;
    };
    // the zoom is 0.01 per tenth of the view's width (40) that the fingers spread
    const Case table[] = {
        {1.0f, 100, 500, 1.1f},   {2.0f, 100, 300, 2.05f}, {2.95f, 100, 500, 2.95f},
        {1.05f, 500, 100, 1.05f}, {1.5f, 300, 100, 1.45f},
    };
    for (const Case& c : table) {
        content->setScale(c.scale);
        putDown();
        // The fingers came down 200 apart, yet moving them to another distance leaves the scale
        // alone: zoom is measured from this first move.
        pinch(c.from);
        EXPECT_FLOAT_EQ(content->getScale(), c.scale);  // the first move only fixes the start
        pinch(c.to);
        EXPECT_FLOAT_EQ(content->getScale(), c.expected) << c.scale << " " << c.to;
        // Lifting both fingers ends the gesture, so the next case fixes a start of its own.
        eng::Director::getInstance()->getTouchDispatcher()->touchesEnded({&a, &b});
    }
}

TEST_F(ScaleViewTest, DragStopsAtTheBoundsAndReleaseSlidesBack) {
    // The content's position is that of its centre, here the middle of the 400 x 300 view.
    EXPECT_EQ(content->getPosition(), Vec2(200, 150));
    // 200 + 300 would be 500. At x 400 the left edge of the 800-wide content meets the left edge
    // of the view, and going further would uncover a gap.
    drag(Vec2(200, 150), Vec2(500, 150));  // right: x may reach 400 (half the content)
    EXPECT_FLOAT_EQ(content->getPositionX(), 400);
    drag(Vec2(300, 150), Vec2(-600, 150));  // left: down to 400 - 400 = 0
    EXPECT_FLOAT_EQ(content->getPositionX(), 0);
    // Setting the position on the node itself bypasses the bounds. The drag that follows covers no
    // distance, so it is the release that starts the slide back.
    content->setPosition(500, 150);  // placed outside, then released
    drag(Vec2(100, 100), Vec2(100, 100), 1);
    frames(15);
    EXPECT_FLOAT_EQ(content->getPositionX(), 400);
    // Unlike the node's own setter, this one applies the bounds at once, without frames: x -100
    // becomes 0 and y 1000 becomes 300, half the content's height.
    view->setItemPosition(Vec2(-100, 1000));
    EXPECT_EQ(content->getPosition(), Vec2(0, 300));
}

class TabViewTest : public ToolkitTest, public ui::ITabView {
protected:
    void onTabSelected(int index, eng::Node* c) override { log.push_back({index, c}); }
    void onTabShown(int index) override { shown.push_back(index); }
    std::vector<std::pair<int, eng::Node*>> log;
    std::vector<int> shown;
};

TEST_F(TabViewTest, FirstTabShowsAtOnceAndTouchesSwitch) {
    ui::TabView* tabs = ui::TabView::create(Size(300, 200), ui::TabView::kTop, "ui/border_none.png",
                                            "dot_off.png", "dot_on.png");
    ASSERT_NE(tabs, nullptr);
    tabs->setPosition(50, 50);
    scene()->addChild(tabs);
    eng::Node* one = ui::Space::create(Size(10, 10));
    eng::Node* two = ui::Space::create(Size(10, 10));
    // The listener is added before the first tab, yet the log later holds a single entry: showing
    // the first tab on being added is not reported, only the switch made by touch.
    tabs->addView(this);
    EXPECT_EQ(tabs->addTab("A", one, eng::Color3B(255, 0, 0)), 0);
    EXPECT_EQ(tabs->addTab("B", two, eng::Color3B(0, 255, 0)), 1);
    EXPECT_EQ(one->getParent(), tabs);
    // Only the current tab's content is a child of the tab view; the other stays without a parent
    // until its tab is chosen.
    EXPECT_EQ(two->getParent(), nullptr);
    // The 30 is the height of the bar along the top and the 8 is the inset from the border.
    EXPECT_EQ(one->getPosition(), Vec2(8, 200 - 30 - 8));
    EXPECT_TRUE(tabs->getTabLabel(0)->isSelected());
    EXPECT_EQ(tabs->getBorderSize(), Size(300, 170));
    // 8 less than the border in each direction: 300 - 8 and 170 - 8.
    EXPECT_EQ(tabs->getClientAreaSize(), Size(292, 162));
    EXPECT_EQ(tabs->getTabLabel(1)->getPosition(), Vec2(30, 0));
    // the second tab sits at x 30..60 of the bar along the top
    touchDown(Vec2(50 + 45, 50 + 185));
    touchUp(Vec2(50 + 45, 50 + 185));
    EXPECT_EQ(tabs->getCurrentTab(), 1);
    EXPECT_EQ(two->getParent(), tabs);
    EXPECT_EQ(one->getParent(), nullptr);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], std::make_pair(1, two));
    EXPECT_EQ(shown, std::vector<int>{1});
    // The colour given to addTab shows on the label only while its tab is current; the others are
    // white.
    EXPECT_EQ(tabs->getTabLabel(1)->getText()->getColor(), eng::Color3B(0, 255, 0));
    EXPECT_EQ(tabs->getTabLabel(0)->getText()->getColor(), eng::Color3B::white());
    // An index with no tab is ignored and the current one stays.
    tabs->setCurrentTab(7);
    EXPECT_EQ(tabs->getCurrentTab(), 1);
    tabs->removeView(this);
    tabs->setCurrentTab(0);
    // The switch to tab 0 goes unrecorded, since the listener was removed just before it.
    EXPECT_EQ(log.size(), 1u);
    tabs->removeTab(one);
    EXPECT_EQ(one->getParent(), nullptr);
    EXPECT_EQ(tabs->getTabCount(), 2u);
    tabs->setLabelsTag({5, 6});
    EXPECT_EQ(tabs->getTabLabel(1)->getTag(), 6);
}

TEST_F(TabViewTest, SideAndBottomBars) {
    struct Case {
        int style;
        Vec2 barAnchor, barPos;
        Size border;
        Vec2 secondLabel, content;
    };
    // The bar takes 30 points from the border's height at the bottom and from its width at the
    // sides. A bar on the left also pushes the content right, to 30 + 8 = 38. A bar on the right
    // is anchored by its right corner at x 300, so it ends flush with the view.
    const Case table[] = {
        {ui::TabView::kBottom, Vec2(0, 0), Vec2(0, 0), Size(300, 170), Vec2(30, 0), Vec2(8, 192)},
        {ui::TabView::kLeft, Vec2(0, 0), Vec2(0, 0), Size(270, 200), Vec2(0, 170), Vec2(38, 192)},
        {ui::TabView::kRight | ui::TabView::kNoBorder, Vec2(1, 0), Vec2(300, 0), Size(270, 200), Vec2(0, 170),
         Vec2(8, 162)},
    };
    for (const Case& c : table) {
        ui::TabView* tabs =
            ui::TabView::create(Size(300, 200), c.style, "ui/border_none.png", "dot_off.png", "dot_on.png");
        eng::Node* content = ui::Space::create(Size(10, 10));
        tabs->addTab("A", ui::Space::create(Size(10, 10)), eng::Color3B(255, 0, 0));
        tabs->addTab("B", content, eng::Color3B(255, 0, 0));
        SCOPED_TRACE(c.style);
        EXPECT_EQ(tabs->getTabBar()->getAnchorPoint(), c.barAnchor);
        EXPECT_EQ(tabs->getTabBar()->getPosition(), c.barPos);
        EXPECT_EQ(tabs->getBorderSize(), c.border);
        EXPECT_EQ(tabs->getTabLabel(1)->getPosition(), c.secondLabel);
        // This is the second tab's content, which has not been shown, so its position must already
        // be set when the tab is added.
        EXPECT_EQ(content->getPosition(), c.content);
        // a border unless asked for none
        EXPECT_EQ(tabs->getChildrenCount(), (c.style & ui::TabView::kNoBorder) ? 2u : 3u);
    }
}

class TextBoxTest : public ToolkitTest {};

TEST_F(TextBoxTest, ShortTextTakesTouchesButDoesNotScroll) {
    ui::Text* t = ui::Text::create(300, 200, "one line", 0);
    t->setPosition(100, 100);
    scene()->addChild(t);
    EXPECT_FALSE(t->isScrollEnabled());
    EXPECT_EQ(t->getScrollBar(), nullptr);
    const float y = t->getContent()->getPositionY();
    eng::Touch touch;
    touch.location = Vec2(150, 150);
    // Text that fits still claims a touch inside its box, so nothing behind receives it, though
    // the drag below moves nothing.
    EXPECT_TRUE(t->onTouchBegan(&touch));
    touch.location = Vec2(50, 50);
    EXPECT_FALSE(t->onTouchBegan(&touch));
    drag(Vec2(150, 150), Vec2(150, 250));
    EXPECT_FLOAT_EQ(t->getContent()->getPositionY(), y);
}

TEST_F(TextBoxTest, EmptyLinesAddNoHeight) {
    ui::Text* two = ui::Text::create(300, 200, "alpha\nbeta", 0);
    ui::Text* gaps = ui::Text::create(300, 200, "alpha\n\n\nbeta\n", 0);
    // Without this check the comparison below would also pass if both heights were 0.
    EXPECT_GT(two->getTextHeight(), 0);
    EXPECT_FLOAT_EQ(gaps->getTextHeight(), two->getTextHeight());
    EXPECT_EQ(gaps->getContent()->getChildrenCount(), 2u);
}

TEST_F(TextBoxTest, TallTextScrollsAndBouncesBackWithItsBar) {
    std::string text;
    for (int i = 0; i < 20; ++i) text += "line " + std::to_string(i) + "\n";
    ui::Text* t = ui::Text::create(300, 200, text, 0);
    t->setPosition(100, 100);
    scene()->addChild(t);
    // The rest needs text taller than the 200-point box, so the test stops here if the twenty
    // lines fit.
    ASSERT_TRUE(t->isScrollEnabled());
    ScrollBar* bar = t->getScrollBar();
    ASSERT_NE(bar, nullptr);
    const float H = t->getTextHeight();
    // The thumb takes the same share of the track as the box shows of the text, but at least 40
    // points: a height of 400 would give 100, and one of 1250 would give 32, raised to 40.
    EXPECT_NEAR(bar->getThumbLength(), std::max(40.0f, 200 * 200 / H), 0.01);
    // the first line is at the top of the box
    eng::Node* first = t->getContent()->getChildren().front();
    EXPECT_FLOAT_EQ(first->getPositionY() + first->getContentSize().height, H);
    EXPECT_FLOAT_EQ(t->getContent()->getPositionY(), 200);
    drag(Vec2(150, 120), Vec2(150, 170));
    EXPECT_FLOAT_EQ(t->getContent()->getPositionY(), 250);
    // The content's y runs from 200 at the start to H at the end, so 50 points of drag are 50 / (H
    // - 200) of the way.
    EXPECT_NEAR(bar->getBarPosition(), 50 / (H - 200), 1e-5);
    // From 250 this goes well past H. The bar stops at 1 at once, while the content needs the
    // frames to come back to H.
    drag(Vec2(150, 120), Vec2(150, 120 + H));
    EXPECT_FLOAT_EQ(bar->getBarPosition(), 1);
    frames(20);
    EXPECT_FLOAT_EQ(t->getContent()->getPositionY(), H);
    // Twice the text's height is enough to overshoot the start from the far end, wherever H lies.
    drag(Vec2(150, 280), Vec2(150, 280 - 2 * H));
    frames(20);
    EXPECT_FLOAT_EQ(t->getContent()->getPositionY(), 200);
    EXPECT_FLOAT_EQ(bar->getBarPosition(), 0);
}

// Each widget hands its own delegate to the dispatcher, so leaving the stage must take that
// registration back; a freed widget left registered would be called on the next touch.
class TouchWidgetsTest : public ToolkitTest {};

TEST_F(TouchWidgetsTest, LeavingTheStageUnregistersTheirTouches) {
    auto* dispatcher = eng::Director::getInstance()->getTouchDispatcher();
    struct Case {
        const char* name;
        eng::RefPtr<eng::Node> node;  // held: the frame's release would free the ones not yet on stage
        // Chooses which of the dispatcher's two kinds of delegate to look for; of these widgets
        // the scale view alone is a standard one.
        bool standard;
    };
    const Case cases[] = {
        {"list", ListView::create(Size(300, 200), 1, 1, true, 0), false},
        {"pager", PageView::create(Size(320, 200), false), false},
        {"text", ui::Text::create(300, 200, "one line", 0), false},
        {"tabs",
         ui::TabView::create(Size(300, 200), ui::TabView::kTop, "ui/border_none.png", "dot_off.png",
                             "dot_on.png"),
         false},
        {"scale view", ScaleView::create(Size(400, 300), eng::Node::create(), 0), true},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.node, nullptr) << c.name;
        // The node type is unrelated to the delegate types, so only a dynamic_cast can get from
        // one to the other.
        auto registered = [&] {
            return c.standard
                       ? dispatcher->hasDelegate(dynamic_cast<eng::StandardTouchDelegate*>(c.node.get()))
                       : dispatcher->hasDelegate(dynamic_cast<eng::TargetedTouchDelegate*>(c.node.get()));
        };
        scene()->addChild(c.node.get());
        frames(1);
        EXPECT_TRUE(registered()) << c.name;
        // The case still holds a reference, so the widget outlives its removal and can be looked
        // up once more below.
        c.node->removeFromParentAndCleanup(true);
        EXPECT_FALSE(registered()) << c.name;
    }
}
