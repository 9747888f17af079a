// The widget gallery headless: built from its layout file with every widget in place, a flash and
// the interval animation drawn, answering taps and swipes; saved as a picture in the build folder.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "action/ActionRunner.h"
#include "action/AnimationRunner.h"
#include "effects/LightningNode.h"
#include "engine/app/Director.h"
#include "engine/label/LabelTTF.h"
#include "engine/resource/FileUtils.h"
#include "engine/scene/Scene.h"
#include "toolkit/ToolkitTest.h"
#include "ui/BorderNode.h"
#include "ui/Button.h"
#include "ui/Checkbox.h"
#include "ui/GalleryScene.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/PageView.h"
#include "ui/ProgressBar.h"
#include "ui/ReverseNode.h"
#include "ui/ScaleView.h"
#include "ui/SelectSwitchNode.h"
#include "ui/StrokeLabel.h"
#include "ui/TabView.h"
#include "ui/Text.h"

using eng::Vec2;

// Most tests here start from open() and reach widgets by their layout id or, with find() and
// count(), by type.
class GalleryTest : public ToolkitTest {
protected:
    // Two frames are stepped so that the caller gets a gallery already running and drawn. The
    // pointer is not retained: a test that replaces the scene must hold it in a RefPtr.
    GalleryScene* open() {
        GalleryScene* g = GalleryScene::create();
        eng::Director::getInstance()->replaceScene(g);
        frames(2);
        return g;
    }
    // The middle is taken in the node's own space and then converted, so the position and scale of
    // its parents are accounted for. An 80 x 40 node gives the world point of its local (40, 20).
    static Vec2 worldCentre(eng::Node* n) {
        return n->convertToWorldSpace(Vec2(n->getContentSize().width / 2, n->getContentSize().height / 2));
    }
    // Includes the root itself, and counts subclasses of T too because it goes by dynamic_cast.
    template <class T>
    static int count(eng::Node* n) {
        int c = dynamic_cast<T*>(n) ? 1 : 0;
        for (eng::Node* child : n->getChildren()) c += count<T>(child);
        return c;
    }
    // Depth first, parent before children: the first match in child order wins, and null means
    // there is none.
    template <class T>
    static T* find(eng::Node* n) {
        if (auto* t = dynamic_cast<T*>(n)) return t;
        for (eng::Node* child : n->getChildren())
            if (T* t = find<T>(child)) return t;
        return nullptr;
    }
};

TEST_F(GalleryTest, EveryWidgetIsThereAndDrawn) {
    GalleryScene* g = open();
    ui::Layout* l = g->getLayout();
    ASSERT_NE(l, nullptr);
    EXPECT_NE(dynamic_cast<ui::StrokeLabel*>(l->getChildById(1)), nullptr);
    EXPECT_NE(dynamic_cast<ui::Button*>(l->getChildById(2)), nullptr);
    EXPECT_NE(dynamic_cast<ui::Checkbox*>(l->getChildById(3)), nullptr);
    EXPECT_NE(dynamic_cast<ui::ProgressBar*>(l->getChildById(6)), nullptr);
    auto* list = dynamic_cast<ListView*>(l->getChildById(10));
    ASSERT_NE(list, nullptr);
    EXPECT_GT(list->getItemCount(), 8u);
    auto* text = dynamic_cast<ui::Text*>(l->getChildById(11));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isScrollEnabled());
    auto* pager = dynamic_cast<PageView*>(l->getChildById(12));
    ASSERT_NE(pager, nullptr);
    EXPECT_EQ(pager->getPageCount(), 4u);
    for (const char* kind :
         {"Bar", "ReverseNode", "SelectSwitchNode", "TabView", "ScaleView", "BorderNode"}) {
        // Stays 0 for a name that no branch below handles, so a kind added to the list without its
        // branch fails the test.
        int n = 0;
        std::string k = kind;
        if (k == "Bar") n = count<Bar>(l);
        if (k == "ReverseNode") n = count<ReverseNode>(l);
        if (k == "SelectSwitchNode") n = count<SelectSwitchNode>(l);
        if (k == "TabView") n = count<ui::TabView>(l);
        if (k == "ScaleView") n = count<ScaleView>(l);
        if (k == "BorderNode") n = count<BorderNode>(l);
        EXPECT_GE(n, 1) << kind;
    }
    // a flash is under way and lights its slot
    EXPECT_EQ(count<LightningNode>(g), 1);
    eng::Node* caption = l->getChildById(25);
    // The caption's lower left corner. With y up, the loops scan the 290 x 125 area below it every
    // 3 points: 97 columns by 42 rows, 4074 samples.
    Vec2 slot = caption->convertToWorldSpace(Vec2(0, 0));
    int lit = 0;
    for (float y = slot.y - 125; y < slot.y; y += 3)
        for (float x = slot.x; x < slot.x + 290; x += 3) {
            eng::Color4B c = pixelAt(x, y);
            // Picks out bright violet: (200, 180, 255) counts, while white does not, as its blue
            // is no higher than its green.
            lit += c.r > 120 && c.b > 150 && c.b > c.g;
        }
    EXPECT_GT(lit, 20);
    EXPECT_TRUE(saveScreenshot("toolkit_gallery.png"));
    // flashes come back after the last one faded
    frames(GalleryScene::kFlashEvery * 2);
    // The flash at the opening and one for each of the two intervals make three; the next line
    // checks that they do not pile up.
    EXPECT_GE(g->getFlashCount(), 3u);
    EXPECT_LE(count<LightningNode>(g), 1);
}

