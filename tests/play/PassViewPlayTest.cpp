// The play loop on the test level: collisions and their order, pick-ups, the exit, death, the
// win and its report, pause, the Back key and relive.
#include <gtest/gtest.h>

#include "LevelTest.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"
#include "play/LevelSprites.h"
#include "play/OperateMenuNode.h"
#include "play/PassView.h"
#include "play/PassViewHooks.h"
#include "play/PlayerSprite.h"

using eng::Vec2;

namespace {

// Drives a started level frame by frame and checks what each step does to the hero, the lists and
// the report. Tests mostly put the hero straight onto an object and run one frame, because contact
// is evaluated inside the step and not when a position is set. SetUp() collects the reports
// through a hook, builds the level and waits for the entrance to end, so every test starts with a
// hero that can move.
class PassViewPlayTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        PassViewHooks::get().onReport = [this](const Report& r, float, unsigned) { reports.push_back(r); };
        build();
        untilStarted();
    }
    // Puts the hero somewhere, as a step of the movement would.
    void heroAt(Vec2 p) { view->getHero()->setPosition(p); }
    MonsterSprite* monster() { return view->getMonsters()[0]; }

    std::vector<Report> reports;
};

TEST_F(PassViewPlayTest, CollisionIsByContentWidthsInAnyDirection) {
    auto sprite = [](float w, float h) {
        eng::Sprite* s = eng::Sprite::create();
        s->setContentSize(eng::Size(w, h));
        return s;
    };
    // A hit needs a distance strictly below half the sum of the widths, 40 in all these cases. The
    // offset (28, 28) is about 39.6 away and hits, (29, 29) is about 41.0 away and misses, and
    // exactly 40 misses.
    struct Case {
        float wa, wb, dx, dy;
        bool hit;
    } cases[] = {
        {40, 40, 39.9f, 0, true}, {40, 40, 40, 0, false},  {40, 40, 0, -39, true},
        {40, 40, 28, 28, true},   {40, 40, 29, 29, false}, {20, 60, 39, 0, true},
    };
    for (const Case& c : cases) {
        eng::Sprite* a = sprite(c.wa, 400);  // heights never count
        eng::Sprite* b = sprite(c.wb, 1);
        b->setPosition(c.dx, c.dy);
        EXPECT_EQ(PassView::isCollision(a, b), c.hit) << c.dx << "," << c.dy;
    }
}

TEST_F(PassViewPlayTest, ACoinIsTakenTheFrameAfterTheHeroReachesIt) {
    eng::RefPtr<eng::Sprite> coin = view->getCoins()[0];  // kept alive to look at after it is taken
    heroAt(Vec2(coin->getPositionX() + 80, 256));         // on the corridor's centre line
    hold(VirtualFingers::kLeft);
    int overlapFrames = 0;
    // Stops as soon as the coin is taken; the limit of 30 frames keeps a broken pick-up from
    // looping forever.
    for (int i = 0; i < 30 && view->getCoins().size() == 2; ++i) {
        frames(1);
        // The list size is checked again because the hero still overlaps the coin in the frame
        // that takes it, and that frame must not count.
        if (PassView::isCollision(view->getHero(), coin.get()) && view->getCoins().size() == 2)
            ++overlapFrames;
    }
    EXPECT_EQ(overlapFrames, 1) << "the test runs before the move";
    EXPECT_EQ(view->getCoins().size(), 1u);
    EXPECT_EQ(view->getReport().coins, 1);
    EXPECT_EQ(coin->getParent(), nullptr);
}

