// The player's profile: first run, reading back, setters and their notices, skills held, the
// stone exchange and the theme unlock by stars.
#include <gtest/gtest.h>

#include <climits>

#include "ModelTestSupport.h"
#include "engine/store/UserDefault.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/GamePlayer.h"
#include "model/GameThemeManager.h"
#include "model/Singleton.h"
#include "model/UserDefultUtil.h"

using modeltest::FakePlayerView;

namespace {

// Each accessor asks for the singleton anew, so the tests hold no model pointer across
// restartGame().
class GamePlayerTest : public modeltest::ModelTest {
protected:
    GamePlayer* player() { return Singleton<GamePlayer>::getInstance(); }
    UserDefultUtil* store() { return Singleton<UserDefultUtil>::getInstance(); }
    GamePassManager* roster() { return Singleton<GamePassManager>::getInstance(); }
    GameThemeManager* themes() { return Singleton<GameThemeManager>::getInstance(); }
};

TEST_F(GamePlayerTest, FirstRunCreatesTheProfileAndASecondStartReadsItBack) {
    EXPECT_EQ(player()->getLevel(), 1);
    EXPECT_EQ(player()->getCoins(), 0);
    EXPECT_EQ(player()->getStones(), 15);
    EXPECT_EQ(player()->getStars(), 0);
    EXPECT_TRUE(player()->getSkills().empty());
    EXPECT_EQ(storedInt("isOldPlayer"), 1);
    EXPECT_EQ(storedInt("stones"), 15);
    EXPECT_TRUE(roster()->getPassModel(1)->isOpen());

    // The false flag silences the notice only; the value is still saved, as the restart below
    // shows.
    player()->setCoins(120, false);
    player()->setStones(7, false);
    player()->setExperience(33);
    restartGame();
    EXPECT_EQ(player()->getCoins(), 120);
    EXPECT_EQ(player()->getStones(), 7);
    EXPECT_EQ(player()->getExperience(), 33);
    EXPECT_EQ(player()->getLevel(), 1);
}

TEST_F(GamePlayerTest, AnOldProfileWithoutStonesReadsTenAndKeepsItsOtherFigures) {
    // Only the stones are removed. The isOldPlayer mark stays, so the start counts as a returning
    // player and falls back to 10 stones instead of the 15 of a first run.
    eng::UserDefault::getInstance().deleteValueForKey("stones");
    store()->setIntegerForKey("coins", 40);
    UserDefultUtil::flush();
    restartGame();
    EXPECT_EQ(player()->getStones(), 10);
    EXPECT_EQ(player()->getCoins(), 40);
}

TEST_F(GamePlayerTest, AFirstRunCutShortBeforeTheMarkIsSetStartsOverWithFifteenStones) {
    // What a kill right after the first figures were saved leaves behind.
    eng::UserDefault::getInstance().deleteValueForKey("isOldPlayer");
    // Without the mark the next start is a first run again, and it must replace this stored 0 with
    // 15 instead of reading it back.
    store()->setIntegerForKey("stones", 0);
    UserDefultUtil::flush();
    restartGame();
    EXPECT_EQ(player()->getStones(), 15);
    EXPECT_EQ(storedInt("isOldPlayer"), 1);
}

// One row for each setter and flag. The members are plain function pointers, so the lambdas in the
// table must not capture anything.
struct SetterCase {
    const char* name;
    void (*set)(GamePlayer*, int);
    int (*get)(const GamePlayer*);
    const char* key;
    const char* notice;  // "" when the setter tells nobody
};

// Coins and stones have two rows each, because their flag decides whether views are told but must
// not affect saving.
const SetterCase kSetters[] = {
    {"level", [](GamePlayer* p, int v) { p->setLevel(v); }, [](const GamePlayer* p) { return p->getLevel(); },
     "level", "level"},
    {"skillEnergy", [](GamePlayer* p, int v) { p->setSkillEnergy(v); },
     [](const GamePlayer* p) { return p->getSkillEnergy(); }, "skillEnergy", "skillEnergy"},
    {"experience", [](GamePlayer* p, int v) { p->setExperience(v); },
     [](const GamePlayer* p) { return p->getExperience(); }, "experience", "experience"},
    {"stars", [](GamePlayer* p, int v) { p->setStars(v); }, [](const GamePlayer* p) { return p->getStars(); },
     "stars", "stars"},
    {"coins told", [](GamePlayer* p, int v) { p->setCoins(v, true); },
     [](const GamePlayer* p) { return p->getCoins(); }, "coins", "coins"},
    {"coins quiet", [](GamePlayer* p, int v) { p->setCoins(v, false); },
     [](const GamePlayer* p) { return p->getCoins(); }, "coins", ""},
    {"stones told", [](GamePlayer* p, int v) { p->setStones(v, true); },
     [](const GamePlayer* p) { return p->getStones(); }, "stones", "stones"},
    {"stones quiet", [](GamePlayer* p, int v) { p->setStones(v, false); },
     [](const GamePlayer* p) { return p->getStones(); }, "stones", ""},
};

TEST_F(GamePlayerTest, SettersTellTheChangeAndSaveButAnUnchangedValueDoesNeither) {
    for (const SetterCase& c : kSetters) {
        SCOPED_TRACE(c.name);
        FakePlayerView view;
        player()->addView(&view);
        int before = c.get(player());

        c.set(player(), before + 5);
        EXPECT_EQ(c.get(player()), before + 5);
        EXPECT_EQ(storedInt(c.key), before + 5);
        // A notice carries the difference, not the new value: going from 15 stones to 20 is
        // announced as "stones:5". A quiet row expects an empty list.
        std::vector<std::string> told;
        if (*c.notice) told.push_back(std::string(c.notice) + ":5");
        EXPECT_EQ(view.calls, told);

        // A marker in the store shows whether the unchanged value was saved again.
        store()->setIntegerForKey(c.key, -1);
        view.calls.clear();
        c.set(player(), before + 5);
        EXPECT_TRUE(view.calls.empty());
        EXPECT_EQ(storedInt(c.key), -1);
        // Puts the old value back, which also replaces the -1 marker in the store, so the next row
        // for the same field starts from where this one did.
        c.set(player(), before);
        player()->removeView(&view);
    }
}

TEST_F(GamePlayerTest, ViewsAreToldInListOrderAndRemovalMovesTheLastIntoTheGap) {
    // All three views write their names into one shared list, since separate call lists could not
    // show the order between views.
    struct Named : FakePlayerView {
        std::vector<std::string>* order;
        std::string name;
        void onCoinsChange(int) override { order->push_back(name); }
    };
    std::vector<std::string> order;
    Named a, b, c;
    a.order = b.order = c.order = &order;
    a.name = "a", b.name = "b", c.name = "c";
    player()->addView(&a);
    player()->addView(&b);
    player()->addView(&c);
    player()->addView(&b);  // no duplicate check: b hears twice
    player()->setCoins(1, true);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "b"}));

    order.clear();
    // The list a, b, c, b becomes b, b, c: the last entry fills the first slot and the others stay
    // where they are.
    player()->removeView(&a);       // the last (b) takes a's place
    player()->removeView(nullptr);  // absent: nothing happens
    player()->setCoins(2, true);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "b", "c"}));
    // Each call removes one entry, so b, which was added twice, has to be removed twice before the
    // views go out of scope.
    player()->removeView(&b);
    player()->removeView(&b);
    player()->removeView(&c);
}

