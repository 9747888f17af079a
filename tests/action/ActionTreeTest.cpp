// Action trees stepped by hand: how leaves and composites share out a slice of time.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "action/CompositeActions.h"
#include "action/LeafActions.h"
#include "support/EngineFixture.h"

namespace {
// Each tree is built from delays, calls, sequences, repeats and parallels, then stepped with
// chosen time slices. A table gives, for each step, the slice, the time the tree should report as
// used, and whether it should then be done. A leaf returns the part of the slice it used, and its
// composite passes the remainder to the next child or the next run. Calls use no time and write to
// a log, so the log shows both how often and in what order they ran. Further tests cover reset,
// stop and the building of trees from null entries.
struct Step {
    float dt;
    float consumed;
    bool done;
};
// The factory receives the log instead of owning one, so the cases stay constant and the loop
// gives each tree a fresh log.
struct TreeCase {
    std::string name;
    std::function<IAction*(std::vector<std::string>&)> make;
    std::vector<Step> steps;
    std::vector<std::string> calls;  // what the tree's calls logged, in order
};

// The functor keeps a reference to the log and a bare pointer to the text. The log must therefore
// outlive the action, and the text should be a string literal.
IAction* call(std::vector<std::string>& log, const char* what) {
    return CallFuncAction::withFunctor([&log, what] { log.push_back(what); });
}
}  // namespace

class ActionTreeTest : public EngineTest {};

