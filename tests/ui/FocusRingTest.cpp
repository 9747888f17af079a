// The key focus on plain buttons: where it starts, how the arrows move it, what Enter presses,
// and which buttons a modal panel on top leaves to it.
#include <algorithm>
#include <vector>

#include "engine/input/Keys.h"
#include "ui/Button.h"
#include "ui/FocusRing.h"
#include "ui/UiFixture.h"

using eng::Vec2;

namespace {

// A panel that claims every touch from its priority on, as the game's panels and dialogs do.
class ModalPanel : public eng::Node, public eng::TargetedTouchDelegate {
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
    int touches = 0;

private:
    int m_priority = 0;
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

}  // namespace
