// Skills: records on the first run, opening a kind, buying and using uses, the cool-down
// switch, and the texts and labels by kind.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "model/GamePlayer.h"
#include "model/GameSkill.h"
#include "model/Singleton.h"

using modeltest::FakeSkillView;

namespace {

// The helpers look the models up again on each call, so a test that goes through restartGame()
// reads the newly built models and not a pointer kept from before.
class GameSkillTest : public modeltest::ModelTest {
protected:
    GameSkill* skills() { return Singleton<GameSkill>::getInstance(); }
    GamePlayer* player() { return Singleton<GamePlayer>::getInstance(); }
    // Needs a configured id: getSkillInfo answers null for others, such as 999, and the result is
    // dereferenced at once.
    int uses(int id) { return skills()->getSkillInfo(id)->useableCount; }
};

TEST_F(GameSkillTest, TheFirstRunStoresEveryConfiguredSkillWithNoUses) {
    const int ids[] = {101, 102, 201, 202, 301};
    ASSERT_EQ(skills()->getSkills().size(), 5u);
    for (int id : ids) {
        SCOPED_TRACE(id);
        EXPECT_EQ(storedInt("skillId_" + std::to_string(id)), id);
        // storedInt answers -12345 for a missing key, so 0 here means that a zero count was really
        // written.
        EXPECT_EQ(storedInt("useableCountOfskillId_" + std::to_string(id)), 0);
        EXPECT_EQ(uses(id), 0);
    }
    const SkillInfo* slow2 = skills()->getSkill(102);
    ASSERT_NE(slow2, nullptr);
    EXPECT_EQ(slow2->type, 1);
    EXPECT_EQ(slow2->level, 2);
    EXPECT_FLOAT_EQ(slow2->cd, 18.0f);
    EXPECT_FLOAT_EQ(slow2->effectTime, 6.0f);
    EXPECT_EQ(skills()->getSkillInfo(999), nullptr);
    // Configured is not the same as held: the five skills have records, yet the player's list
    // stays empty until one of them gains uses.
    EXPECT_TRUE(player()->getSkills().empty());
}

TEST_F(GameSkillTest, OpeningAKindGivesFiveUsesOnceAndTellsTheViewsInOrder) {
    FakeSkillView view;
    skills()->addView(&view);
    skills()->openSkill(101);
    // The order is part of the contract: a view hears that the skill is useable and that its count
    // rose by 5 before it hears of the opening.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"useable:101", "count:101:5", "open:101"}));
    EXPECT_EQ(uses(101), 5);
    EXPECT_TRUE(player()->hasSkill(101));
    EXPECT_EQ(player()->getSkillIdByType(1), 101);

    view.calls.clear();
    skills()->openSkill(101);
    // 101 and 102 are both type 1, so once 101 has opened the type, 102 gets neither uses nor
    // calls.
    skills()->openSkill(102);  // same kind
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(uses(101), 5);
    EXPECT_EQ(uses(102), 0);
    // The view is a local, so it is taken off before restartGame() replaces the model it is
    // registered with and before it goes out of scope.
    skills()->removeView(&view);

    restartGame();
    EXPECT_EQ(uses(101), 5);
    EXPECT_EQ(player()->getSkills(), (std::vector<int>{101}));
}

TEST_F(GameSkillTest, BuyingMoreUsesOfAHeldSkillAddsThemWithoutASecondEntry) {
    skills()->purchaseSkill(201, 2);
    // Attached after the first purchase, so the log holds the second one alone. Its count call
    // carries the change, 3, while the total is 2 + 3 = 5.
    FakeSkillView view;
    skills()->addView(&view);
    skills()->purchaseSkill(201, 3);
    EXPECT_EQ(uses(201), 5);
    EXPECT_EQ(player()->getSkills(), (std::vector<int>{201}));
    EXPECT_EQ(view.calls, (std::vector<std::string>{"useable:201", "count:201:3"}));
    skills()->removeView(&view);
    // Bought uses are on disk at once, without waiting for another model's save.
    restartGame();
    EXPECT_EQ(uses(201), 5);
}

TEST_F(GameSkillTest, UsingCountsDownStartsTheCoolDownAndTheLastUseDropsTheSkill) {
    skills()->purchaseSkill(101, 2);
    FakeSkillView view;
    skills()->addView(&view);
    EXPECT_TRUE(skills()->isSkillUseable(101));

    skills()->useSkill(101);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"use:101", "count:101:-1", "unuseable:101"}));
    EXPECT_EQ(uses(101), 1);
    EXPECT_TRUE(player()->hasSkill(101));
    // One use is left (2 - 1), yet the skill is not useable: the cool-down switch decides as well
    // as the count. The test ends the cool-down by hand with enableSkill instead of waiting for
    // it.
    EXPECT_FALSE(skills()->isSkillUseable(101));
    skills()->enableSkill(101);
    EXPECT_TRUE(skills()->isSkillUseable(101));

    skills()->useSkill(101);
    EXPECT_EQ(uses(101), 0);
    EXPECT_FALSE(player()->hasSkill(101));
    // Dropping the skill does not close its kind: type 1 still answers 101 after the last use, and
    // again after the restart below.
    EXPECT_EQ(player()->getSkillIdByType(1), 101);
    EXPECT_EQ(storedInt("useableCountOfskillId_101"), 0);

    // With no use left nothing moves, and the count never goes below zero.
    view.calls.clear();
    // The third use of two bought ones. The refusal must come before the count, the views or the
    // cool-down are touched, so the log line is its only trace.
    skills()->useSkill(101);
    EXPECT_EQ(uses(101), 0);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(logContains("no use left"));
    skills()->removeView(&view);

    restartGame();
    EXPECT_EQ(uses(101), 0);
    EXPECT_TRUE(player()->getSkills().empty());
    EXPECT_EQ(player()->getSkillIdByType(1), 101);
}

