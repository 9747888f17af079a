/*
 * Checks the scheduler's timers and per-frame updates, and how private clocks feed actions. Most
 * tests step a scheduler of their own by hand, while the last two go through the director, whose
 * main scheduler drives the stage. Since targets are registered by address, they have to stay
 * alive while they are scheduled.
 */
#include <gtest/gtest.h>

#include "engine/action/ActionManager.h"
#include "engine/action/Composite.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {
struct Counter : Ref {
    float total = 0;
    int calls = 0;
    void update(float dt) override {
        total += dt;
        ++calls;
    }
};
}  // namespace

class SchedulerTest : public EngineTest {};

TEST_F(SchedulerTest, TimersFireOncePerFrameWithTheTimeSinceTheLastFiring) {
    Scheduler* s = Scheduler::create();
    Counter target;
    std::vector<float> fired;
    // An interval of 0.05 s is three frames, so each firing reports three frames of time. Three
    // firings need only 9 of the 20 frames, and the rest show that the timer has removed itself.
    s->schedule([&](float dt) { fired.push_back(dt); }, &target, 0.05f, 2, 0, false, "t");
    for (int i = 0; i < 20; ++i) s->update(kFrame);
    ASSERT_EQ(fired.size(), 3u);  // first + 2 repeats
    for (float f : fired) EXPECT_NEAR(f, 3 * kFrame, 1e-5);
    EXPECT_FALSE(s->isScheduled("t", &target));
}

TEST_F(SchedulerTest, OneShotDelayAndReplacingAKey) {
    Scheduler* s = Scheduler::create();
    Counter target;
    int a = 0, b = 0;
    s->scheduleOnce([&](float) { ++a; }, &target, 0.2f, "credit");
    s->update(0.1f);
    // The first timer is half way through its wait. Using its key again drops it and starts a new
    // 0.2 s wait, so only the second callback may run.
    s->scheduleOnce([&](float) { ++b; }, &target, 0.2f, "credit");  // replaces the pending one
    for (int i = 0; i < 30; ++i) s->update(kFrame);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenRegistrationAndPauseByTarget) {
    Scheduler* s = Scheduler::create();
    std::vector<int> order;
    struct Tag : Ref {
        std::vector<int>* out;
        int id;
        void update(float) override { out->push_back(id); }
    } t1, t2, t3;
    t1.out = t2.out = t3.out = &order;
    t1.id = 1, t2.id = 2, t3.id = 3;
    s->scheduleUpdate(&t1, 0, false);
    s->scheduleUpdate(&t2, -5, false);
    s->scheduleUpdate(&t3, 0, false);
    s->update(kFrame);
    // The lower priority of -5 goes first although it was registered second; the two at 0 keep
    // their order of registration.
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
    order.clear();
    s->pauseTarget(&t2);
    s->update(kFrame);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    // The targets are local variables, so their registrations are dropped before they go out of
    // scope.
    s->unscheduleAll();
}

TEST_F(SchedulerTest, UnschedulingItselfFromItsCallbackIsSafe) {
    Scheduler* s = Scheduler::create();
    struct Self : Ref {
        Scheduler* s;
        int calls = 0;
        void update(float) override {
            ++calls;
            // The entry is removed while the scheduler is still working through its updates. The
            // second step then proves that it is really gone.
            s->unscheduleUpdate(this);
        }
    } self;
    self.s = s;
    s->scheduleUpdate(&self, 0, false);
    s->update(kFrame);
    s->update(kFrame);
    EXPECT_EQ(self.calls, 1);
}

// A private clock driven by the main scheduler: 0 freezes what runs on it, 0.5 halves it.
TEST_F(SchedulerTest, PrivateClockTimeScaleDrivesItsActions) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Scheduler* clock = Scheduler::create();
    ActionManager* actions = ActionManager::create();
    Scheduler* main = Director::getInstance()->getScheduler();
    // Two links are needed: the main scheduler drives the clock, and the clock drives the actions.
    main->scheduleUpdate(clock, 0, false);
    clock->scheduleUpdate(actions, 0, false);

    Node* monster = Node::create();
    scene->addChild(monster);
    monster->setActionManager(actions);
    bool arrived = false;
    monster->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([&] { arrived = true; })));

    clock->setTimeScale(0);
    frames(120);
    EXPECT_FALSE(arrived);
    clock->setTimeScale(0.5f);
    // At half speed 119 frames add about 0.992 s, just short of the delay, and two more bring it
    // to about 1.008 s. Checking on either side of frame 120 keeps rounding out of the result. The
    // 120 frozen frames before must have added nothing.
    frames(119);
    EXPECT_FALSE(arrived);
    frames(2);
    EXPECT_TRUE(arrived);
    main->unscheduleUpdate(clock);
}

// Sixty steps of 1/60 s are one second, for actions and timers alike.
TEST_F(SchedulerTest, SixtyFramesMakeOneSecond) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Node* n = Node::create();
    scene->addChild(n);
    bool actionDone = false, timerDone = false;
    n->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([&] { actionDone = true; })));
    n->scheduleOnce([&](float) { timerDone = true; }, 0.2f, "t");
    // Twelve frames are exactly 0.2 s, with none to spare. The timer must therefore not slip by a
    // frame because sums of 1/60 are inexact. The same goes for the action at frame 60.
    frames(12);
    EXPECT_TRUE(timerDone);
    frames(48);
    EXPECT_TRUE(actionDone);
}
