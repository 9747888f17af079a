// The key focus on plain buttons: where it starts, how the arrows move it, what Enter presses,
// which buttons a modal panel on top leaves to it, the button a panel names to start on, the
// focus given back when a panel closes, no focus while a screen steers by the arrows, and
// scrolled icons reached off screen.
#include <algorithm>
#include <vector>

#include "engine/input/Keys.h"
#include "ui/Button.h"
#include "ui/FocusHost.h"
#include "ui/FocusRing.h"
#include "ui/Focusable.h"
#include "ui/UiFixture.h"

using eng::Vec2;

namespace {

// A panel that claims every touch from its priority on, as the game's panels and dialogs do; it
// may name the button to start on.
class ModalPanel : public eng::Node, public eng::TargetedTouchDelegate, public ui::FocusHost {
public:
    static ModalPanel* make(int priority) {
        auto* p = new ModalPanel();
        p->init();
        p->autorelease();
        p->m_priority = priority;
        return p;
    }
    void onEnter() override {
        eng::Node::onEnter();
        eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, m_priority, true, true);
    }
    void onExit() override {
        eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(
            static_cast<eng::TargetedTouchDelegate*>(this));
        eng::Node::onExit();
    }
    bool onTouchBegan(eng::Touch*) override {
        ++touches;
        return true;
    }
    eng::Node* firstFocus() const override { return first; }
    int touches = 0;
    eng::Node* first = nullptr;

private:
    int m_priority = 0;
};

// A screen that may steer something of its own by the arrows.
class Steering : public eng::Node, public ui::FocusHost {
public:
    static Steering* make() { return eng::createAutoreleased<Steering>(); }
    bool steersWithArrows() const override { return steers; }
    bool steers = true;
};

// A scrolled map taking the taps on its icons, which the arrows reach off screen too.
class Map : public eng::Node, public eng::TargetedTouchDelegate {
public:
    static Map* make() { return eng::createAutoreleased<Map>(); }
    void onEnter() override {
        eng::Node::onEnter();
        eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
    }
    void onExit() override {
        eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(
            static_cast<eng::TargetedTouchDelegate*>(this));
        eng::Node::onExit();
    }
    bool onTouchBegan(eng::Touch*) override { return true; }
};

class Icon : public eng::Node, public ui::Focusable {
public:
    static Icon* make(Map* map, Vec2 at) {
        auto* i = new Icon();
        i->init();
        i->autorelease();
        i->setContentSize(eng::Size(80, 80));
        i->setAnchorPoint(Vec2(0.5f, 0.5f));
        i->setPosition(at);
        map->addChild(i);
        return i;
    }
    bool canTakeFocus() const override { return true; }
    const eng::TargetedTouchDelegate* focusDelegate() const override {
        return dynamic_cast<const Map*>(getParent());
    }
    bool takesFocusOffScreen() const override { return true; }
    void focusArrived() override { ++arrived; }
    int arrived = 0;
};

class FocusRingTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ui::FocusRing::instance().install();
    }
    // A w x h button centred at `at` on `parent`, counting its clicks in clicks[index].
    ui::Button* button(eng::Node* parent, Vec2 at, int index, float w = 100, float h = 50, int priority = 0) {
        ui::Button* b = ui::Button::create(box(w, h), nullptr, nullptr);
        b->setAnchorPoint(Vec2(0.5f, 0.5f));
        b->setPosition(at);
        b->setTouchPriority(priority);
        b->setHandler([this, index](ui::Button*) { ++clicks[index]; });
        parent->addChild(b);
        return b;
    }
    static bool key(int k, bool down) {
        return eng::Director::getInstance()->getKeyboardDispatcher()->dispatch(k, down);
    }
    static void tapKey(int k) {
        key(k, true);
        key(k, false);
    }
    static eng::Node* focused() { return ui::FocusRing::instance().focused(); }
    int clicks[8] = {};
};

TEST_F(FocusRingTest, StartsOnTheBiggestButtonAndTheArrowsMoveByScreenPosition) {
    // Three in a row at the bottom (the middle one biggest), one above the left one.
    ui::Button* left = button(scene, Vec2(100, 100), 0);
    ui::Button* middle = button(scene, Vec2(300, 100), 1, 160, 80);
    ui::Button* right = button(scene, Vec2(500, 110), 2);
    ui::Button* above = button(scene, Vec2(120, 400), 3);
    EXPECT_EQ(focused(), middle);
    EXPECT_FALSE(ui::FocusRing::instance().ringShown());
    // The first arrow only shows the ring.
    EXPECT_TRUE(key(eng::keys::kRight, true));
    EXPECT_TRUE(ui::FocusRing::instance().ringShown());
    EXPECT_EQ(focused(), middle);
    struct Step {
        int key;
        eng::Node* to;
    };
    const Step steps[] = {{eng::keys::kRight, right}, {eng::keys::kRight, right}, {eng::keys::kLeft, middle},
                          {eng::keys::kLeft, left},   {eng::keys::kUp, above},    {eng::keys::kUp, above},
                          {eng::keys::kDown, left},   {eng::keys::kDown, left}};
    for (const Step& s : steps) {
        tapKey(s.key);
        EXPECT_EQ(focused(), s.to) << "after key " << s.key;
    }
    // Nothing was pressed by moving.
    for (int c : clicks) EXPECT_EQ(c, 0);
}

