// One level: its first-run state, an attempt through the level view, and what a win or a loss
// credits, keeps and opens.
#include <gtest/gtest.h>

#include <climits>

#include "ModelTestSupport.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/GamePlayer.h"
#include "model/GameThemeManager.h"
#include "model/Singleton.h"
#include "model/UserDefultUtil.h"

using modeltest::FakePassView;

namespace {

// The accessors look the models up on each call and keep no pointer, so a test can use them on
// both sides of restartGame() or freshInstall().
class GamePassTest : public modeltest::ModelTest {
protected:
    GamePlayer* player() { return Singleton<GamePlayer>::getInstance(); }
    GamePassManager* roster() { return Singleton<GamePassManager>::getInstance(); }
    GamePass* pass(int id) { return roster()->getPassModel(id); }

    // Builds a winning report; fields not named here keep the defaults of Report.
    static Report win(int score, int coins, int stones, int stars, int exp = 10) {
        Report r;
        r.isWin = 1;
        r.score = score;
        r.coins = coins;
        r.stones = stones;
        r.stars = stars;
        r.experience = exp;
        return r;
    }
    // Plays level id to its end with the given report, as the level view does.
    FakePassView& play(int id, const Report& report) {
        roster()->challengePass(id);
        // challengePass() has just added its view at the end of builtViews, so back() is this
        // attempt's view. The caller gets a reference to that element and can read the calls it
        // recorded at the end of the level.
        FakePassView& view = builtViews.back();
        roster()->dealOnChallengePassEnd(report);
        return view;
    }
};

TEST_F(GamePassTest, OnTheFirstRunOnlyLevelOneIsOpen) {
    EXPECT_TRUE(pass(1)->isOpen());
    // The open state of level 1 is written to the store on the first run, not just assumed when
    // reading.
    EXPECT_EQ(storedInt("pass1_openTag"), 1);
    for (int id = 2; id <= 60; ++id) EXPECT_FALSE(pass(id)->isOpen()) << id;
    EXPECT_FALSE(pass(1)->isPassed());
    EXPECT_EQ(pass(1)->getPassItemId(), "pass_1");
}

TEST_F(GamePassTest, AnAttemptBuildsTheViewAndShowsItARetryRebuildsIt) {
    roster()->challengePass(1);
    ASSERT_EQ(builtViews.size(), 1u);
    EXPECT_EQ(pass(1)->getCurrentView(), &builtViews[0]);
    // A retry builds a second view and makes it current; the first one is not reused.
    roster()->retryPass(1);
    ASSERT_EQ(builtViews.size(), 2u);
    EXPECT_EQ(pass(1)->getCurrentView(), &builtViews[1]);
    EXPECT_EQ(presented, (std::vector<std::string>{"show:1", "rebuild:1"}));

    // Giving up leaves the level without a current view and presents nothing, so the count of
    // presented entries stays at two.
    pass(1)->giveUp();
    EXPECT_EQ(pass(1)->getCurrentView(), nullptr);

    // When no view can be built, the attempt must leave the current view null and must not present
    // anything.
    viewsCanBeBuilt = false;
    roster()->challengePass(1);
    EXPECT_EQ(pass(1)->getCurrentView(), nullptr);
    EXPECT_EQ(presented.size(), 2u);
}

TEST_F(GamePassTest, AWinCreditsTheAttemptKeepsTheBestsAndTellsTheViewBeforeTheStars) {
    struct Case {
        const char* name;
        int bestStar, bestScore;  // before the attempt
        Report report;
        int starsGained, bestStarAfter, bestScoreAfter;
    };
    // Only the improvement over the best star is credited: 3 stars over a best of 1 gains 2, while
    // 2 over a best of 3 gains 0 and takes nothing away. Star and score bests move independently,
    // so the second case raises the score to 1200 and keeps 3 stars, and the third keeps 1500 and
    // raises the stars.
    const Case cases[] = {
        {"first win", 0, 0, win(900, 12, 2, 2), 2, 2, 900},
        {"2 stars when the best is 3", 3, 1000, win(1200, 5, 1, 2), 0, 3, 1200},
        {"lower score keeps the best", 1, 1500, win(700, 4, 0, 3), 2, 3, 1500},
        {"same stars again", 2, 800, win(800, 0, 0, 2), 0, 2, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshInstall();
        UserDefultUtil* store = Singleton<UserDefultUtil>::getInstance();
        openPassesUpTo(3);
        store->setIntegerForKey("pass3_bestStar", c.bestStar);
        store->setIntegerForKey("pass3_bestScore", c.bestScore);
        // The player's total is set to match the level's best, as if those stars had been earned
        // on level 3 alone.
        store->setIntegerForKey("stars", c.bestStar);
        UserDefultUtil::flush();
        // The figures were written behind the models' backs, so the models have to start again to
        // read them.
        restartGame();
        // The baseline is taken after the restart, because a first run already grants stones and
        // the seeded stars count too.
        int coins = player()->getCoins(), stones = player()->getStones(), stars = player()->getStars();

        FakePassView& view = play(3, c.report);
        EXPECT_EQ(view.calls, (std::vector<std::string>{"end:win"}));
        // The view is told between two updates: the best score is already the new one, the best
        // star still the old one. In the first case it sees 900 and 0, so moving either update
        // across the notice breaks one of these two lines.
        EXPECT_EQ(view.bestScoreAtEnd, c.bestScoreAfter);
        EXPECT_EQ(view.bestStarAtEnd, c.bestStar);
        EXPECT_EQ(player()->getCoins(), coins + c.report.coins);
        EXPECT_EQ(player()->getStones(), stones + c.report.stones);
        EXPECT_EQ(player()->getExperience(), c.report.experience);
        EXPECT_EQ(player()->getStars(), stars + c.starsGained);
        EXPECT_EQ(pass(3)->getBestStar(), c.bestStarAfter);
        EXPECT_EQ(pass(3)->getBestScore(), c.bestScoreAfter);
        EXPECT_TRUE(pass(3)->isPassed());
        EXPECT_TRUE(pass(4)->isOpen());

        // The same results after a restart show that they were saved and not only held in memory.
        restartGame();
        EXPECT_EQ(pass(3)->getBestStar(), c.bestStarAfter);
        EXPECT_EQ(pass(3)->getBestScore(), c.bestScoreAfter);
        EXPECT_TRUE(pass(3)->isPassed());
        EXPECT_TRUE(pass(4)->isOpen());
        EXPECT_EQ(player()->getStars(), stars + c.starsGained);
    }
}

TEST_F(GamePassTest, RewardsReachTheProfileQuietly) {
    modeltest::FakePlayerView playerView;
    player()->addView(&playerView);
    play(1, win(500, 3, 1, 1, 10));
    // The 3 coins and 1 stone are credited without a notice; only experience and stars are
    // announced, in that order.
    EXPECT_EQ(playerView.calls, (std::vector<std::string>{"experience:10", "stars:1"}));
    player()->removeView(&playerView);
}

TEST_F(GamePassTest, AWinsCreditSaturatesInsteadOfOverflowing) {
    // Adding 12 coins to INT_MAX - 3 would pass the limit of int, so the credit has to stop at
    // INT_MAX. The stones start at the limit, where even the smallest credit would overflow.
    player()->setCoins(INT_MAX - 3, false);
    player()->setStones(INT_MAX, false);
    play(1, win(500, 12, 2, 1));
    EXPECT_EQ(player()->getCoins(), INT_MAX);
    EXPECT_EQ(player()->getStones(), INT_MAX);
    restartGame();
    EXPECT_EQ(player()->getCoins(), INT_MAX);
    EXPECT_EQ(player()->getStones(), INT_MAX);
}

TEST_F(GamePassTest, TheNextLevelOpensOnlyWhenItsThemeIsOpen) {
    struct Case {
        const char* name;
        bool desertOpen;
        bool sixteenOpens;
    };
    const Case cases[] = {
        {"desert locked", false, false},
        {"desert open", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshInstall();
        openPassesUpTo(15);
        // Level 16 belongs to theme 2, so that theme has to be open before level 15 is won for the
        // win to open the level.
        if (c.desertOpen) Singleton<GameThemeManager>::getInstance()->unlockTheme(2);
        // One star keeps the total below the desert's requirement.
        play(15, win(100, 0, 0, 1));
        EXPECT_EQ(pass(16)->isOpen(), c.sixteenOpens);
        EXPECT_EQ(roster()->getLatestPassId(), c.sixteenOpens ? 16 : 15);
    }
}

TEST_F(GamePassTest, WinningAgainTellsThisLevelsViewsButNotTheAlreadyOpenNextOne) {
    FakePassView icon1, icon2;
    pass(1)->addView(&icon1);
    pass(2)->addView(&icon2);
    play(1, win(100, 0, 0, 1));
    // Views added to a level hear "passed", while the view built for the attempt hears "end:win".
    EXPECT_EQ(icon1.calls, (std::vector<std::string>{"passed"}));
    EXPECT_EQ(icon2.calls, (std::vector<std::string>{"opened"}));

    play(1, win(200, 0, 0, 2));
    EXPECT_EQ(icon1.calls, (std::vector<std::string>{"passed", "passed"}));
    // Level 2 was opened by the first win, so the second win must not announce it again.
    EXPECT_EQ(icon2.calls, (std::vector<std::string>{"opened"}));
    // The icons live on this test's stack, so they are taken off the models before they go out of
    // scope.
    pass(1)->removeView(&icon1);
    pass(2)->removeView(&icon2);
}

TEST_F(GamePassTest, ALossCreditsAndStoresNothing) {
    // isWin keeps its default here, which the model treats as a loss, although coins, stones and
    // score are filled in.
    Report lost;
    lost.coins = 5;
    lost.stones = 2;
    lost.score = 999;
    int coins = player()->getCoins(), stones = player()->getStones();
    FakePassView& view = play(1, lost);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"end:lose"}));
    EXPECT_EQ(player()->getCoins(), coins);
    EXPECT_EQ(player()->getStones(), stones);
    EXPECT_EQ(pass(1)->getBestScore(), 0);
    EXPECT_FALSE(pass(1)->isPassed());
    EXPECT_FALSE(pass(2)->isOpen());
    // The keys must be absent altogether; a stored zero would fail here too.
    EXPECT_FALSE(hasStored("pass1_bestScore"));
    EXPECT_FALSE(hasStored("pass1_hasPassTag"));
}

TEST_F(GamePassTest, AnEndWithoutARunningViewStillCreditsTheWin) {
    roster()->challengePass(1);
    // The view is gone before the result arrives, so the credit must not depend on having a view
    // to tell.
    pass(1)->giveUp();
    roster()->dealOnChallengePassEnd(win(100, 4, 0, 1));
    EXPECT_TRUE(pass(1)->isPassed());
    EXPECT_EQ(player()->getCoins(), 4);
    // The abandoned view is still in builtViews, which makes it possible to check that it was told
    // nothing.
    EXPECT_TRUE(builtViews.back().calls.empty());
}

}  // namespace
