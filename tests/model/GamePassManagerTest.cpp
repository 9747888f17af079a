// The level roster: the level list from the configuration, starting and retrying by id, the
// latest open level, and where the end of an attempt goes.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/GamePlayer.h"
#include "model/Singleton.h"

namespace {

// Checks how the roster picks, starts and ends levels. Tests change the Lua configuration or the
// set of open levels, call the roster by id, and look at the current level, the retry count, the
// log lines and the views built. Starting a level makes it the one that a later end report goes
// to, so the order of the calls decides the outcome.
class GamePassManagerTest : public modeltest::ModelTest {
protected:
    GamePassManager* roster() { return Singleton<GamePassManager>::getInstance(); }
};

TEST_F(GamePassManagerTest, TheLevelListIsSortedWithoutRepeats) {
    struct Case {
        const char* lua;
        std::vector<int> ordered;
    };
    // The last row has no id list, so the ids are counted from 1 up to PASS_COUNT.
    const Case cases[] = {
        {"PASS_IDS = {3, 1, 2}", {1, 2, 3}},
        {"PASS_IDS = {2, 1, 2}", {1, 2}},
        {"PASS_IDS = {}", {}},
        {"PASS_IDS = nil; PASS_COUNT = 4", {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lua);
        configure(c.lua);
        EXPECT_EQ(roster()->getOrderedPassIds(), c.ordered);
        for (int id : c.ordered) {
            ASSERT_NE(roster()->getPassModel(id), nullptr);
            EXPECT_EQ(roster()->getPassModel(id)->getPassId(), id);
        }
        EXPECT_EQ(roster()->getPassModel(99), nullptr);
    }
}

TEST_F(GamePassManagerTest, StartingALevelThatIsNotThereChangesNothing) {
    roster()->challengePass(5);
    ASSERT_EQ(roster()->getCurrentPassId(), 5);
    // 61 is one past the last level; 0 and -3 lie below the first.
    for (int id : {61, 0, -3}) {
        SCOPED_TRACE(id);
        // Cleared for each id, so the counts 1 and 2 belong to this id's start and retry alone.
        logLines.clear();
        roster()->challengePass(id);
        EXPECT_EQ(countLog("have no new pass!"), 1);
        roster()->retryPass(id);
        EXPECT_EQ(countLog("have no new pass!"), 2);
        EXPECT_EQ(roster()->getCurrentPassId(), 5);
        EXPECT_EQ(roster()->getRetryCount(), 0);
    }
    // Only the start of level 5 built a view; the six refused calls built none.
    EXPECT_EQ(builtViews.size(), 1u);
}

TEST_F(GamePassManagerTest, RetriesCountUntilTheNextFreshStart) {
    roster()->challengePass(2);
    for (int i = 0; i < 3; ++i) roster()->retryPass(2);
    EXPECT_EQ(roster()->getRetryCount(), 3);
    roster()->challengePass(2);
    EXPECT_EQ(roster()->getRetryCount(), 0);
    // Retrying another level also makes it the current one, and the count goes on from 0 to 1.
    roster()->retryPass(4);
    EXPECT_EQ(roster()->getCurrentPassId(), 4);
    EXPECT_EQ(roster()->getRetryCount(), 1);
}

TEST_F(GamePassManagerTest, TheLatestLevelIsTheHighestOpenOne) {
    struct Case {
        const char* name;
        std::vector<int> open;  // besides level 1, which a first run opens
        int latest;
    };
    const Case cases[] = {
        {"only level 1", {}, 1},
        {"levels 1 to 20", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 20},
        {"a gap below an open level", {7}, 7},
        {"the last level", {60}, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closes the levels the previous case opened.
        freshInstall();
        // With only 1 and 7 open the answer is 7, so closed levels in between do not end the
        // search.
        for (int id : c.open) roster()->getPassModel(id)->openPass();
        EXPECT_EQ(roster()->getLatestPassId(), c.latest);
    }
    configure("PASS_IDS = {}");
    // With no levels at all the answer is 0, which is no level's id.
    EXPECT_EQ(roster()->getLatestPassId(), 0);
}

TEST_F(GamePassManagerTest, TheEndOfAnAttemptGoesToTheLevelBeingPlayed) {
    roster()->challengePass(1);
    roster()->challengePass(2);  // the level-start panel of another level
    // A report left at its defaults counts as a loss.
    Report lost;
    roster()->dealOnChallengePassEnd(lost);
    ASSERT_EQ(builtViews.size(), 2u);
    EXPECT_TRUE(builtViews[0].calls.empty());
    EXPECT_EQ(builtViews[1].calls, (std::vector<std::string>{"end:lose"}));
}

TEST_F(GamePassManagerTest, AnEndBeforeAnyAttemptIsLoggedAndIgnored) {
    Report won;
    won.isWin = 1;
    won.coins = 9;
    roster()->dealOnChallengePassEnd(won);
    EXPECT_TRUE(logContains("no level being played"));
    // The report carries 9 coins, so a credit given without a current level would show here.
    EXPECT_EQ(Singleton<GamePlayer>::getInstance()->getCoins(), 0);
}

}  // namespace