TEST_F(FocusRingTest, EnterOrSpacePressesTheFocusedButtonOnceLikeATap) {
    button(scene, Vec2(100, 100), 0);
    button(scene, Vec2(300, 100), 1, 160, 80);
    for (int k : {eng::keys::kReturn, eng::keys::kSpace, eng::keys::kKeypadEnter}) {
        SCOPED_TRACE(k);
        clicks[1] = 0;
        EXPECT_TRUE(key(k, true));
        EXPECT_EQ(clicks[1], 0) << "a button answers when the finger lifts";
        key(k, false);
        EXPECT_EQ(clicks[1], 1);
        EXPECT_EQ(clicks[0], 0);
        frames(20);  // past the press gate shared by all buttons
    }
}

TEST_F(FocusRingTest, HiddenDisabledAndOffScreenButtonsTakeNoFocus) {
    ui::Button* shown = button(scene, Vec2(100, 100), 0);
    ui::Button* hidden = button(scene, Vec2(300, 100), 1, 200, 100);
    hidden->setVisible(false);
    ui::Button* disabled = button(scene, Vec2(500, 100), 2, 200, 100);
    disabled->setEnable(false);
    eng::Node* hiddenParent = eng::Node::create();
    hiddenParent->setVisible(false);
    scene->addChild(hiddenParent);
    button(hiddenParent, Vec2(300, 300), 3, 200, 100);
    button(scene, Vec2(-300, 100), 4, 200, 100);
    std::vector<ui::FocusRing::Target> all = ui::FocusRing::instance().targets();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].node, shown);
    EXPECT_EQ(focused(), shown);
    hidden->setVisible(true);
    EXPECT_EQ(focused(), hidden) << "until moved, the focus follows the biggest button";
}

TEST_F(FocusRingTest, AModalPanelOnTopOwnsTheFocusUntilItLeaves) {
    ui::Button* under = button(scene, Vec2(100, 100), 0, 200, 100);
    ui::Button* bar = button(scene, Vec2(500, 600), 1, 100, 50, -80);  // served before the panel
    ModalPanel* panel = ModalPanel::make(-50);
    scene->addChild(panel);
    ui::Button* ok = button(panel, Vec2(300, 500), 2, 100, 50, -51);
    ui::Button* inPanelButLate = button(panel, Vec2(300, 300), 3, 100, 50, 10);  // a tap never reaches it
    std::vector<eng::Node*> nodes;
    for (const auto& t : ui::FocusRing::instance().targets()) nodes.push_back(t.node);
    EXPECT_EQ(nodes.size(), 3u);
    EXPECT_EQ(std::count(nodes.begin(), nodes.end(), under), 0);
    EXPECT_EQ(std::count(nodes.begin(), nodes.end(), bar), 1);
    EXPECT_EQ(std::count(nodes.begin(), nodes.end(), ok), 1);
    EXPECT_EQ(std::count(nodes.begin(), nodes.end(), inPanelButLate), 1) << "the panel takes its own taps";
    // The panel's buttons come first; pressing reaches the panel's button, not what lies under.
    EXPECT_EQ(focused(), ok);
    tapKey(eng::keys::kReturn);
    EXPECT_EQ(clicks[2], 1);
    EXPECT_EQ(clicks[0], 0);
    panel->removeFromParent();
    EXPECT_EQ(focused(), under) << "the panel gone, the focus starts afresh beneath";
}

TEST_F(FocusRingTest, ARealTouchHidesTheRingAndAKeysFingerDoesNot) {
    button(scene, Vec2(100, 100), 0);
    key(eng::keys::kDown, true);
    ASSERT_TRUE(ui::FocusRing::instance().ringShown());
    Finger keys(700);  // a finger the level puts down for a held arrow
    keys.down(Vec2(600, 600));
    keys.up(Vec2(600, 600));
    EXPECT_TRUE(ui::FocusRing::instance().ringShown());
    Finger mouse(0);
    mouse.down(Vec2(600, 600));
    mouse.up(Vec2(600, 600));
    EXPECT_FALSE(ui::FocusRing::instance().ringShown());
}