TEST_F(GamePlayerTest, AViewLeavingDuringANoticeMakesNoOtherMissIt) {
    // A view that takes itself, and optionally another view, off the list while that list is being
    // told.
    struct Leaving : FakePlayerView {
        GamePlayer* player = nullptr;
        IPlayerView* alsoRemove = nullptr;
        void onCoinsChange(int d) override {
            FakePlayerView::onCoinsChange(d);
            player->removeView(this);
            if (alsoRemove) player->removeView(alsoRemove);
        }
    };
    Leaving first, second;
    FakePlayerView last, removedByOther;
    first.player = second.player = player();
    second.alsoRemove = &removedByOther;
    player()->addView(&first);
    player()->addView(&second);
    player()->addView(&removedByOther);
    player()->addView(&last);
    // Removal moves the last view into the gap, so when first leaves, last lands in slot 0. A
    // plain loop going on to slot 1 would never reach it, yet last must be told exactly once. The
    // view that second removes must not be told at all, although it was on the list when the
    // notice began.
    player()->setCoins(3, true);
    EXPECT_EQ(first.calls.size(), 1u);
    EXPECT_EQ(second.calls.size(), 1u);
    EXPECT_TRUE(removedByOther.calls.empty());
    EXPECT_EQ(last.calls, (std::vector<std::string>{"coins:3"}));
    player()->removeView(&last);
}

TEST_F(GamePlayerTest, SkillsHeldAreAddedOnceRemovedOnceAndTheKindKeepsItsSkill) {
    FakePlayerView view;
    player()->addView(&view);
    player()->addSkill(101);
    player()->addSkill(201);
    player()->addSkill(101);
    // Adding a skill already held only logs; the list keeps one 101 and the views get no second
    // notice.
    EXPECT_EQ(countLog("you have this skill already"), 1);
    EXPECT_EQ(player()->getSkills(), (std::vector<int>{101, 201}));
    EXPECT_EQ(player()->getSkillIdByType(1), 101);
    EXPECT_EQ(player()->getSkillIdByType(2), 201);
    EXPECT_FALSE(player()->hasSkillType(3));

    player()->removeSkill(101);
    player()->removeSkill(101);
    EXPECT_EQ(countLog("you have no this skill !"), 1);
    EXPECT_FALSE(player()->hasSkill(101));
    // The skill is no longer held, but its kind still remembers the last skill it had, so this
    // answer does not mean that the player owns it.
    EXPECT_EQ(player()->getSkillIdByType(1), 101);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"skillAdd:101", "skillAdd:201", "skillRemove:101"}));
    player()->removeView(&view);

    restartGame();
    EXPECT_EQ(player()->getSkills(), (std::vector<int>{201}));
    // The remembered skill of a kind is saved apart from the list of held skills, and so outlives
    // both the removal and the restart.
    EXPECT_EQ(player()->getSkillIdByType(1), 101);
    EXPECT_EQ(player()->getSkillIdByType(2), 201);
}