// The window is taller than the layout: its grey goes on to the bottom, with no black band, and
// the bar's figures stay inside the bar.
TEST_F(GalleryTest, TheBackgroundFillsTheWindowAndTheBarKeepsItsFigures) {
    GalleryScene* g = open();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // Without this spare height the rows sampled at y = 5 and y = 60 could fall on the layout and
    // prove nothing about the window below it.
    ASSERT_GT(win.height, g->getLayout()->getContentSize().height + 100);
    for (float x : {10.0f, win.width / 2, win.width - 10})
        for (float y : {5.0f, 60.0f}) {
            // The grey adds up to 48 and black to 0, so the limit of 24 lies halfway between.
            eng::Color4B c = pixelAt(x, y);
            // The gallery's grey is a dark (16, 10, 22); the band was black.
            EXPECT_GT(c.r + c.g + c.b, 24) << "black at " << x << ", " << y;
        }
    auto* bar = dynamic_cast<ui::ProgressBar*>(g->getLayout()->getChildById(6));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->getLabel(), nullptr);
    // The bar is as wide as the wider of its back and its fill, around the same centre.
    float width = bar->getContentSize().width;
    // The label is left out, or figures that are too wide would widen the very limit they are
    // measured against.
    for (eng::Node* c : bar->getChildren())
        if (c != bar->getLabel()) width = std::max(width, c->getBoundingBox().size.width);
    const eng::Rect figures = bar->getLabel()->boundingBox();
    // Being 4 narrower leaves 2 points on each side when centred; the next check allows 1 point of
    // drift, so at least 1 remains.
    EXPECT_LE(figures.size.width, width - 4) << bar->getLabel()->getString();
    EXPECT_NEAR(figures.getMidX(), bar->getContentSize().width / 2, 1) << bar->getLabel()->getString();
}