TEST_F(GameSkillTest, UnknownSkillsAreLoggedAndChangeNothing) {
    FakeSkillView view;
    skills()->addView(&view);
    skills()->purchaseSkill(999, 3);
    skills()->openSkill(999);
    skills()->useSkill(999);
    // Asks the player directly, so the refusal has to hold on this path too and not only through
    // the skill model.
    player()->addSkill(999);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(player()->getSkills().empty());
    EXPECT_TRUE(logContains("skill 999 is not configured"));
    EXPECT_FALSE(skills()->isSkillUseable(999));
    skills()->removeView(&view);
}

TEST_F(GameSkillTest, TextsImagesAndLabelsFollowTheKind) {
    struct Case {
        int type;
        int defaultSkill;
        const char* name;
        const char* function;
    };
    // The last two rows lie just outside the kinds 1 to 3 and must give 0 and empty texts.
    const Case cases[] = {
        {1, 101, "Slow", "Monsters slow down"},
        {2, 201, "Stop", "Monsters stop"},
        {3, 301, "Hide", "Nothing can hit you"},
        {0, 0, "", ""},
        {4, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(GameSkill::getDefaultSkillByType(c.type), c.defaultSkill);
        EXPECT_EQ(skills()->getSkillName(c.type), c.name);
        EXPECT_EQ(skills()->getFunction(c.type), c.function);
    }
    // From here on the argument is a skill id, not a kind. 202 is resolved to kind 2 for the title
    // image, and its item id joins the kind's word with the level: stop_level2.
    EXPECT_EQ(skills()->getDialogTilePath(202), "ui/en/skill_stop_title.png");
    EXPECT_EQ(skills()->getDialogTilePath(999), "");
    EXPECT_EQ(skills()->getItemId(101), "slow_level1");
    EXPECT_EQ(skills()->getItemId(202), "stop_level2");
    EXPECT_EQ(skills()->getItemId(301), "hide_level1");
    EXPECT_EQ(skills()->getItemId(999), "");
}

}  // namespace
