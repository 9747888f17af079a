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

class PassViewPlayTest : public LevelTest {
protected:
    // The order matters: the base prepares the level test, the report hook goes in before the
    // level exists, and the wait for the start comes last, so each test begins in running play.
    void SetUp() override {
        LevelTest::SetUp();
        // Keeps just the report and ignores the other two arguments. The tests use the length of
        // the list to tell when the result came and that it came once.
        PassViewHooks::get().onReport = [this](const Report& r, float, unsigned) { reports.push_back(r); };
        build();
        untilStarted();
    }
    // Puts the hero somewhere, as a step of the movement would.
    void heroAt(Vec2 p) { view->getHero()->setPosition(p); }
    // Looks the monster up on each call instead of keeping a pointer, so it stays right in the
    // test that throws the view away and builds a new one.
    MonsterSprite* monster() { return view->getMonsters()[0]; }

    // Collects across attempts within a test, so a test that builds a second level has to clear it
    // first.
    std::vector<Report> reports;
};

TEST_F(PassViewPlayTest, CollisionIsByContentWidthsInAnyDirection) {
    auto sprite = [](float w, float h) {
        eng::Sprite* s = eng::Sprite::create();
        s->setContentSize(eng::Size(w, h));
        return s;
    };
    // Two sprites touch when the distance between their positions is less than half the sum of
    // their widths. With 40 and 40 the limit is 40: 39.9 hits and exactly 40 does not. On the
    // diagonal 28, 28 is 39.6 away and hits, while 29, 29 is 41.0 away and misses. Widths 20 and
    // 60 give the same limit.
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

// Within a frame the collisions are tested first and the hero moves afterwards. So the move that
// brings him into reach is answered in the next frame, and there is exactly one frame with an
// overlap and the coin still lying there.
TEST_F(PassViewPlayTest, ACoinIsTakenTheFrameAfterTheHeroReachesIt) {
    eng::RefPtr<eng::Sprite> coin = view->getCoins()[0];  // kept alive to look at after it is taken
    heroAt(Vec2(coin->getPositionX() + 80, 256));         // on the corridor's centre line
    hold(VirtualFingers::kLeft);
    int overlapFrames = 0;
    // Stops as soon as the coin is gone; the 30 frames are a bound that keeps a broken pick-up
    // from looping for ever.
    for (int i = 0; i < 30 && view->getCoins().size() == 2; ++i) {
        frames(1);
        // Looked at after the frame, so it counts the frames that ended in an overlap without a
        // pick-up.
        if (PassView::isCollision(view->getHero(), coin.get()) && view->getCoins().size() == 2)
            ++overlapFrames;
    }
    EXPECT_EQ(overlapFrames, 1) << "the test runs before the move";
    EXPECT_EQ(view->getCoins().size(), 1u);
    EXPECT_EQ(view->getReport().coins, 1);
    // Leaving the list is not enough, the sprite has to leave the scene as well. The extra
    // reference above makes this check possible after the level has dropped the coin.
    EXPECT_EQ(coin->getParent(), nullptr);
}

// Hero, coin and monster share one spot, so a single frame holds both collisions. The monster has
// to win, and the coin must be neither counted nor removed.
TEST_F(PassViewPlayTest, DeathBeatsACoin) {
    eng::Sprite* coin = view->getCoins()[0];
    heroAt(coin->getPosition());
    // The patrol would move the monster away from the spot chosen in the next line, so its actions
    // are stopped first.
    monster()->stopAllActions();
    monster()->setPosition(coin->getPosition());
    frames(1);
    EXPECT_TRUE(view->isEnded());
    EXPECT_TRUE(view->getHero()->isDead());
    EXPECT_EQ(view->getCoins().size(), 2u);
    EXPECT_EQ(view->getReport().coins, 0);
    EXPECT_TRUE(reports.empty());
    // At 60 frames a second the 0.4 s are 24 frames; 25 gives one to spare. The check just before
    // shows that the report does not come at the moment of death.
    frames(25);  // 0.4 s later the report goes to the roster
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].isWin, 0);
}