TEST_F(GalleryTest, TapsAndSwipesReachTheirWidgets) {
    GalleryScene* g = open();
    ui::Layout* l = g->getLayout();
    auto* status = dynamic_cast<eng::LabelTTF*>(l->getChildById(7));
    ASSERT_NE(status, nullptr);
    auto* list = dynamic_cast<ListView*>(l->getChildById(10));
    // Items are indexed from 0 but named from 1, so index 2 reports itself as item 3.
    Vec2 item = worldCentre(list->getItem(2));
    touchDown(item);
    touchUp(item);
    EXPECT_EQ(status->getString(), "Item 3 tapped");
    auto* pager = dynamic_cast<PageView*>(l->getChildById(12));
    Vec2 mid = pager->convertToWorldSpace(Vec2(300, 65));
    // A swipe of 200 to the left turns to the next page; the 25 frames after it let the page
    // settle before it is read and tapped.
    drag(mid, mid - Vec2(200, 0));
    frames(25);
    EXPECT_EQ(pager->getCurrentPage(), 1);
    SelectSwitchNode* dots = nullptr;
    // The dots are looked up among the siblings of widget 22; with no break, the last match is
    // kept.
    for (eng::Node* n : l->getChildById(22)->getParent()->getChildren())
        if (auto* d = dynamic_cast<SelectSwitchNode*>(n)) dots = d;
    ASSERT_NE(dots, nullptr);
    EXPECT_EQ(dots->getSelectedIndex(), 1);
    // Pressed and lifted at one point, so it is a click and not a swipe; page index 1 is reported
    // as page 2.
    touchDown(mid);
    touchUp(mid);
    EXPECT_EQ(status->getString(), "Page 2 tapped");
    // the button's flash adds one at once and turns the card, drawn smaller than 1:1, over
    ReverseNode* card = find<ReverseNode>(l);
    ASSERT_NE(card, nullptr);
    // Guards the premise of the case: at full scale the turn of a shrunken card would go untested.
    ASSERT_LT(card->getScaleX(), 1);
    const bool face = card->isFront();
    // Read right before the tap, since automatic flashes may have raised the count during the
    // earlier steps.
    unsigned before = g->getFlashCount();
    Vec2 button = worldCentre(l->getChildById(2));
    touchDown(button);
    frames(1);
    touchUp(button);
    frames(1);  // well before the next automatic flash
    EXPECT_EQ(g->getFlashCount(), before + 1);
    // Half a second for the card to finish turning before its side is compared.
    frames(30);
    EXPECT_NE(card->isFront(), face);
}

TEST_F(GalleryTest, LeavingStopsItsAnimations) {
    // Keeps the gallery alive after it is replaced, so its runners can still be read and the test
    // shows that leaving, not destruction, stops them.
    eng::RefPtr<GalleryScene> g(open());
    // Both runners must be busy first, or the checks after leaving would pass without anything
    // having been stopped.
    ASSERT_TRUE(g->getActionRunner()->isRunning());
    ASSERT_EQ(g->getAnimationRunner()->getAnimationCount(), 1u);
    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    frames(2);
    EXPECT_FALSE(g->getActionRunner()->isRunning());
    EXPECT_EQ(g->getAnimationRunner()->getAnimationCount(), 0u);
}

TEST_F(GalleryTest, MissingLayoutStillOpensWithANotice) {
    // Leaves only the fixture folder to search, so the built layout file is not found.
    eng::FileUtils::getInstance().setSearchPaths({fixture("")});
    // Has to exist before open(), because the missing file is reported while the gallery is being
    // built.
    CapturedLog log;
    GalleryScene* g = open();
    EXPECT_EQ(g->getLayout(), nullptr);
    EXPECT_GE(log.count("res/layout/gallery.xml"), 1u);
    // Goes past one flash interval, to show that the timer adds nothing when there is no layout;
    // the single child is the notice.
    frames(GalleryScene::kFlashEvery + 1);
    EXPECT_EQ(g->getChildrenCount(), 1u);
}

// Runs the built program as a process of its own, so the command line is covered as well as the
// scene.
TEST_F(GalleryTest, DesktopFlagOpensTheGalleryHeadless) {
    const std::string shot = std::string(GD_BINARY_DIR) + "/toolkit_gallery_cli.png";
    // A picture left by an earlier run would otherwise satisfy the check at the end.
    std::remove(shot.c_str());
    // The paths are quoted for the shell because the build folder may contain spaces.
    const std::string cmd = std::string("\"") + GD_BINARY_DIR +
                            "/glimmer-dash\" --headless --gallery --frames 3 "
                            "--screenshot \"" +
                            shot + "\" --data-dir \"" + GD_BINARY_DIR + "/gallery-data\" >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    FILE* f = std::fopen(shot.c_str(), "rb");
    // Shows only that the picture was written; its content is not looked at here.
    ASSERT_NE(f, nullptr);
    std::fclose(f);
}
