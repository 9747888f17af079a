// Touches go to widgets that show, inside their own rectangle: a hidden widget, or one inside a
// hidden panel, lets the touch through to whatever lies behind it.
#include <gtest/gtest.h>

#include <functional>

#include "engine/app/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "toolkit/ToolkitTest.h"
#include "ui/Button.h"
#include "ui/ButtonManager.h"
#include "ui/Checkbox.h"
#include "ui/Image.h"
#include "ui/ImageButton.h"
#include "ui/ListView.h"
#include "ui/PageView.h"
#include "ui/ScaleView.h"
#include "ui/TabView.h"
#include "ui/Text.h"

using eng::Size;
using eng::Vec2;

namespace {

// Puts each widget on the stage three times, once shown, once hidden itself and once inside a
// hidden panel, and sends it a touch inside its rectangle and one outside. A counting delegate
// registered behind the widgets tells who got the touch: a count of 0 means the widget kept it, 1
// that it went through. The scale view is judged instead by how far its content moves, with the
// counting delegate unregistered during the drag. The fixture registers that delegate before each
// test and takes it back afterwards.
eng::Node* box(float w, float h) {
    eng::Node* n = eng::Node::create();
    n->setContentSize(Size(w, h));
    return n;
}

// What lies behind the widgets: takes every touch that reaches it.
struct Behind : eng::TargetedTouchDelegate {
    int began = 0;
    bool onTouchBegan(eng::Touch*) override {
        ++began;
        return true;
    }
};

}  // namespace

class HiddenWidgetsTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // The shown case expects a count of 0, so at this priority the widgets must be asked
        // before this delegate.
        eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(&behind, 100, true);
    }
    void TearDown() override {
        // The dispatcher was given the address of a fixture member, so the registration must end
        // before the fixture is destroyed.
        eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(&behind);
        ButtonManager::getInstance()->reset();
        ToolkitTest::TearDown();
    }
    Behind behind;
};

TEST_F(HiddenWidgetsTest, AHiddenWidgetOrOneInAHiddenPanelLetsTheTouchThrough) {
    struct Widget {
        const char* name;
        // A factory rather than a node, because each round needs a fresh widget: the last one left
        // the stage with its panel.
        std::function<eng::Node*()> make;  // 100 x 100, taking touches anywhere inside
    };
    const Widget widgets[] = {
        {"button", [] { return ui::Button::create(box(100, 100), nullptr, nullptr); }},
        {"checkbox", [] { return ui::Checkbox::create("tick", box(100, 100), box(10, 10)); }},
        {"image button", [] { return ImageButton::btnWithSprite(box(100, 100), 0); }},
        {"list",
         [] {
             ListView* l = ListView::create(Size(100, 100), 1, ListView::kVertical, true, 0);
             // An empty list declines touches even inside its rectangle, so it needs an item for
             // the shown case to hold.
             l->addItem(ui::Space::create(Size(100, 100)));
             return l;
         }},
        {"pager",
         [] {
             PageView* p = PageView::create(Size(100, 100), false);
             PageViewNode* page = PageViewNode::create();
             page->setContentSize(Size(100, 100));
             // The pager also declines touches while it has no pages.
             p->addPage(page);
             return p;
         }},
        {"tabs",
         [] {
             return ui::TabView::create(Size(100, 100), ui::TabView::kTop, "ui/border_none.png",
                                        "dot_off.png", "dot_on.png");
         }},
        {"text", [] { return ui::Text::create(100, 100, "a line", 0); }},
    };
    enum Hidden { kNothing, kItself, kItsPanel };
    for (const Widget& w : widgets) {
        for (Hidden hidden : {kNothing, kItself, kItsPanel}) {
            SCOPED_TRACE(std::string(w.name) + (hidden == kNothing  ? ""
                                                : hidden == kItself ? ", hidden"
                                                                    : ", in a hidden panel"));
            ButtonManager::getInstance()->reset();
            eng::Node* panel = eng::Node::create();
            eng::Node* widget = w.make();
            ASSERT_NE(widget, nullptr);
            widget->setPosition(100, 100);
            panel->addChild(widget);
            scene()->addChild(panel);
            // The frame runs while everything is visible, so what gets hidden next is a widget
            // already on stage.
            frames(1);
            widget->setVisible(hidden != kItself);
            // In this case the widget's own flag stays true, so looking at that flag alone would
            // wrongly keep the touch.
            panel->setVisible(hidden != kItsPanel);
            behind.began = 0;
            touchDown(Vec2(150, 150));
            touchUp(Vec2(150, 150));
            EXPECT_EQ(behind.began, hidden == kNothing ? 0 : 1);
            // and outside its rectangle the touch is never its own
            behind.began = 0;
            // x 250 is past 200, the furthest right a 100-wide widget placed at x 100 can reach.
            touchDown(Vec2(250, 150));
            touchUp(Vec2(250, 150));
            EXPECT_EQ(behind.began, 1);
            // The next widget takes the same place, so this one must be gone before its touches
            // are sent.
            panel->removeFromParentAndCleanup(true);
        }
    }
}

TEST_F(HiddenWidgetsTest, TheScaleViewPansOnlyFromAFingerThatCameDownOnItWhileItShows) {
    struct Case {
        const char* name;
        Vec2 from;
        bool hidden, panelHidden;
        float moved;  // how far the content follows a 50-point drag to the right
    };
    // the view covers (100, 100) to (500, 400)
    const Case cases[] = {
        {"on it", Vec2(200, 200), false, false, 50},           {"beside it", Vec2(50, 200), false, false, 0},
        {"above it", Vec2(200, 450), false, false, 0},         {"hidden", Vec2(200, 200), true, false, 0},
        {"in a hidden panel", Vec2(200, 200), false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Node* panel = eng::Node::create();
        eng::Node* content = ui::Space::create(Size(800, 600));
        ScaleView* view = ScaleView::create(Size(400, 300), content, 0);
        view->setPosition(100, 100);
        panel->addChild(view);
        scene()->addChild(panel);
        frames(1);
        view->setVisible(!c.hidden);
        panel->setVisible(!c.panelHidden);
        // The expected position is relative to this one. The content has room to follow all 50
        // points, so no bound cuts the drag short.
        const float x = content->getPositionX();
        eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(&behind);  // would take it first
        // The drag beside the view runs from x 50 to x 100, just reaching its left edge: arriving
        // there with the finger already down must not start a pan.
        drag(c.from, c.from + Vec2(50, 0));
        EXPECT_FLOAT_EQ(content->getPositionX(), x + c.moved);
        // Registered again so that the next case and TearDown find the delegate as SetUp left it.
        eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(&behind, 100, true);
        panel->removeFromParentAndCleanup(true);
    }
}