TEST_F(PassViewPlayTest, TheExitStaysShutWhileATargetRemains) {
    // Park the monster out of the way.
    monster()->stopAllActions();
    // Far outside the level, so that it cannot catch the hero while he is put on the exit and on
    // the target.
    monster()->setPosition(-1000, -1000);
    heroAt(view->getExit()->getPosition());
    // Several frames rather than one, to show that standing on the shut exit does not open it with
    // time.
    frames(5);
    EXPECT_FALSE(view->isEnded());
    // Taking the last target opens the exit. It needs a frame of its own before the hero is put
    // back, because the pick-up happens inside the frame.
    heroAt(view->getTargets()[0]->getPosition());
    frames(1);
    EXPECT_TRUE(view->getTargets().empty());
    heroAt(view->getExit()->getPosition());
    frames(1);
    EXPECT_TRUE(view->isEnded());
    // Entering the exit also lets go of the steering, so the hero cannot walk out of the closing
    // animation.
    EXPECT_EQ(view->getDirection(), 0);
    // The four parts add up to 1.3 s, which is 78 frames; 85 leaves a few to spare.
    frames(85);  // move 0.3 s, shake 0.5 s, grow 0.3 s, shrink 0.2 s
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].isWin, 1);
    EXPECT_EQ(reports[0].experience, 12);
    EXPECT_EQ(reports[0].stars, 1) << "no coin taken";
    // Compared exactly, not roughly: an offset left over from the shake would show here.
    EXPECT_EQ(view->getHero()->getPosition(), view->getExit()->getPosition()) << "the shake puts it back";
    EXPECT_FLOAT_EQ(view->getHero()->getScale(), 0);
}

TEST_F(PassViewPlayTest, StonesAndCoinsGoToTheReport) {
    // Stops the monsters' clock so that none of them can catch the hero on the way. The pick-ups
    // below still work, so collisions do not depend on that clock.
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
    // The hero has to take a step before the pause, since the level's time does not run until he
    // does.
    hold(VirtualFingers::kUp);
    frames(10);
    float elapsed = view->getElapsed();
    EXPECT_GT(elapsed, 0) << "the first step starts the clock";
    Vec2 m = monster()->getPosition(), h = view->getHero()->getPosition();
    // The same Back key pauses and resumes; which of the two it does depends on the state it
    // finds.
    eng::Director::getInstance()->getKeypadDispatcher()->dispatchBack();
    EXPECT_TRUE(view->isPaused());
    // Half a second of frames, while two are enough below to see the monster move. A pause that
    // leaked would therefore show clearly.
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
    // Slow halves the scale. Pause then sets it to 0, and resume has to return to 0.5 and not to
    // 1, or a pause would end the effect for the monsters early.
    view->onUseSkill(101);  // slow
    view->onPauseGame();
    EXPECT_FLOAT_EQ(view->getPrivateScheduler()->getTimeScale(), 0);
    view->onResumeGame();
    EXPECT_FLOAT_EQ(view->getPrivateScheduler()->getTimeScale(), 0.5f);
    int modal = 1;
    // A count above zero makes the level ignore Back. Once modal is 0 the same key pauses again,
    // so the refusal leaves nothing behind.
    PassViewHooks::get().modalPanelCount = [&modal] { return modal; };
    eng::Director::getInstance()->getKeypadDispatcher()->dispatchBack();
    EXPECT_FALSE(view->isPaused()) << "a result panel is open";
    modal = 0;
    eng::Director::getInstance()->getKeypadDispatcher()->dispatchBack();
    EXPECT_TRUE(view->isPaused());
}

TEST_F(PassViewPlayTest, ThePauseButtonPausesOnceAndOpensThePanel) {
    int panels = 0;
    // Counts how often the level asks for a panel and hands out an empty node, which is enough to
    // be placed and looked up.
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
    // The second tap lands on the same button while the level is paused. It must not open a second
    // panel over the first.
    taps.tap(at);
    EXPECT_EQ(panels, 1) << "already paused";
}

TEST_F(PassViewPlayTest, ReliveHidesTheHeroForTwoSecondsAndAFifth) {
    heroAt(monster()->getPosition());
    frames(1);
    ASSERT_TRUE(view->getHero()->isDead());
    // Half a second, enough for the 0.4 s after which the result of a death is reported, so the
    // revival starts from a finished attempt.
    frames(30);
    std::function<void()> countdownDone;
    // Keeps the callback instead of counting down. The test can look at the frozen level first and
    // end the countdown whenever it likes.
    PassViewHooks::get().createCounterLayer = [&countdownDone](int, std::function<void()> done) {
        countdownDone = done;
        return eng::Node::create();
    };
    view->onSureToRelive();
    EXPECT_FLOAT_EQ(view->getPrivateScheduler()->getTimeScale(), 0) << "frozen during the countdown";
    ASSERT_TRUE(countdownDone);
    // The end of the countdown, not the wish to relive, is what starts play again: before it the
    // scale is 0, after it 1, with the hero hidden.
    countdownDone();
    EXPECT_FALSE(view->isEnded());
    EXPECT_TRUE(view->getHero()->isHidden());
    EXPECT_FLOAT_EQ(view->getPrivateScheduler()->getTimeScale(), 1);
    // The monster passes through the hidden hero.
    for (int i = 0; i < 130; ++i) {
        // The monster keeps walking, so the hero is put back on it before each frame; placed once,
        // he would soon be out of its reach.
        heroAt(monster()->getPosition());
        frames(1);
        ASSERT_FALSE(view->getHero()->isDead()) << "frame " << i;
    }
    // After 130 frames, or 2.17 s, the 2 s of blinking are over but the 2.2 s of protection are
    // not. The three frames that follow reach 133, just past the 132 where protection ends.
    EXPECT_FALSE(view->getHero()->isBlinking()) << "the blinking lasts 2 s";
    frames(3);
    EXPECT_FALSE(view->getHero()->isHidden());
    EXPECT_EQ(view->getHero()->getOpacity(), 255);
    // The same contact that was harmless a moment ago kills again, so the protection has really
    // ended and not just its look.
    heroAt(monster()->getPosition());
    frames(1);
    EXPECT_TRUE(view->getHero()->isDead());
}