TEST_F(PassViewPlayTest, DeathBeatsACoin) {
    eng::Sprite* coin = view->getCoins()[0];
    heroAt(coin->getPosition());
    // The patrol has to stop first, or its actions could carry the monster away from the coin
    // before contact is tested.
    monster()->stopAllActions();
    monster()->setPosition(coin->getPosition());
    frames(1);
    EXPECT_TRUE(view->isEnded());
    EXPECT_TRUE(view->getHero()->isDead());
    // Death ends the step before the pick-ups, so the coin under the hero stays in the list and
    // out of the report.
    EXPECT_EQ(view->getCoins().size(), 2u);
    EXPECT_EQ(view->getReport().coins, 0);
    EXPECT_TRUE(reports.empty());
    // 25 frames are about 0.42 s, just past the delay of 0.4 s.
    frames(25);  // 0.4 s later the report goes to the roster
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].isWin, 0);
}

TEST_F(PassViewPlayTest, TheExitStaysShutWhileATargetRemains) {
    // Park the monster out of the way.
    monster()->stopAllActions();
    monster()->setPosition(-1000, -1000);
    heroAt(view->getExit()->getPosition());
    frames(5);
    EXPECT_FALSE(view->isEnded());
    // Taking the last target opens the exit. The hero has to touch it again afterwards, since the
    // earlier contact had no effect.
    heroAt(view->getTargets()[0]->getPosition());
    frames(1);
    EXPECT_TRUE(view->getTargets().empty());
    heroAt(view->getExit()->getPosition());
    frames(1);
    EXPECT_TRUE(view->isEnded());
    EXPECT_EQ(view->getDirection(), 0);
    // The four parts add up to 1.3 s, or 78 frames, so 85 leaves a small margin before the report
    // is expected.
    frames(85);  // move 0.3 s, shake 0.5 s, grow 0.3 s, shrink 0.2 s
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].isWin, 1);
    EXPECT_EQ(reports[0].experience, 12);
    // Two coins left at 2000 each bring the star value to 4000 - 4000 = 0, hence one star.
    EXPECT_EQ(reports[0].stars, 1) << "no coin taken";
    EXPECT_EQ(view->getHero()->getPosition(), view->getExit()->getPosition()) << "the shake puts it back";
    EXPECT_FLOAT_EQ(view->getHero()->getScale(), 0);
}

TEST_F(PassViewPlayTest, StonesAndCoinsGoToTheReport) {
    // Stopping the private clock holds the monster still while the hero is moved about. Pick-ups
    // are still noticed, so the contact test does not depend on that clock.
    view->getPrivateScheduler()->setTimeScale(0);
    heroAt(view->getStones()[0]->getPosition());
    frames(1);
    EXPECT_EQ(view->getReport().stones, 1);
    EXPECT_TRUE(view->getStones().empty());
    heroAt(view->getCoins()[1]->getPosition());
    frames(1);
    EXPECT_EQ(view->getReport().coins, 1);
}

TEST_F(PassViewPlayTest, PauseFreezesMonstersTimersAndTheHero) {
    // The finger is not lifted during the pause, so a hero that stands still shows the pause at
    // work and not a lack of input.
    hold(VirtualFingers::kUp);
    frames(10);
    float elapsed = view->getElapsed();
    EXPECT_GT(elapsed, 0) << "the first step starts the clock";
    Vec2 m = monster()->getPosition(), h = view->getHero()->getPosition();
    // Back works as a toggle: the first press pauses, the second resumes.
    eng::Director::getInstance()->getKeypadDispatcher()->dispatchBack();
    EXPECT_TRUE(view->isPaused());
    frames(30);
    EXPECT_EQ(monster()->getPosition(), m);
    EXPECT_EQ(view->getHero()->getPosition(), h);
    EXPECT_FLOAT_EQ(view->getElapsed(), elapsed);
    eng::Director::getInstance()->getKeypadDispatcher()->dispatchBack();
    EXPECT_FALSE(view->isPaused());
    EXPECT_FLOAT_EQ(view->getPrivateScheduler()->getTimeScale(), 1);
    frames(2);
    EXPECT_NE(monster()->getPosition(), m);
}

