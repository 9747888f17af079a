// A touch the host cancels (window minimised, app sent to the background) is no lift: the
// clipped widgets never click, select or turn a page on it, and only settle back where they rest.
#include <gtest/gtest.h>

#include <string>

#include "engine/label/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "toolkit/ToolkitTest.h"
#include "ui/Image.h"
#include "ui/ListView.h"
#include "ui/PageView.h"
#include "ui/ScrollBar.h"
#include "ui/Text.h"

using eng::Size;
using eng::Vec2;

class CancelledTouchesTest : public ToolkitTest {
protected:
    // A vertical list at (100, 100), 200 x 100, of five 80 x 40 items 10 apart (content 260 high).
    ListView* list(int& clicks) {
        ListView* l = ListView::create(Size(200, 100), 1, ListView::kVertical, true, 10);
        l->setPosition(100, 100);
        for (int i = 0; i < 5; ++i) l->addItem(ui::Space::create(Size(80, 40)));
        l->showScrollBar(true);
        l->setOnItemClickedHandler([&clicks](eng::Node*, Vec2) { ++clicks; });
        scene()->addChild(l);
        return l;
    }
    // A pager of three 320 x 200 pages at (0, 300).
    PageView* pager(int& clicks) {
        PageView* p = PageView::create(Size(320, 200), false);
        p->setPosition(0, 300);
        for (int i = 0; i < 3; ++i) {
            PageViewNode* page = PageViewNode::create();
            page->setContentSize(Size(320, 200));
            p->addPage(page);
        }
        p->m_clickHandler = [&clicks](PageViewNode*, Vec2) { ++clicks; };
        scene()->addChild(p);
        return p;
    }
    // A touch that would click, cancelled before it lifts.
    void press(Vec2 at, float slide) {
        touchDown(at);
        if (slide != 0) touchMove(at + Vec2(slide, 0));
        touchCancel();
    }
};

TEST_F(CancelledTouchesTest, ACancelNeverClicksOrTurnsAPage) {
    struct Case {
        const char* name;
        float slide;  // how far the finger moves before the cancel (under a 27th of the width)
    };
    const Case cases[] = {{"held still", 0}, {"barely moved", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int listClicks = 0, pageClicks = 0;
        ListView* l = list(listClicks);
        PageView* p = pager(pageClicks);
        press(Vec2(150, 180), c.slide);  // on the list's first item
        EXPECT_EQ(listClicks, 0);
        EXPECT_EQ(l->getSelectedIndex(), -1);
        l->removeFromParent();
        press(Vec2(150, 400), c.slide);  // on the pager
        frames(25);
        EXPECT_EQ(pageClicks, 0);
        EXPECT_EQ(p->getCurrentPage(), 0);
        p->removeFromParent();
    }
}

TEST_F(CancelledTouchesTest, ACancelledSwipeLeavesThePagerOnItsPageAndReadyForTheNextTouch) {
    int clicks = 0;
    PageView* p = pager(clicks);
    touchDown(Vec2(250, 400));
    touchMove(Vec2(100, 400));  // far past an eighth of the width
    touchCancel();
    frames(25);
    EXPECT_EQ(p->getCurrentPage(), 0);
    EXPECT_FLOAT_EQ(p->getContent()->getPositionX(), 0);
    drag(Vec2(250, 400), Vec2(100, 400));
    frames(25);
    EXPECT_EQ(p->getCurrentPage(), 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(CancelledTouchesTest, ACancelledDragSettlesBackWithinTheRange) {
    int clicks = 0;
    ListView* l = list(clicks);
    touchDown(Vec2(150, 120));
    touchMove(Vec2(150, 400));  // 280 up: past the end at 260
    EXPECT_TRUE(l->getScrollBar()->isVisible());
    touchCancel();
    EXPECT_FALSE(l->getScrollBar()->isVisible());
    frames(20);
    EXPECT_FLOAT_EQ(l->getContent()->getPositionY(), 260);
    EXPECT_EQ(clicks, 0);

    std::string text;
    for (int i = 0; i < 20; ++i) text += "line " + std::to_string(i) + "\n";
    ui::Text* t = ui::Text::create(300, 200, text, 0);
    t->setPosition(100, 500);
    scene()->addChild(t);
    touchDown(Vec2(150, 600));
    touchMove(Vec2(150, 300));  // 300 down: past the start
    touchCancel();
    frames(20);
    EXPECT_FLOAT_EQ(t->getContent()->getPositionY(), 200);
    EXPECT_FLOAT_EQ(t->getScrollBar()->getBarPosition(), 0);
}