// Ends the attempt: caught by the monster, or into the open exit.
enum class Ending { kCaught, kExit };
const char* nameOf(Ending e) {
    return e == Ending::kCaught ? "caught" : "in the exit";
}

TEST_F(PassViewPlayTest, PauseAndBackDoNothingOnceTheLevelHasEnded) {
    int panels = 0;
    PassViewHooks::get().createPausePanel = [&panels](int) {
        ++panels;
        return eng::Node::create();
    };
    enum Input { kPauseButton, kBack, kPauseCall };
    // Two endings times three inputs make six attempts, each on a level built anew.
    for (Ending ending : {Ending::kCaught, Ending::kExit}) {
        for (Input input : {kPauseButton, kBack, kPauseCall}) {
            SCOPED_TRACE(testing::Message() << nameOf(ending) << ", input " << input);
            // A new attempt on a first run's profile (a win would make the stone a coin).
            view->removeFromParent();
            freshProfile();
            // The hook goes on adding to the same list, so the results of the last attempt are
            // dropped before the new level can send its own.
            reports.clear();
            panels = 0;
            build();
            untilStarted();
            // Being caught needs one frame. The exit needs two, one to take the target that keeps
            // it shut and one to enter; the last frame of both is the shared one below.
            if (ending == Ending::kCaught) {
                heroAt(monster()->getPosition());
            } else {
                heroAt(view->getTargets()[0]->getPosition());
                frames(1);
                heroAt(view->getExit()->getPosition());
            }
            frames(1);
            ASSERT_TRUE(view->isEnded());
            // Lands inside the ending, well before the result: a death reports after 24 frames and
            // a win after about 78. This is when a pause could hold the result back.
            frames(2);
            switch (input) {
                case kPauseButton:
                    VirtualFingers(600).tap(view->getPauseButton()->getPosition() - Vec2(20, 20));
                    break;
                case kBack:
                    eng::Director::getInstance()->getKeypadDispatcher()->dispatchBack();
                    break;
                case kPauseCall:  // what a panel opened over the level does
                    view->onPauseGame();
                    break;
            }
            EXPECT_FALSE(view->isPaused());
            EXPECT_EQ(panels, 0);
            // The play clock has to keep running, since a stopped one would show that the input
            // had paused the level after all.
            EXPECT_FLOAT_EQ(view->getPlayClock()->getTimeScale(), 1);
            // With the two frames above this makes 92, past the longer of the two endings. The
            // list must then hold one result, neither none nor two.
            frames(90);
            ASSERT_EQ(reports.size(), 1u) << "the result still comes";
            EXPECT_EQ(reports[0].isWin, ending == Ending::kExit ? 1 : 0);
            // A won level is not revived, so the rest of the loop is for the caught hero.
            if (ending == Ending::kExit) continue;

            // Revived: playing, monsters on the move, the hero steering.
            std::function<void()> countdownDone;
            PassViewHooks::get().createCounterLayer = [&countdownDone](int, std::function<void()> done) {
                countdownDone = done;
                return eng::Node::create();
            };
            view->onSureToRelive();
            ASSERT_TRUE(countdownDone);
            countdownDone();
            EXPECT_FALSE(view->isPaused());
            EXPECT_FALSE(view->isEnded());
            EXPECT_FLOAT_EQ(view->getPrivateScheduler()->getTimeScale(), 1);
            heroAt(Vec2(64, 256));  // on the top corridor's centre line
            // Both places are noted before the walk, so the checks below show movement after the
            // revival and not what was left from before it.
            Vec2 h = view->getHero()->getPosition(), m = monster()->getPosition();
            hold(VirtualFingers::kRight);
            frames(10);
            hold(0);
            EXPECT_GT(view->getHero()->getPositionX(), h.x) << "the hero walks";
            EXPECT_NE(monster()->getPosition(), m) << "the monsters patrol";
        }
    }
    // The last attempt ended in the exit, so the profile is reset once more after the loop to
    // leave no win behind.
    freshProfile();
}

