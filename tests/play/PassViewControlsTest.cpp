// Fingers on the level's controls through the engine's touch dispatch, the taps a recording keeps,
// and the tutorial of level 1.
#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>

#include "LevelTest.h"
#include "engine/app/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "play/OperateMenuNode.h"
#include "play/PassView.h"
#include "play/PassViewHooks.h"
#include "play/ReplayDriver.h"

using eng::Vec2;

namespace {

// A finger of the test, at a window point.
struct Finger {
    // Holds the touch for the finger's whole life, so down, move and up all hand the same object,
    // with the same id, to the dispatcher.
    eng::RefPtr<eng::Touch> t;
    explicit Finger(int id) : t(new eng::Touch()) {
        // The RefPtr holds its own reference, so the one that came with new is given back here;
        // otherwise the touch would outlive the finger.
        t->release();
        t->id = id;
    }
    void down(Vec2 p) {
        // Both points are set, so a new press starts with no movement, even if this finger was
        // lifted somewhere else before.
        t->location = t->previous = p;
        eng::Director::getInstance()->getTouchDispatcher()->touchesBegan({t.get()});
    }
    void move(Vec2 p) {
        // The old point has to be saved before the new one overwrites it, or the move would look
        // like standing still.
        t->previous = t->location;
        t->location = p;
        eng::Director::getInstance()->getTouchDispatcher()->touchesMoved({t.get()});
    }
    void up() { eng::Director::getInstance()->getTouchDispatcher()->touchesEnded({t.get()}); }
};

class PassViewControlsTest : public LevelTest {
protected:
    // Asks the view for the button's place instead of fixing coordinates, so the tests do not
    // depend on the layout of the controls.
    Vec2 at(int tag) { return view->buttonCentre(tag); }
};

// The direction is one number for all held buttons. The values met in these tests are 0 for none,
// 1 up, 2 down, 4 right, 5 up-left, 6 up-right, 7 down-left and 8 down-right.
TEST_F(PassViewControlsTest, TwoFingersMakeADiagonalAndPressTheirImages) {
    build();
    Finger a(1), b(2);
    a.down(at(OperateMenuNode::kRight));
    b.down(at(OperateMenuNode::kUp));
    EXPECT_EQ(view->getDirection(), 6);
    EXPECT_TRUE(view->getControls()->isShownPressed(OperateMenuNode::kUp));
    // Lifting the second finger must take away its own arrow and nothing else: 6 falls back to 4,
    // not to 0.
    b.up();
    EXPECT_EQ(view->getDirection(), 4);
    EXPECT_FALSE(view->getControls()->isShownPressed(OperateMenuNode::kUp));
    // Sliding from right onto empty screen lets go.
    a.move(Vec2(10, 900));
    EXPECT_EQ(view->getDirection(), 0);
    a.up();
}

TEST_F(PassViewControlsTest, KeysPressTheButtonsAsExtraFingers) {
    build();
    // SDL builds the keycode of a key without a character from its scancode with bit 30 set, which
    // keeps it apart from character codes such as 'a'.
    const int kArrowUp = (1 << 30) | 82;
    Finger f(1);
    f.down(at(OperateMenuNode::kRight));
    eng::Director::getInstance()->getKeyboardDispatcher()->dispatch(kArrowUp, true);
    EXPECT_EQ(view->getDirection(), 6) << "a finger and a key walk diagonally";
    // The letter stands for left here. The finger still holds right and the arrow key still holds
    // up, so the two sideways presses cancel and plain up, 1, remains.
    eng::Director::getInstance()->getKeyboardDispatcher()->dispatch('a', true);
    EXPECT_EQ(view->getDirection(), 1) << "left and right cancel";
    // The three presses came from different sources and are let go one by one; a direction left
    // over at the end would mean that one of them was not matched with its release.
    f.up();
    eng::Director::getInstance()->getKeyboardDispatcher()->dispatch('a', false);
    eng::Director::getInstance()->getKeyboardDispatcher()->dispatch(kArrowUp, false);
    EXPECT_EQ(view->getDirection(), 0);
}

TEST_F(PassViewControlsTest, AGamepadDpadSteersLikeTheArrowKeys) {
    build();
    // Goes through SDL's own event queue, so the host's translation of pad buttons is tested too.
    // The queue is pumped at once, which lets the direction be read right after the call.
    auto button = [](Uint8 b, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = b;
        SDL_PushEvent(&e);
        pumpEvents();
    };
    button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    EXPECT_EQ(view->getDirection(), 4);
    button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    EXPECT_EQ(view->getDirection(), 8);
    button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    EXPECT_EQ(view->getDirection(), 0);
    button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(view->getDirection(), 0) << "other buttons do not steer";
}

// The left stick through the real host: past its dead zone one arrow per axis, held a little
// below where it started (so a stick resting near the edge does not flicker), both axes for a
// diagonal.
TEST_F(PassViewControlsTest, TheLeftStickSteersPastItsDeadZoneInEightDirections) {
    build();
    // Both axis events are queued before the single pump, so the direction is read for the
    // finished stick position and not for one axis new and the other old.
    auto stick = [](int x, int y) {
        for (auto [axis, value] :
             {std::pair{SDL_CONTROLLER_AXIS_LEFTX, x}, std::pair{SDL_CONTROLLER_AXIS_LEFTY, y}}) {
            SDL_Event e{};
            e.type = SDL_CONTROLLERAXISMOTION;
            e.caxis.axis = static_cast<Uint8>(axis);
            e.caxis.value = static_cast<Sint16>(value);
            SDL_PushEvent(&e);
        }
        pumpEvents();
    };
    // The rows run in order and each starts from the state the last one left. From rest 7000 is
    // too little and 12000 is enough; once held, 9000 still counts and 5000 lets go. So the fourth
    // row gives 6 just because the third pushed the stick far out first.
    struct Step {
        int x, y, direction;
    } steps[] = {
        {7000, -7000, 0},     // inside the dead zone
        {20000, 0, 4},        // right
        {20000, -20000, 6},   // right and up (SDL's y points down)
        {9000, -9000, 6},     // eased back, but not let go
        {-30000, 32767, 7},   // down-left
        {0, 32767, 2},        // down
        {0, 5000, 0},         // let go
        {-12000, -12000, 5},  // up-left
        {0, 0, 0},
    };
    // One stick is moved through all the rows without a reset between them, which is what makes
    // the held rows meaningful.
    for (const Step& s : steps) {
        stick(s.x, s.y);
        EXPECT_EQ(view->getDirection(), s.direction) << s.x << ", " << s.y;
    }
}

TEST_F(PassViewControlsTest, PadStartPausesAndBResumes) {
    build();
    auto button = [](Uint8 b) {
        // Press and release are both queued before the pump, so each call is a complete click and
        // leaves no button down for the next one.
        for (bool down : {true, false}) {
            SDL_Event e{};
            e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
            e.cbutton.button = b;
            SDL_PushEvent(&e);
        }
        pumpEvents();
    };
    button(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(view->isPaused());
    // A second click must not toggle: a player hitting Start twice stays paused.
    button(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(view->isPaused()) << "Start only pauses";
    button(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(view->isPaused()) << "B is Back, which resumes";
}

// With a panel up the arrows belong to the key focus on it; one held before it came still lets go.
TEST_F(PassViewControlsTest, ArrowsAreThePanelsWhileOneIsUp) {
    build();
    int modal = 0;
    // The hook captures the local by reference, so changing modal later is enough to open or close
    // the pretend panel without installing the hook again.
    PassViewHooks::get().modalPanelCount = [&modal] { return modal; };
    eng::KeyboardDispatcher* keys = eng::Director::getInstance()->getKeyboardDispatcher();
    const int kArrowRight = (1 << 30) | 79, kArrowUp = (1 << 30) | 82;
    EXPECT_TRUE(keys->dispatch(kArrowRight, true));
    EXPECT_EQ(view->getDirection(), 4);
    // The panel comes up while the right arrow is still held, the case in which a release could
    // get lost.
    modal = 1;
    // False means that the level did not consume the key, which leaves it to the panel. The
    // direction stays 4, not 6, so the press had no effect on the level either.
    EXPECT_FALSE(keys->dispatch(kArrowUp, true)) << "not the level's";
    EXPECT_EQ(view->getDirection(), 4);
    // The release is also reported as not consumed, and yet the level acts on it. Without that the
    // hero would go on walking right after the panel had closed.
    EXPECT_FALSE(keys->dispatch(kArrowRight, false));
    EXPECT_EQ(view->getDirection(), 0) << "the right arrow let go lifts its finger";
    keys->dispatch(kArrowUp, false);
    modal = 0;
    // The lambda refers to a local of this test, so it is taken out of the shared hooks before
    // that local goes away.
    PassViewHooks::get().modalPanelCount = nullptr;
}

// The tutorial card: claims every touch until it has slid in.
class FakeGuide : public eng::Node, public eng::TargetedTouchDelegate, public IGuidePanel {
public:
    // One object plays all three parts of the card: the node that is shown, the touch delegate and
    // the panel interface.
    static FakeGuide* create() { return eng::createAutoreleased<FakeGuide>(); }
    eng::Node* getNode() override { return this; }
    eng::TargetedTouchDelegate* getTouchDelegate() override { return this; }
    // Keeps the callback instead of running an animation, so the test decides when the card has
    // arrived by calling arrival itself.
    void setArrivalCallback(std::function<void()> cb) override { arrival = std::move(cb); }
    void onClose() override { closed = true; }
    // Returning true claims the touch, which is what keeps it from the buttons and from pause
    // behind the card.
    bool onTouchBegan(eng::Touch*) override { return true; }
    std::function<void()> arrival;
    bool closed = false;
};

TEST_F(PassViewControlsTest, TheTapWatcherKeepsRealTapsOffTheButtons) {
    build();
    // The same spot that the sliding test uses to let go of a button, so no direction button lies
    // under it.
    const Vec2 empty(10, 900);
    struct Case {
        const char* what;
        int id;
        bool onButton;
        long frame;
        bool waitForFrameZero;
        bool kept;
    };
    // The two rows with frame -1 differ in waitForFrameZero alone: with it the tap is dropped,
    // without it the tap is kept with its negative frame. The row with frame 0 shows that the wait
    // ends at zero itself, not after it.
    const Case cases[] = {
        {"a tap on empty screen", 1, false, 5, false, true},
        {"a press on a direction button", 1, true, 5, false, false},
        {"a key's or a replay's finger", VirtualFingers::kFirstId, false, 5, false, false},
        {"before the game counts frames", 1, false, -1, true, false},
        {"the game's first counted frame", 1, false, 0, true, true},
        {"a level run's negative frame", 1, false, -1, false, true},
    };
    // Each row gets its own recorder, so the number of events is that row's alone.
    for (const Case& c : cases) {
        ReplayRecorder rec;
        long frame = c.frame;
        {
            // The watcher gets the address of the frame counter, not its value. The block around
            // it ends the finger first and then the watcher, before the recording is read.
            ReplayTapWatcher watcher(&rec, &frame, c.waitForFrameZero);
            Finger f(c.id);
            f.down(c.onButton ? at(OperateMenuNode::kLeft) : empty);
            f.up();
        }
        const auto& events = rec.script().events();
        // This has to stop the test on a mismatch, because the lines below read events[0], which
        // does not exist in an empty list.
        ASSERT_EQ(events.size(), c.kept ? 1u : 0u) << c.what;
        if (!c.kept) continue;
        EXPECT_EQ(events[0].kind, ReplayEvent::kTap) << c.what;
        EXPECT_EQ(events[0].frame, c.frame) << c.what;
        EXPECT_EQ(events[0].point, empty) << c.what;
    }
}

TEST_F(PassViewControlsTest, TheTutorialBlocksThenOnlyTakesRightAndPause) {
    FakeGuide* guide = nullptr;
    // Installed before build, since the level asks for its card while it is being built. The
    // pointer is stored so that the test can drive the card afterwards.
    PassViewHooks::get().createGuidePanel = [&guide](int priority) -> IGuidePanel* {
        EXPECT_EQ(priority, -20);
        guide = FakeGuide::create();
        return guide;
    };
    build(1);
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(view->getControls()->isGuiding());
    Finger f(1);
    f.down(at(OperateMenuNode::kRight));
    EXPECT_EQ(view->getDirection(), 0) << "the card takes the touch while it slides in";
    f.up();
    // The second touch goes to pause, to show that the arriving card blocks more than the
    // direction buttons.
    f.down(view->getPauseButton()->getPosition() - Vec2(10, 10));
    EXPECT_FALSE(view->isPaused());
    f.up();

    // Plays the end of the slide-in. From here on the card no longer takes the touches, and the
    // pointing finger is there to be looked up by its tag.
    guide->arrival();
    eng::Node* finger = view->getControls()->getChildByTag(OperateMenuNode::kFingerTag);
    ASSERT_NE(finger, nullptr);
    // A press on the wrong button must neither steer nor hide the pointing finger; the press on
    // right below does both.
    f.down(at(OperateMenuNode::kUp));
    EXPECT_EQ(view->getDirection(), 0) << "only right in guide mode";
    EXPECT_TRUE(finger->isVisible());
    f.up();
    f.down(at(OperateMenuNode::kRight));
    EXPECT_EQ(view->getDirection(), 4);
    EXPECT_FALSE(finger->isVisible());
    f.up();
    f.down(view->getPauseButton()->getPosition() - Vec2(10, 10));
    EXPECT_TRUE(view->isPaused()) << "pause still works";
    f.up();

    // Success closes the card, ends guide mode and removes the pointing finger. The level is still
    // paused at this point, so none of this waits for play to go on.
    view->getControls()->onGuideSuccess();
    EXPECT_TRUE(guide->closed);
    EXPECT_FALSE(view->getControls()->isGuiding());
    EXPECT_EQ(view->getControls()->getChildByTag(OperateMenuNode::kFingerTag), nullptr);
}

}  // namespace