TEST_F(PassViewPlayTest, PauseKeepsTheSlowScaleAndBackWaitsForModalPanels) {
    view->onUseSkill(101);  // slow
    view->onPauseGame();
    EXPECT_FLOAT_EQ(view->getPrivateScheduler()->getTimeScale(), 0);
    view->onResumeGame();
    // Resuming brings back the scale from before the pause, here the 0.5 of the slow skill, and
    // not a fixed 1.
    EXPECT_FLOAT_EQ(view->getPrivateScheduler()->getTimeScale(), 0.5f);
    int modal = 1;
    PassViewHooks::get().modalPanelCount = [&modal] { return modal; };
    eng::Director::getInstance()->getKeypadDispatcher()->dispatchBack();
    EXPECT_FALSE(view->isPaused()) << "a result panel is open";
    // The lambda refers to this variable, so the view sees the new count at the next Back press
    // without a new hook.
    modal = 0;
    eng::Director::getInstance()->getKeypadDispatcher()->dispatchBack();
    EXPECT_TRUE(view->isPaused());
}

TEST_F(PassViewPlayTest, ThePauseButtonPausesOnceAndOpensThePanel) {
    int panels = 0;
    PassViewHooks::get().createPausePanel = [&panels](int priority) {
        EXPECT_EQ(priority, -21);
        ++panels;
        return eng::Node::create();
    };
    eng::Sprite* pause = view->getPauseButton();
    Vec2 at = pause->getPosition() - Vec2(20, 20);
    VirtualFingers taps(600);
    taps.tap(at);
    EXPECT_TRUE(view->isPaused());
    EXPECT_EQ(panels, 1);
    ASSERT_NE(view->getCurrentPanel(), nullptr);
    EXPECT_EQ(view->getCurrentPanel()->getZOrder(), 40);
    // The button is still there while paused, but a second tap must not stack another panel on the
    // first.
    taps.tap(at);
    EXPECT_EQ(panels, 1) << "already paused";
}

TEST_F(PassViewPlayTest, ReliveHidesTheHeroForTwoSecondsAndAFifth) {
    heroAt(monster()->getPosition());
    frames(1);
    ASSERT_TRUE(view->getHero()->isDead());
    // Half a second lets the death run past its 0.4 s report delay before the relive begins.
    frames(30);
    std::function<void()> countdownDone;
    PassViewHooks::get().createCounterLayer = [&countdownDone](int, std::function<void()> done) {
        // The callback is stored instead of being run after a countdown, so the frozen state can
        // be checked before the test ends it by hand.
        countdownDone = done;
        return eng::Node::create();
    };
    view->onSureToRelive();
    EXPECT_FLOAT_EQ(view->getPrivateScheduler()->getTimeScale(), 0) << "frozen during the countdown";
    // Calling an empty std::function throws, so the test stops here if the view did not ask for a
    // countdown layer.
    ASSERT_TRUE(countdownDone);
    countdownDone();
    EXPECT_FALSE(view->isEnded());
    EXPECT_TRUE(view->getHero()->isHidden());
    EXPECT_FLOAT_EQ(view->getPrivateScheduler()->getTimeScale(), 1);
    // The monster passes through the hidden hero.
    for (int i = 0; i < 130; ++i) {
        // The monster walks on, so the hero is put back onto it before every frame to keep the two
        // in contact.
        heroAt(monster()->getPosition());
        frames(1);
        ASSERT_FALSE(view->getHero()->isDead()) << "frame " << i;
    }
    // 130 frames are about 2.17 s: past the 2 s of blinking but short of the 2.2 s, or 132 frames,
    // of hiding. Three more frames end that too.
    EXPECT_FALSE(view->getHero()->isBlinking()) << "the blinking lasts 2 s";
    frames(3);
    EXPECT_FALSE(view->getHero()->isHidden());
    // Blinking changes how the hero is drawn, so full opacity has to be back once it is over.
    EXPECT_EQ(view->getHero()->getOpacity(), 255);
    heroAt(monster()->getPosition());
    frames(1);
    EXPECT_TRUE(view->getHero()->isDead());
}

}  // namespace