TEST_F(PassViewPlayTest, PausingTwiceAndResumingWithoutAPauseKeepTheMonstersScale) {
    // The scale is the one expected both before the pause and after the resume: 1 without a skill,
    // 0.5 under slow and 0 under stop. The last row makes sure that resuming does not set the
    // monsters free from a stop.
    struct Case {
        int skill;  // 0: none
        bool panelFirst;
        float scale;
    } cases[] = {{0, false, 1}, {101, false, 0.5f}, {0, true, 1}, {101, true, 0.5f}, {201, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "skill " << c.skill << (c.panelFirst ? ", the pause panel first" : ""));
        // Ends slow and then stop, whichever the last row left running, so each row starts from a
        // scale of 1.
        view->recoverGame(1);
        view->recoverGame(2);
        if (c.skill) view->onUseSkill(c.skill);
        // Resuming what was never paused changes nothing.
        view->onResumeGame();
        EXPECT_FLOAT_EQ(view->getPrivateScheduler()->getTimeScale(), c.scale);
        // There are two ways to pause, and either may come first. Both orders have to leave the
        // same state.
        if (c.panelFirst) {
            view->pauseGame();
        } else {
            view->onPauseGame();
        }
        // A repeated pause must not remember the scale again: it would store the 0 of the first
        // pause, and the monsters would stay frozen after the resume.
        view->onPauseGame();
        view->pauseGame();
        EXPECT_TRUE(view->isPaused());
        EXPECT_FLOAT_EQ(view->getPrivateScheduler()->getTimeScale(), 0);
        // One resume undoes all three pauses, so they are not counted.
        view->onResumeGame();
        EXPECT_FALSE(view->isPaused());
        EXPECT_FLOAT_EQ(view->getPrivateScheduler()->getTimeScale(), c.scale);
    }
    view->recoverGame(2);
}

// Two timers hide the hero, one after a revival and one from the skill. Both are played for a
// second, paused for ten and then played to their ends, with checks a few frames on each side of
// each end.
TEST_F(PassViewPlayTest, TheReliveAndHideTimersStandStillWhilePaused) {
    PlayerSprite* hero = view->getHero();
    enum Timer { kRelive, kHide };
    for (Timer timer : {kRelive, kHide}) {
        SCOPED_TRACE(timer == kRelive ? "relive" : "hide");
        // Protected for `total` seconds of play, blinking for `blink` of them.
        float total = 0, blink = 0;
        if (timer == kRelive) {
            heroAt(monster()->getPosition());
            frames(1);
            ASSERT_TRUE(hero->isDead());
            frames(30);
            std::function<void()> countdownDone;
            PassViewHooks::get().createCounterLayer = [&countdownDone](int, std::function<void()> done) {
                countdownDone = done;
                return eng::Node::create();
            };
            view->onSureToRelive();
            ASSERT_TRUE(countdownDone);
            countdownDone();
            total = 2.2f;
            blink = 2;
        } else {
            view->onUseSkill(301);  // the shipped hide: 3 s, blinking all along
            total = blink = 3;
        }
        // Away from the monster, because the hero can be caught again as soon as the protection
        // ends.
        heroAt(cell(1, 1));
        // One second of play before the pause. It is the 1 that is taken off both times further
        // down.
        frames(60);
        eng::Director::getInstance()->getKeypadDispatcher()->dispatchBack();
        ASSERT_TRUE(view->isPaused());
        frames(600);
        eng::Director::getInstance()->getKeypadDispatcher()->dispatchBack();
        ASSERT_FALSE(view->isPaused());
        EXPECT_TRUE(hero->isHidden()) << "ten paused seconds do not count";
        EXPECT_TRUE(hero->isBlinking());
        // Frames of play after the resume.
        const int blinkLeft = static_cast<int>((blink - 1) * 60), left = static_cast<int>((total - 1) * 60);
        int played = 0;
        // Takes a frame number counted from the resume, not a number of frames, and runs the
        // difference. The numbers must therefore never go down from one call to the next.
        auto playTo = [this, &played](int frame) {
            frames(frame - played);
            played = frame;
        };
        playTo(blinkLeft - 3);
        EXPECT_TRUE(hero->isBlinking());
        EXPECT_TRUE(hero->isHidden());
        playTo(blinkLeft + 3);
        EXPECT_FALSE(hero->isBlinking());
        // For the revival 69 lies after the 63 already played, so the time between the two ends is
        // checked. For the skill 117 lies before 123 and the step is left out, since blinking and
        // protection end together there.
        if (left - 3 > played) {
            playTo(left - 3);
            EXPECT_TRUE(hero->isHidden()) << "protected a little longer than it blinks";
        }
        // Three frames past the end, at 75 for the revival. For the skill this is the 123 already
        // reached, so no more frames are run.
        playTo(left + 3);
        EXPECT_FALSE(hero->isHidden());
        EXPECT_EQ(hero->getOpacity(), 255);
        EXPECT_FALSE(view->isHideActive());
    }
}

}  // namespace