TEST_F(ActionTreeTest, CompositesHandTheRestOfASliceOn) {
    // The counted repeat shows the carry. A slice of 0.3125 s covers two runs of 0.125 s and
    // 0.0625 s of the third, so the next slice of 0.125 s uses just the 0.0625 s still owed and
    // ends the tree.
    const TreeCase cases[] = {
        {"sequence runs a call and the next delay in the same step",
         [](auto& log) {
             // The first delay takes 0.5 s of the 0.75 s slice, the call takes nothing, and the
             // second delay gets 0.25 s. It still owes 0.25 s, which the second step supplies
             // exactly.
             return SequenseAction::withActions(DelayAction::withDelay(0.5f), call(log, "mid"),
                                                DelayAction::withDelay(0.5f), nullptr);
         },
         {{0.75f, 0.75f, false}, {0.25f, 0.25f, true}},
         {"mid"}},
        {"sequence ignores a sliver of time",
         [](auto&) { return SequenseAction::withActions(DelayAction::withDelay(0.5f)); },
         {{0.00005f, 0.00005f, false}, {0.5f, 0.5f, true}},
         {}},
        {"sequence reports only what it used when it ends",
         [](auto& log) {
             return SequenseAction::withActions(DelayAction::withDelay(0.1f), call(log, "end"));
         },
         {{0.25f, 0.1f, true}},
         {"end"}},
        {"counted repeat carries into the next run",
         [](auto&) { return RepeatNAction::withAction(DelayAction::withDelay(0.125f), 3); },
         {{0.3125f, 0.3125f, false}, {0.125f, 0.0625f, true}},
         {}},
        {"counted repeat of a call runs it n times in one step",
         [](auto& log) { return RepeatNAction::withAction(call(log, "c"), 3); },
         {{0.1f, 0.0f, true}},
         {"c", "c", "c"}},
        {"a repeat count of 0 is done at once",
         [](auto& log) { return RepeatNAction::withAction(call(log, "never"), 0); },
         {{0.1f, 0.0f, true}},
         {}},
        {"parallel returns its longest child's use",
         [](auto&) {
             // After the first step the short child is finished and the long one has 0.125 s to
             // go, so the second slice of 0.25 s reports 0.125 s.
             return ParallelAction::withActions(DelayAction::withDelay(0.125f),
                                                DelayAction::withDelay(0.375f));
         },
         {{0.25f, 0.25f, false}, {0.25f, 0.125f, true}},
         {}},
        {"frame delay of 2 then a call: the call comes with the third step",
         [](auto& log) { return SequenseAction::withActions(DelayNFrames::delay(2), call(log, "third")); },
         {{0.01f, 0.01f, false}, {0.01f, 0.01f, false}, {0.01f, 0.0f, true}},
         {"third"}},
        {"a zero-frame delay ends after one step",
         [](auto&) { return DelayNFrames::delay(0); },
         {{0.01f, 0.01f, true}},
         {}},
        {"a negative delay ends at once without giving time back",
         [](auto& log) {
             return SequenseAction::withActions(DelayAction::withDelay(-1), call(log, "after"));
         },
         {{0.02f, 0.0f, true}},
         {"after"}},
        {"endless repeat carries time across runs",
         [](auto& log) {
             // In the first slice two delays end, giving two ticks, and 0.0625 s goes into the
             // third delay. The second slice completes that delay with no time left over, so the
             // third tick opens the step of 0.01 s.
             return RepeatForever::withAction(
                 SequenseAction::withActions(DelayAction::withDelay(0.125f), call(log, "tick")));
         },
         // the delay that ends exactly with a slice leaves its call to the next step
         {{0.3125f, 0.3125f, false}, {0.0625f, 0.0625f, false}, {0.01f, 0.01f, false}},
         {"tick", "tick", "tick"}},
        {"endless repeat of a call alone runs it once a step",
         [](auto& log) { return RepeatForever::withAction(call(log, "tick")); },
         {{0.25f, 0.25f, false}, {0.25f, 0.25f, false}},
         {"tick", "tick"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        // The tree is declared after the log and so is destroyed before it, which keeps the
        // reference inside the calls valid for the tree's whole life.
        eng::RefPtr<IAction> tree = c.make(log);
        ASSERT_TRUE(tree);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            // The tolerance absorbs rounding from the subtraction of slices. isDone() is read
            // after the step, since it is the step that finishes the tree.
            EXPECT_NEAR(tree->step(c.steps[i].dt), c.steps[i].consumed, 1e-6);
            EXPECT_EQ(tree->isDone(), c.steps[i].done);
        }
        EXPECT_EQ(log, c.calls);
    }
}

TEST_F(ActionTreeTest, ResetRunsATreeAgainAndStopEndsIt) {
    std::vector<std::string> log;
    eng::RefPtr<IAction> seq =
        SequenseAction::withActions(DelayAction::withDelay(0.1f), call(log, "a"), DelayNFrames::delay(1));
    // One long slice is enough here: the delay uses 0.1 s, the call runs, and a frame delay of 1
    // is over after a single step whatever its length.
    seq->step(1);
    EXPECT_TRUE(seq->isDone());
    seq->reset();
    EXPECT_FALSE(seq->isDone());
    seq->step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a"}));

    // An endless repeat does not finish through stepping, so stop() is what makes it done, and
    // reset() has to clear that mark again.
    eng::RefPtr<IAction> forever = RepeatForever::withAction(DelayAction::withDelay(0.1f));
    forever->stop();
    EXPECT_TRUE(forever->isDone());
    forever->reset();
    EXPECT_FALSE(forever->isDone());
}

TEST_F(ActionTreeTest, BadTreesAreRefusedOrHarmless) {
    EXPECT_EQ(SequenseAction::withActions(nullptr), nullptr);
    EXPECT_EQ(ParallelAction::withActions(nullptr), nullptr);
    EXPECT_EQ(RepeatNAction::withAction(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::withAction(nullptr), nullptr);
    // entries after a null end the list
    std::vector<std::string> log;
    // The third argument is still evaluated, so its call action is created, but it never becomes a
    // child and does not run.
    eng::RefPtr<IAction> seq = SequenseAction::withActions(call(log, "kept"), nullptr, call(log, "cut"));
    seq->step(0.1f);
    EXPECT_TRUE(seq->isDone());
    EXPECT_EQ(log, std::vector<std::string>{"kept"});
    // an empty call is logged, not a crash
    eng::RefPtr<IAction> empty = CallFuncAction::withFunctor(nullptr);
    EXPECT_EQ(empty->step(0.1f), 0.0f);
    EXPECT_TRUE(empty->isDone());
}
