/*
 * Checks how a button turns touches into clicks, sounds, hold reports and a change of image, by
 * moving a simulated finger over a live scene and stepping frames of a sixtieth of a second. Tests
 * that loop over a table call SetUp and TearDown for each row, so that no gate, guard or button is
 * carried into the next one. These calls come on top of the test framework's own, so both methods
 * have to bear being run twice in a row.
 */
#include <string>
#include <vector>

#include "engine/action/Composite.h"
#include "engine/label/LabelTTF.h"
#include "ui/Button.h"
#include "ui/RecordingSound.h"
#include "ui/UiFixture.h"

using eng::Vec2;

namespace {

class ButtonTest : public UiTest {
protected:
    // A 100 x 50 button centred at `at`, counting its clicks.
    ui::Button* makeButton(Vec2 at, bool withStates = true, int* clicks = nullptr) {
        ui::Button* b = withStates ? ui::Button::create(box(100, 50), box(100, 50), box(100, 50))
                                   : ui::Button::create(box(100, 50), nullptr, nullptr);
        b->setAnchorPoint(Vec2(0.5f, 0.5f));
        b->setPosition(at);
        // The handler keeps the pointer, so the counter must outlive the button's last click.
        // Without a counter the button has no handler at all.
        if (clicks) b->setHandler([clicks](ui::Button*) { ++*clicks; });
        scene->addChild(b);
        return b;
    }
};

// The gate belongs to all buttons together, which is why the second tap goes to another button. At
// 60 frames a second 0.2 s is 12 frames: after 11 the tap is still refused, after 12 it counts.
TEST_F(ButtonTest, SharedGateRefusesAnyPressForTwoTenthsOfASecond) {
    struct Case {
        int framesBetween;
        bool secondAccepted;
    };
    for (Case c : {Case{0, false}, Case{6, false}, Case{11, false}, Case{12, true}, Case{30, true}}) {
        SCOPED_TRACE(c.framesBetween);
        SetUp();
        int a = 0, b = 0;
        makeButton(Vec2(100, 100), true, &a);
        makeButton(Vec2(300, 100), true, &b);
        Finger f;
        f.tap(Vec2(100, 100));
        frames(c.framesBetween);
        f.tap(Vec2(300, 100));
        EXPECT_EQ(a, 1);
        EXPECT_EQ(b, c.secondAccepted ? 1 : 0);
        TearDown();
    }
}

TEST_F(ButtonTest, RePressIntervalDeclinesEarlyPressesToWhatLiesBehind) {
    struct Case {
        float interval;
        int framesBetween;
        bool secondAccepted;
    };
    // An interval of 1 s is 60 frames, so 59 is refused and 62 accepted; 2 s is 120, so 90 is
    // refused and 125 accepted. Every row waits at least 12 frames, so the shared gate is already
    // open and a refusal comes from the button's own interval.
    const Case cases[] = {{0.0f, 12, true}, {1.0f, 30, false}, {1.0f, 59, false},
                          {1.0f, 62, true}, {2.0f, 90, false}, {2.0f, 125, true}};
    for (Case c : cases) {
        SCOPED_TRACE(std::to_string(c.interval) + " after " + std::to_string(c.framesBetween));
        SetUp();
        CatchAll behind;
        // Priority 100 is served after the button, so this delegate sees just the touches the
        // button declines. An accepted press is swallowed and leaves its count at 0.
        eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(&behind, 100, true);
        int clicks = 0;
        ui::Button* b = makeButton(Vec2(100, 100), true, &clicks);
        b->m_rePressInterval = c.interval;
        Finger f;
        f.tap(Vec2(100, 100));
        frames(c.framesBetween);
        f.tap(Vec2(100, 100));
        EXPECT_EQ(clicks, c.secondAccepted ? 2 : 1);
        EXPECT_EQ(behind.began, c.secondAccepted ? 0 : 1);
        TearDown();
        // The delegate is local to this round of the loop, so its address has to leave the
        // dispatcher before the round ends.
        eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(&behind);
    }
}

TEST_F(ButtonTest, PressShowsSelectedImageAndSlidingOffCancelsTheClick) {
    int clicks = 0;
    ui::Button* b = makeButton(Vec2(100, 100), true, &clicks);
    Finger f;
    f.down(Vec2(100, 100));
    EXPECT_TRUE(b->isPressed());
    EXPECT_FALSE(b->getNormalNode()->isVisible());
    EXPECT_TRUE(b->getSelectedNode()->isVisible());
    // The button covers 50 to 150 across, so 200 is well off it. Leaving it ends the press for
    // good, and the later lift on the button makes no click.
    f.move(Vec2(200, 100));
    EXPECT_FALSE(b->isPressed());
    EXPECT_TRUE(b->getNormalNode()->isVisible());
    f.move(Vec2(100, 100));  // coming back does not press again
    EXPECT_FALSE(b->isPressed());
    f.up(Vec2(100, 100));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(b->getNormalNode()->isVisible());
    EXPECT_FALSE(b->getSelectedNode()->isVisible());
}

TEST_F(ButtonTest, HitAreaIsTheNormalImageAsSeenFromTheButton) {
    struct Case {
        Vec2 point;
        bool hit;
    };
    // A 100 x 50 button centred at (200, 200) and scaled by 2: it covers (100..300, 150..250).
    const Case cases[] = {{{200, 200}, true}, {{101, 151}, true},  {{299, 249}, true},
                          {{99, 200}, false}, {{200, 251}, false}, {{305, 200}, false}};
    for (Case c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        SetUp();
        int clicks = 0;
        ui::Button* b = makeButton(Vec2(200, 200), true, &clicks);
        // The anchor is the centre, so the button grows both ways, by 100 across and 50 up from
        // (200, 200). Unscaled it would cover 150..250 by 175..225, and the taps at (101, 151) and
        // (299, 249) would miss.
        b->setScale(2);
        Finger f;
        f.tap(c.point);
        EXPECT_EQ(clicks, c.hit ? 1 : 0);
        TearDown();
    }
}

TEST_F(ButtonTest, LongPressReportsTheHoldAndItsReleaseInsteadOfAClick) {
    int clicks = 0;
    std::vector<bool> reports;
    ui::Button* b = makeButton(Vec2(100, 100), true, &clicks);
    b->m_longPressHandler = [&](bool held) { reports.push_back(held); };
    Finger f;
    f.down(Vec2(100, 100));
    // 41 frames are about 0.68 s, one frame short of the 0.7 s that make a long press.
    frames(41);
    EXPECT_TRUE(reports.empty());
    frames(1);  // 0.7 s held
    EXPECT_EQ(reports, std::vector<bool>{true});
    // Holding on must not repeat the report; the handler hears true once and false once.
    frames(30);
    EXPECT_EQ(reports, std::vector<bool>{true});
    f.up(Vec2(100, 100));
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    EXPECT_EQ(clicks, 0);

    // A short press afterwards is an ordinary click.
    frames(12);
    f.tap(Vec2(100, 100));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(ButtonTest, AReportedHoldAlwaysHearsItsEnd) {
    enum End { kLiftOn, kSlideOffAndLift, kSlideOffBackOnAndLift, kCancel };
    struct Case {
        const char* name;
        End end;
        int heldFrames;
        std::vector<bool> reports;
        bool sound;
    };
    // The hold is reported after 42 frames, so 50 lies past the threshold and 20 before it. A
    // reported hold gets its false however the touch ends, while an unreported one gets neither
    // call. The sound needs a lift on the button without having slid off it.
    const Case cases[] = {
        {"lifted on the button", kLiftOn, 50, {true, false}, true},
        {"slid off, lifted beside it", kSlideOffAndLift, 50, {true, false}, false},
        {"slid off and back, lifted on it", kSlideOffBackOnAndLift, 50, {true, false}, false},
        {"cancelled by the host", kCancel, 50, {true, false}, false},
        {"cancelled before the threshold", kCancel, 20, {}, false},
        {"slid off before the threshold", kSlideOffAndLift, 20, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        RecordingSound sound;
        int clicks = 0;
        std::vector<bool> reports;
        ui::Button* b = makeButton(Vec2(100, 100), true, &clicks);
        b->m_longPressHandler = [&](bool held) { reports.push_back(held); };
        Finger f;
        f.down(Vec2(100, 100));
        frames(c.heldFrames);
        // Both sliding cases leave the button here; the next line brings just one of them back.
        // The lift then happens wherever the finger last was.
        if (c.end == kSlideOffAndLift || c.end == kSlideOffBackOnAndLift) f.move(Vec2(300, 300));
        if (c.end == kSlideOffBackOnAndLift) f.move(Vec2(100, 100));
        if (c.end == kCancel)
            f.cancel();
        else
            f.up(f.touch.location);
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(sound.effects().size(), c.sound ? 1u : 0u);
        EXPECT_FALSE(b->isPressed());
        // the next press starts afresh: a short tap clicks and reports nothing
        frames(12);
        f.tap(Vec2(100, 100));
        EXPECT_EQ(clicks, 1);
        // The tap must add nothing to the list: a hold timer left over from the earlier press
        // would show up here.
        EXPECT_EQ(reports, c.reports);
        TearDown();
    }
}

// Two seconds are far past the 0.7 s threshold, but the threshold matters only when there is a
// handler to report to. Without one the release remains a click, however late.
TEST_F(ButtonTest, LongHoldWithoutLongPressHandlerStillClicks) {
    int clicks = 0;
    makeButton(Vec2(100, 100), true, &clicks);
    Finger f;
    f.down(Vec2(100, 100));
    frames(120);
    f.up(Vec2(100, 100));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ImagesFollowPressedAndEnabled) {
    // A button with only a normal image keeps showing it while pressed.
    ui::Button* plain = makeButton(Vec2(100, 100), false);
    Finger f;
    f.down(Vec2(100, 100));
    EXPECT_TRUE(plain->getNormalNode()->isVisible());
    f.up(Vec2(100, 100));

    // Disabled without a disabled image: same look, every touch declined.
    frames(12);
    CatchAll behind;
    // Placed behind the button to prove that a disabled one lets the touch through instead of
    // swallowing it.
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(&behind, 100, true);
    int clicks = 0;
    plain->setHandler([&](ui::Button*) { ++clicks; });
    plain->setEnable(false);
    EXPECT_TRUE(plain->getNormalNode()->isVisible());
    f.tap(Vec2(100, 100));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(behind.began, 1);

    // With a disabled image it shows instead of the others.
    ui::Button* full = makeButton(Vec2(300, 100), true);
    full->setEnable(false);
    EXPECT_FALSE(full->getNormalNode()->isVisible());
    EXPECT_FALSE(full->getSelectedNode()->isVisible());
    EXPECT_TRUE(full->getDisabledNode()->isVisible());
    full->setEnable(true);
    EXPECT_TRUE(full->getNormalNode()->isVisible());
    EXPECT_FALSE(full->getDisabledNode()->isVisible());
    // The delegate is a local variable and must be unregistered before the test returns.
    eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(&behind);
}

TEST_F(ButtonTest, ClickedActionRunsBeforeTheHandlerAndRestartsTheCommonAction) {
    int clicks = 0;
    ui::Button* b = makeButton(Vec2(100, 100), true, &clicks);
    b->setCommonAction(eng::RepeatForever::create(eng::DelayTime::create(1.0f)));
    // Two quarter seconds make 30 frames, and the click handler waits for the end of them.
    b->setOnClickedAction(
        eng::Sequence::create(eng::DelayTime::create(0.25f), eng::DelayTime::create(0.25f)));
    b->startCommonAction();
    frames(1);
    ASSERT_NE(b->getActionByTag(ui::Button::kCommonActionTag), nullptr);

    Finger f;
    f.tap(Vec2(100, 100));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(b->isClickedActionRunning());
    EXPECT_EQ(b->getActionByTag(ui::Button::kCommonActionTag), nullptr);  // paused for the click
    frames(15);
    // The tap comes 15 frames after the first, when the shared gate of 12 is already open, so it
    // is the running action that refuses it.
    f.tap(Vec2(100, 100));  // refused while the clicked action plays
    frames(15);
    // Just the first tap counts. The refused one is dropped, not queued, and the 60 further frames
    // below confirm that no late click follows.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b->isClickedActionRunning());
    EXPECT_NE(b->getActionByTag(ui::Button::kCommonActionTag), nullptr);
    frames(60);
    EXPECT_EQ(clicks, 1);

    // And it works again for the next click.
    f.tap(Vec2(100, 100));
    frames(31);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, InterruptedOrRemovedButtonsComeBackUsable) {
    int clicks = 0;
    ui::Button* b = makeButton(Vec2(100, 100), true, &clicks);
    // Five seconds are much longer than the test runs, so the click at the end can succeed only if
    // removal clears the guard. A cancelled press must not click either.
    b->m_rePressInterval = 5.0f;
    Finger f;
    f.down(Vec2(100, 100));
    f.cancel();
    EXPECT_FALSE(b->isPressed());
    EXPECT_TRUE(b->getNormalNode()->isVisible());
    EXPECT_EQ(clicks, 0);

    // Taken off the stage while its re-press guard runs, then put back.
    eng::RefPtr<ui::Button> keep(b);
    // Cleanup also ends the node's timers and actions, so a guard that waited for one of them
    // would never lift. The tap comes 12 frames later, just past the shared gate and far short of
    // 5 s.
    b->removeFromParentAndCleanup(true);
    scene->addChild(b);
    frames(12);
    f.tap(Vec2(100, 100));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, HandlerMayRemoveTheButtonsPanel) {
    eng::Node* panel = eng::Node::create();
    scene->addChild(panel);
    ui::Button* b = ui::Button::create(box(100, 50), nullptr, nullptr);
    b->setPosition(Vec2(50, 50));
    panel->addChild(b);
    int clicks = 0;
    // The handler takes down the button's own parent while the click is still being delivered, so
    // the button must not depend on being in the scene, or on its parent, once the handler has
    // returned.
    b->setHandler([&](ui::Button*) {
        ++clicks;
        panel->removeFromParentAndCleanup(true);
    });
    // Taken while the button is certainly alive; afterwards it serves only to ask the dispatcher
    // whether that address is still registered.
    const eng::TargetedTouchDelegate* delegate = static_cast<eng::TargetedTouchDelegate*>(b);
    frames(1);
    Finger f;
    f.tap(Vec2(60, 60));
    EXPECT_EQ(clicks, 1);
    frames(2);
    EXPECT_FALSE(eng::Director::getInstance()->getTouchDispatcher()->hasDelegate(delegate));
}

TEST_F(ButtonTest, ClickSoundPlaysOnEveryReleaseOnTheButton) {
    struct Case {
        const char* name;
        int clickSound;
        bool handler, slideOff, longPress;
        std::vector<std::string> effects;
    };
    const std::string one = "sound/click_effect1.ogg", two = "sound/click_effect2.ogg";
    // Values 1 and 2 choose a sound each; 0 and the unknown 3 play none. The sound goes with the
    // release and not with the handler, so a button without one is heard too.
    const Case cases[] = {
        {"default", 1, true, false, false, {one}},
        {"panel sound", 2, true, false, false, {two}},
        {"silent", 0, true, false, false, {}},
        {"unknown is silent", 3, true, false, false, {}},
        {"no handler still sounds", 1, false, false, false, {one}},
        {"slid off", 1, true, true, false, {}},
        {"long press release", 2, true, false, true, {two}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        RecordingSound sound;
        int clicks = 0;
        ui::Button* b = makeButton(Vec2(100, 100), true, c.handler ? &clicks : nullptr);
        b->m_clickSound = c.clickSound;
        // An empty handler is enough to turn the 50 frames below into a long press, whose release
        // still sounds.
        if (c.longPress) b->m_longPressHandler = [](bool) {};
        Finger f;
        f.down(Vec2(100, 100));
        // The finger is lifted back on the button afterwards, so the silence comes from having
        // slid off and not from where the lift happens.
        if (c.slideOff) f.move(Vec2(300, 300));
        if (c.longPress) frames(50);
        f.up(Vec2(100, 100));
        EXPECT_EQ(sound.effects(), c.effects);
        TearDown();
    }
}

TEST_F(ButtonTest, LabelsSitAtTheCentre) {
    ui::Button* b = makeButton(Vec2(100, 100));
    // The button has a text label even before setLabel() is called. Its position is in the
    // button's own coordinates, so half of 100 x 50 gives (50, 25) wherever the button stands.
    eng::LabelTTF* text = b->getTextLabel();
    ASSERT_NE(text, nullptr);
    EXPECT_FLOAT_EQ(text->getFontSize(), 20);  // 0.4 of the button's height
    EXPECT_EQ(text->getPosition(), Vec2(50, 25));
    EXPECT_EQ(text->getZOrder(), 1);
    EXPECT_EQ(text->getColor(), eng::Color3B::white());
    b->setLabel("Play");
    EXPECT_EQ(text->getString(), "Play");
    b->setLabelColor(eng::Color3B(100, 60, 33));
    EXPECT_EQ(text->getColor(), eng::Color3B(100, 60, 33));

    eng::Node* first = box(30, 10);
    b->setLabel(first);
    eng::Node* second = box(30, 10);
    // A second label node replaces the first instead of joining it, and is centred by its own
    // anchor.
    b->setLabel(second);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), b);
    EXPECT_EQ(second->getPosition(), Vec2(50, 25));
    EXPECT_EQ(second->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(ButtonTest, PriorityDecidesWhichOfTwoOverlappingButtonsTakesTheTouch) {
    int under = 0, over = 0;
    ui::Button* a = ui::Button::create(box(100, 50), nullptr, nullptr);
    a->setHandler([&](ui::Button*) { ++under; });
    ui::Button* b = ui::Button::create(box(100, 50), nullptr, nullptr);
    b->setHandler([&](ui::Button*) { ++over; });
    // Lower numbers are served first, and the button that takes the touch keeps it from the other.
    // Neither button is placed, so they cover the same spot and (10, 10) lies on both.
    b->setTouchPriority(-1);  // a panel's buttons sit one below the panel
    scene->addChild(b);
    scene->addChild(a);  // registered later, but at a higher number
    Finger f;
    f.tap(Vec2(10, 10));
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
}

TEST_F(ButtonTest, NewImagesReplaceTheOldOnesAndTakeOverTheHitArea) {
    int clicks = 0;
    ui::Button* b = makeButton(Vec2(100, 100), true, &clicks);
    eng::Node* oldNormal = b->getNormalNode();
    eng::Node* normal = box(200, 80);
    eng::Node* selected = box(200, 80);
    // The whole set is exchanged: passing null removes the disabled image rather than keeping the
    // old one. The content size follows the new normal image, and the selected one stays hidden
    // until a press.
    b->updateWithNewSprite(normal, selected, nullptr);
    EXPECT_EQ(oldNormal->getParent(), nullptr);
    EXPECT_EQ(b->getNormalNode(), normal);
    EXPECT_EQ(b->getContentSize(), eng::Size(200, 80));
    EXPECT_FALSE(selected->isVisible());
    EXPECT_EQ(b->getDisabledNode(), nullptr);
    // Now 200 x 80 around the same centre: (190, 100) is on it, as it was not before.
    b->setAnchorPoint(Vec2(0.5f, 0.5f));
    Finger f;
    f.tap(Vec2(190, 100));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
