// The runner on the director's clock: queue order, leftovers passed on within a frame, and
// registration only while something is queued.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action/ActionRunner.h"
#include "action/CompositeActions.h"
#include "action/LeafActions.h"
#include "engine/time/Scheduler.h"
#include "support/EngineFixture.h"

class ActionRunnerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        runner = ActionRunner::create();
    }
    // Asks the scheduler rather than the runner, so registration is checked apart from isRunning.
    bool registered() const {
        return eng::Director::getInstance()->getScheduler()->isUpdateScheduled(runner.get());
    }
    eng::RefPtr<ActionRunner> runner;
};

TEST_F(ActionRunnerTest, LeftoverTimeStartsTheNextActionInTheSameFrame) {
    DelayAction* first = DelayAction::withDelay(0.25f);
    DelayAction* second = DelayAction::withDelay(0.25f);
    EXPECT_FALSE(registered());
    runner->queueAction(first);
    runner->queueAction(second);
    EXPECT_TRUE(registered());
    // The first delay uses 0.25 of the 0.375 and the second gets the other 0.125, half of what it
    // needs.
    frames(1, 0.375f);
    EXPECT_EQ(runner->getQueuedCount(), 1u);
    EXPECT_FALSE(second->isDone());
    frames(1, 0.0005f);  // too little to step anything
    EXPECT_EQ(runner->getQueuedCount(), 1u);
    // Completes the second delay, 0.125 + 0.125 = 0.25. Had the leftover been lost, it would still
    // be queued.
    frames(1, 0.125f);
    EXPECT_FALSE(runner->isRunning());
    EXPECT_FALSE(registered());
}

TEST_F(ActionRunnerTest, StopCurrentDropsTheFrontAndTheNextStartsNextUpdate) {
    std::vector<std::string> log;
    auto* seq = SequenseAction::withActions(DelayAction::withDelay(1.0f),
                                            CallFuncAction::withFunctor([&] { log.push_back("seq end"); }));
    // The extra reference keeps the sequence alive for the check after the runner has dropped it.
    eng::RefPtr<IAction> keep = seq;
    runner->queueAction(seq);
    runner->queueAction(CallFuncAction::withFunctor([&] { log.push_back("next"); }));
    frames(3);
    runner->stopCurrent();
    // Stopping makes the sequence report done although its closing call never ran. The next action
    // waits for an update, so the runner has to stay registered.
    EXPECT_TRUE(seq->isDone());  // stopped
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(registered());
    frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"next"});
    EXPECT_FALSE(registered());
    runner->stopCurrent();  // empty: nothing happens
    EXPECT_FALSE(runner->isRunning());
}

TEST_F(ActionRunnerTest, ClearDropsEverythingWithoutStopping) {
    auto* delay = DelayAction::withDelay(1.0f);
    eng::RefPtr<IAction> keep = delay;
    runner->queueAction(delay);
    runner->queueAction(DelayNFrames::delay(3));
    frames(2);
    runner->clear();
    EXPECT_FALSE(runner->isRunning());
    EXPECT_FALSE(registered());
    // Unlike stopCurrent, clear leaves the action neither stopped nor done.
    EXPECT_FALSE(delay->isStopped());
    frames(60);
    EXPECT_FALSE(delay->isDone());  // no longer stepped
}

TEST_F(ActionRunnerTest, AnActionMayClearOrQueueOnItsOwnRunner) {
    std::vector<std::string> log;
    // The running action empties the queue it is itself in and then adds to it, so the runner must
    // cope with its front entry vanishing during a step.
    runner->queueAction(CallFuncAction::withFunctor([&] {
        log.push_back("clear");
        runner->clear();
        runner->queueAction(CallFuncAction::withFunctor([&] { log.push_back("queued from a call"); }));
    }));
    runner->queueAction(CallFuncAction::withFunctor([&] { log.push_back("cleared away"); }));
    frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"clear", "queued from a call"}));
    EXPECT_FALSE(registered());
}

TEST_F(ActionRunnerTest, AFinishedActionStillGetsOneStepAndARunnerSurvivesADirectorReset) {
    int calls = 0;
    auto* once = CallFuncAction::withFunctor([&] { ++calls; });
    // Runs the functor by hand, so the action is already done when queued; the runner's own step
    // brings the count to 2.
    once->step(0);
    runner->queueAction(once);
    frames(1);
    EXPECT_EQ(calls, 2);
    runner->queueAction(DelayAction::withDelay(1.0f));
    eng::Director::getInstance()->reset();
    // The one-second delay is still queued here, so registering again can't depend on the queue
    // having been empty.
    runner->queueAction(CallFuncAction::withFunctor([&] { ++calls; }));
    EXPECT_TRUE(registered());
    // Long enough for the delay to run out and the call behind it to make the third count.
    frames(61);
    EXPECT_EQ(calls, 3);
}