TEST_F(FocusRingTest, KeysItDoesNotUseAndAScreenWithoutButtonsPassThrough) {
    EXPECT_FALSE(key(eng::keys::kRight, true)) << "no button: the arrows are someone else's";
    EXPECT_FALSE(key(eng::keys::kReturn, true));
    button(scene, Vec2(100, 100), 0);
    EXPECT_FALSE(key('x', true));
    EXPECT_TRUE(key(eng::keys::kRight, true));
}

TEST_F(FocusRingTest, APanelStartsOnTheButtonItNamesWhenThatCanTakeTheFocus) {
    ModalPanel* panel = ModalPanel::make(-50);
    scene->addChild(panel);
    button(panel, Vec2(300, 500), 0, 200, 100, -51);  // the biggest, nearest the middle
    ui::Button* named = button(panel, Vec2(120, 300), 1, 100, 50, -51);
    panel->first = named;
    EXPECT_EQ(focused(), named);
    tapKey(eng::keys::kReturn);
    EXPECT_EQ(clicks[1], 1);
    frames(20);
    // The ring keeps to it until moved, even over a button that comes bigger.
    ui::Button* later = button(panel, Vec2(300, 700), 2, 300, 150, -51);
    EXPECT_EQ(focused(), named);
    // A named button that cannot take the focus (hidden, or not on the panel on top) leaves the
    // choice to size.
    named->setVisible(false);
    EXPECT_EQ(focused(), later);
    named->setVisible(true);
    ui::Button* beneath = button(scene, Vec2(500, 100), 3);
    panel->first = beneath;
    EXPECT_EQ(focused(), later);
}

TEST_F(FocusRingTest, AClosedPanelGivesTheFocusBackWhereThePlayerLeftItBeneath) {
    button(scene, Vec2(300, 500), 0, 200, 100);
    ui::Button* moved = button(scene, Vec2(300, 200), 1);
    tapKey(eng::keys::kDown);  // shows the ring
    tapKey(eng::keys::kDown);
    ASSERT_EQ(focused(), moved);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ModalPanel* panel = ModalPanel::make(-50);
        scene->addChild(panel);
        ui::Button* ok = button(panel, Vec2(300, 600), 2, 100, 50, -51);
        EXPECT_EQ(focused(), ok);
        // A second panel over the first, then gone: back on the first panel's button.
        ModalPanel* over = ModalPanel::make(-60);
        scene->addChild(over);
        EXPECT_EQ(focused(), button(over, Vec2(300, 800), 3, 100, 50, -61));
        over->removeFromParent();
        EXPECT_EQ(focused(), ok);
        panel->removeFromParent();
        EXPECT_EQ(focused(), moved);
    }
}

TEST_F(FocusRingTest, NothingTakesTheFocusWhileAScreenSteersByTheArrows) {
    button(scene, Vec2(100, 100), 0);
    Steering* level = Steering::make();
    scene->addChild(level);
    tapKey(eng::keys::kReturn);
    EXPECT_EQ(clicks[0], 0);
    EXPECT_EQ(focused(), nullptr);
    EXPECT_TRUE(ui::FocusRing::instance().targets().empty());
    EXPECT_FALSE(key(eng::keys::kRight, true)) << "the arrows are the screen's";
    EXPECT_FALSE(key(eng::keys::kReturn, true));
    // A panel up (the screen no longer steers): the focus is back.
    level->steers = false;
    EXPECT_NE(focused(), nullptr);
    EXPECT_TRUE(key(eng::keys::kRight, true));
}

TEST_F(FocusRingTest, ScrolledIconsAreReachedOffScreenAndKeepTheArrowsAmongThemselves) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    Map* map = Map::make();
    scene->addChild(map);
    Icon* low = Icon::make(map, Vec2(300, win.height / 2));
    Icon* high = Icon::make(map, Vec2(300, win.height / 2 + 400));
    Icon* offScreen = Icon::make(map, Vec2(300, win.height + 300));
    // A bar over the map, between the high icon and the one off screen and nearer than that.
    ui::Button* bar = button(scene, Vec2(450, win.height - 40), 0, 100, 40, -10);
    ASSERT_EQ(focused(), low);
    tapKey(eng::keys::kUp);  // shows the ring
    const struct {
        int key;
        eng::Node* to;
    } steps[] = {
        {eng::keys::kUp, high},
        {eng::keys::kUp, offScreen},  // past the bar, to the icon beyond the window
        {eng::keys::kUp, offScreen},
        {eng::keys::kRight, bar},  // no icon that way: the bar
        {eng::keys::kLeft, high},
        {eng::keys::kDown, low},
    };
    for (const auto& s : steps) {
        tapKey(s.key);
        EXPECT_EQ(focused(), s.to);
    }
    // Each icon was told when the arrows brought the focus to it.
    EXPECT_EQ(offScreen->arrived, 1);
    EXPECT_EQ(high->arrived, 2);
    EXPECT_EQ(low->arrived, 1);
}

}  // namespace
