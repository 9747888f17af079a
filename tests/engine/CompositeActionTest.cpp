/*
 * Checks how composite actions hand time to their members: sequences, repeats, spawns and endless
 * repeats. A probe action logs the progress values and starts it gets, while callbacks count how
 * often a point in the chain is passed. The tests then step a node on stage by frames, some of
 * them long enough to cross several members at once. The last two cover nodes that are off stage
 * or leave it during an action.
 */
#include <gtest/gtest.h>

#include "engine/action/Composite.h"
#include "engine/scene/Scene.h"
#include "support/NodeOnStage.h"

using namespace eng;

namespace {
// Records the normalised times it receives.
struct Probe : ActionInterval {
    std::vector<float>* log;
    int* starts;
    // The log and the counter are borrowed from the test and must outlive the action. The probe is
    // autoreleased, so whoever runs it has to keep it alive beyond the frame.
    static Probe* create(float d, std::vector<float>* log, int* starts) {
        auto* p = new Probe();
        p->initWithDuration(d);
        p->log = log;
        p->starts = starts;
        p->autorelease();
        return p;
    }
    void startWithTarget(Node* t) override {
        ActionInterval::startWithTarget(t);
        ++*starts;
    }
    void update(float t) override { log->push_back(t); }
};
}  // namespace

using CompositeActionTest = NodeOnStageTest;

TEST_F(CompositeActionTest, SequenceCarriesOvershootAndNeverSkipsACallback) {
    std::vector<float> a, b;
    int sa = 0, sb = 0, calls = 0;
    node->runAction(Sequence::create(Probe::create(0.1f, &a, &sa), CallFunc::create([&] { ++calls; }),
                                     Probe::create(0.2f, &b, &sb)));
    frames(1, 0.15f);  // crosses the first member and the call-back in one frame
    ASSERT_FALSE(a.empty());
    // A member that is jumped over within one frame must still receive its final 1.0, or it would
    // stop short of its end state.
    EXPECT_FLOAT_EQ(a.back(), 1.0f);
    EXPECT_EQ(calls, 1);
    ASSERT_FALSE(b.empty());
    EXPECT_NEAR(b.back(), 0.25f, 1e-5);  // 0.05 s of 0.2 s carried over
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(b.back(), 1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(CompositeActionTest, RepeatRunsExactlyNTimesAndRestartsEachRun) {
    std::vector<float> log;
    int starts = 0, ends = 0;
    node->runAction(Repeat::create(
        Sequence::create(Probe::create(0.1f, &log, &starts), CallFunc::create([&] { ++ends; })), 3));
    // Three runs take 0.3 s, so a full second leaves ample time for an unwanted fourth run to show
    // up in the counts.
    frames(60);
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(ends, 3);
}

TEST_F(CompositeActionTest, RepeatOfZeroIsEmpty) {
    int calls = 0;
    node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 0));
    frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(CompositeActionTest, SpawnLastsAsLongAsItsLongestMember) {
    std::vector<float> a, b;
    int sa = 0, sb = 0;
    bool done = false;
    node->runAction(
        Sequence::create(Spawn::create(Probe::create(0.5f, &a, &sa), Probe::create(1.0f, &b, &sb)),
                         CallFunc::create([&] { done = true; })));
    // After 0.5 s the short member is complete, but the sequence must not move on until the 1 s
    // member ends too.
    frames(30);
    EXPECT_FLOAT_EQ(a.back(), 1.0f);
    EXPECT_FALSE(done);
    frames(31);
    EXPECT_TRUE(done);
}

TEST_F(CompositeActionTest, ForeverCarriesExcessTimeAndNegativeDelaysEndAtOnce) {
    int calls = 0;
    // The tiny negative delay has to count as zero length. It must neither stall the loop nor
    // upset the 0.25 s rhythm.
    node->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0.25f), CallFunc::create([&] { ++calls; }), DelayTime::create(-0.00000024f))));
    frames(60);  // 1 s: four runs
    EXPECT_EQ(calls, 4);
}

TEST_F(CompositeActionTest, ActionsOnANodeOffStageWaitForItsEnter) {
    Node* offstage = Node::create();
    int calls = 0;
    offstage->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })));
    frames(30);
    EXPECT_EQ(calls, 0);
    scene->addChild(offstage);
    // Seven frames are about 0.117 s, just over the delay. The 30 frames spent off stage must not
    // have counted towards it.
    frames(7);
    EXPECT_EQ(calls, 1);
}

TEST_F(CompositeActionTest, RemovingTheNodeFromItsOwnCallbackIsSafe) {
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(Sequence::create(DelayTime::create(0.05f),
                                  CallFuncN::create([](Node* self) { self->removeFromParent(); }),
                                  DelayTime::create(1.0f)));
    // The callback fires after about 3 frames, while its own sequence is being stepped. The
    // remaining frames would expose a manager that still touched the removed node or its last
    // delay.
    frames(10);
    EXPECT_EQ(scene->getChildrenCount(), 1u);  // only `node` is left
}