TEST_F(GamePlayerTest, StoredSkillTextsLoadOnlyRealIds) {
    struct Case {
        const char* stored;
        std::vector<int> held;
    };
    // Empty pieces between or around commas and pieces that are not numbers are dropped, and the
    // ids after them still load: "101,junk,202" gives 101 and 202.
    const Case cases[] = {
        {"101,,201", {101, 201}},
        {",301,", {301}},
        {"", {}},
        {"101,junk,202", {101, 202}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        store()->setStringForKey("skills", c.stored);
        // Reads the store again into the same player, so each load has to replace the held skills.
        // If it added to them, the second case would still hold 101 and 201.
        player()->initPlayerInfo();
        EXPECT_EQ(player()->getSkills(), c.held);
    }
}

TEST_F(GamePlayerTest, ExchangeBuysStonesAtTheConfiguredRateTellsTheViewsOnceAndIsSaved) {
    player()->setCoins(500, false);
    FakePlayerView view;
    player()->addView(&view);
    // Three stones cost 300 coins, 100 each: 500 falls to 200 and the first run's 15 stones become
    // 18. Zero and negative counts are ignored; otherwise -2 would sell stones back.
    player()->exchangeStones(3);
    player()->exchangeStones(0);
    player()->exchangeStones(-2);
    EXPECT_EQ(player()->getStones(), 18);
    EXPECT_EQ(player()->getCoins(), 200);
    // An exchange sends one notice of its own, with no separate ones for coins and stones.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"exchange:3"}));
    player()->removeView(&view);
    restartGame();
    EXPECT_EQ(player()->getStones(), 18);
    EXPECT_EQ(player()->getCoins(), 200);
}

TEST_F(GamePlayerTest, AnExchangeIntoAFullPurseOfStonesSaturates) {
    player()->setCoins(500, false);
    player()->setStones(INT_MAX - 1, false);
    player()->exchangeStones(3);
    // INT_MAX - 1 plus 3 would overflow, so the stones stop at INT_MAX, while the price of all
    // three is still taken.
    EXPECT_EQ(player()->getStones(), INT_MAX);
    EXPECT_EQ(player()->getCoins(), 200);
}

TEST_F(GamePlayerTest, ExchangeWithoutAUsablePriceChangesNothing) {
    configure("VALUE_OF_STONE = nil");  // the table answers -1
    player()->setCoins(500, false);
    player()->exchangeStones(3);
    EXPECT_EQ(player()->getStones(), 15);
    // The -1 must not be used as a price: 500 - 3 * -1 would leave the player with 503 coins and
    // three more stones.
    EXPECT_EQ(player()->getCoins(), 500);
    EXPECT_TRUE(logContains("value_of_stone"));
}

TEST_F(GamePlayerTest, StarsUnlockTheFirstThemeTheyReachAndItsFirstLevelAfterTheLastOpenOne) {
    struct Case {
        const char* name;
        int openedThemes;  // themes already open: 1 .. openedThemes
        int latestOpen;
        int stars;
        int unlocked;       // theme unlocked by this change, 0 for none
        int firstOpenedId;  // level opened with it, 0 for none
    };
    // One change of stars unlocks at most one theme, the next locked one, so 100 stars with only
    // the first theme open give the desert alone. A level opens with it only if the latest open
    // level is the last of the theme before: 15 leads to 16, but 12 opens nothing.
    const Case cases[] = {
        {"35 stars, level 15 latest: desert and level 16", 1, 15, 35, 2, 16},
        {"35 stars, level 12 latest: only the desert", 1, 12, 35, 2, 0},
        {"34 stars: nothing", 1, 15, 34, 0, 0},
        {"100 stars at once: only the desert", 1, 15, 100, 2, 16},
        {"60 stars, desert open, level 30 latest: forest and 31", 2, 30, 60, 3, 31},
        {"100 stars, forest open, level 45 latest: snow and 46", 3, 45, 100, 4, 46},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshInstall();
        for (int t = 2; t <= c.openedThemes; ++t) themes()->unlockTheme(t);
        // Unlocking the earlier themes leaves an opening animation pending. Clearing it makes the
        // value checked below come from the change of stars alone.
        themes()->resetOpenAnimationToRun();
        // The levels must be open before the stars are set, because the unlock looks at the latest
        // open level at that moment.
        openPassesUpTo(c.latestOpen);
        player()->setStars(c.stars);
        for (int t = 2; t <= 4; ++t)
            EXPECT_EQ(themes()->isThemeOpened(t), t <= c.openedThemes || t == c.unlocked) << t;
        // The pending animation is the number of the newly unlocked theme, and 0 when the change
        // unlocked none.
        EXPECT_EQ(themes()->getOpenAnimationToRun(), c.unlocked);
        EXPECT_EQ(roster()->getLatestPassId(), c.firstOpenedId ? c.firstOpenedId : c.latestOpen);
    }
}

}  // namespace
