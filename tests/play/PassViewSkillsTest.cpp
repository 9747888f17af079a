// Skill effects in a level: the private clock's scale under slow, stop and pause, the ice, and
// the hidden, blinking hero.
#include <gtest/gtest.h>

#include "LevelTest.h"
#include "config/ConfigRows.h"
#include "engine/time/Scheduler.h"
#include "model/GamePlayer.h"
#include "model/GameSkill.h"
#include "model/Singleton.h"
#include "play/LevelSprites.h"
#include "play/PassView.h"
#include "play/PassViewHooks.h"
#include "play/PlayerSprite.h"

namespace {

// Starts skills on a running level and reads their effect back from the private scheduler's time
// scale, the monsters' child nodes and the hero's state. The tests call onUseSkill directly,
// except the button test, which goes through onSkillBtnClicked so that stones and stock count too.
// An effect ends through a direct recoverGame call or by letting enough frames run. The fixture
// builds and starts the level before each test body.
constexpr int kSlow = 101, kStop = 201, kHide = 301;

class PassViewSkillsTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        build();
        untilStarted();
    }
    float scale() const { return view->getPrivateScheduler()->getTimeScale(); }
    // Taken from the config row, in seconds, so the frame counts in the tests follow the
    // configured duration.
    static float effectTime(int id) { return static_cast<float>(cfg::skillRow(id).effectTime); }
};

TEST_F(PassViewSkillsTest, SlowDuringStopStaysFrozenUntilBothEnd) {
    view->onUseSkill(kStop);
    EXPECT_FLOAT_EQ(scale(), 0);
    EXPECT_EQ(view->getMonsters()[0]->getChildrenCount(), 1u) << "iced";
    view->onUseSkill(kSlow);
    EXPECT_FLOAT_EQ(scale(), 0) << "0 x 0.5";
    // recoverGame takes the skill type, not its id: 2 ends the stop, 1 the slow. The ice goes with
    // the stop at once, but the scale returns to 1 only when both have ended.
    view->recoverGame(2);
    EXPECT_FLOAT_EQ(scale(), 0) << "the slow still runs";
    EXPECT_EQ(view->getMonsters()[0]->getChildrenCount(), 0u);
    view->recoverGame(1);
    EXPECT_FLOAT_EQ(scale(), 1);
}

TEST_F(PassViewSkillsTest, StopDuringSlowStaysFrozenWhicheverEndsFirst) {
    for (int firstEnd : {1, 2}) {
        view->onUseSkill(kSlow);
        EXPECT_FLOAT_EQ(scale(), 0.5f);
        view->onUseSkill(kStop);
        EXPECT_FLOAT_EQ(scale(), 0);
        view->recoverGame(firstEnd);
        EXPECT_FLOAT_EQ(scale(), 0) << "first end " << firstEnd;
        // 3 - firstEnd is the other type: 1 gives 2, 2 gives 1. The second pass reuses the level,
        // so it needs the scale back at 1.
        view->recoverGame(3 - firstEnd);
        EXPECT_FLOAT_EQ(scale(), 1) << "both ended";
    }
}

TEST_F(PassViewSkillsTest, EffectsEndOnTheirTimersWhichStandStillWhilePaused) {
    view->onUseSkill(kSlow);
    // Half the effect at 60 frames a second: 5 s would give 150. The pause below lasts three
    // halves, longer than the whole effect, so a timer that ran on would have ended it.
    int half = static_cast<int>(effectTime(kSlow) * 30);
    frames(half);
    view->onPauseGame();
    frames(half * 3);
    view->onResumeGame();
    EXPECT_TRUE(view->isSlowActive()) << "paused time does not count";
    // The two extra frames cover what the cast to int cut from both halves. The timer must not run
    // at the slow's own half speed, or the effect would still be active here.
    frames(half + 2);
    EXPECT_FALSE(view->isSlowActive());
    EXPECT_FLOAT_EQ(scale(), 1);
}

TEST_F(PassViewSkillsTest, HideLetsMonstersThroughAndBlinksItsLastThreeSeconds) {
    view->onUseSkill(kHide);
    PlayerSprite* hero = view->getHero();
    EXPECT_TRUE(hero->isHidden());
    EXPECT_EQ(hero->getOpacity(), PlayerSprite::kHiddenOpacity);
    float t = effectTime(kHide);
    // Frames before the last 3 s, less two as a margin: 5 s would give 118, and 3 s or less gives
    // none.
    int quiet = t > 3 ? static_cast<int>((t - 3) * 60) - 2 : 0;
    for (int i = 0; i < quiet; ++i) {
        // Put back on the monster each frame, so that contact is tested throughout and not just
        // once.
        hero->setPosition(view->getMonsters()[0]->getPosition());
        frames(1);
        ASSERT_FALSE(hero->isDead());
        ASSERT_FALSE(hero->isBlinking()) << "frame " << i;
    }
    frames(4);
    EXPECT_TRUE(hero->isBlinking()) << "the last 3 s blink";
    // With the 4 frames above, this ends 2 frames past the full effect time.
    frames(180);
    EXPECT_FALSE(view->isHideActive());
    EXPECT_FALSE(hero->isHidden());
    EXPECT_EQ(hero->getOpacity(), 255);
}

TEST_F(PassViewSkillsTest, AnUnknownSkillDoesNothing) {
    view->onUseSkill(999);
    EXPECT_FALSE(view->isSlowActive() || view->isStopActive() || view->isHideActive());
    EXPECT_FLOAT_EQ(scale(), 1);
}

}  // namespace

namespace {

TEST_F(PassViewSkillsTest, ASkillButtonBuysUsesOrOpensTheSkill) {
    GamePlayer* player = Singleton<GamePlayer>::getInstance();
    GameSkill* skills = Singleton<GameSkill>::getInstance();
    // A price of 4 fixes the sums below: 23 stones buy 5 uses and leave 3, 7 buy 1 and leave 3.
    runLua("SkillConfig.rows[101].buy_cost_stones = 4; SkillConfig.rows[201].buy_cost_stones = 4");
    struct Case {
        int type, skill, stones, bought, left;
    } cases[] = {{1, kSlow, 23, 5, 3}, {2, kStop, 7, 1, 3}};
    for (const Case& c : cases) {
        player->addSkill(c.skill);
        ASSERT_EQ(skills->getSkillInfo(c.skill)->useableCount, 0);
        player->setStones(c.stones, true);
        view->onSkillBtnClicked(c.type);
        EXPECT_EQ(player->getStones(), c.left) << "skill " << c.skill;
        EXPECT_EQ(skills->getSkillInfo(c.skill)->useableCount, c.bought - 1) << "bought, then one used";
    }
    EXPECT_TRUE(view->isSlowActive());
    EXPECT_TRUE(view->isStopActive());
    // Both effects must be over here, or the isSlowActive check after the failed purchase would
    // prove nothing.
    view->recoverGame(1);
    view->recoverGame(2);

    // Too few stones to buy: nothing happens.
    runLua("SkillConfig.rows[101].buy_cost_stones = 40");
    frames(1);
    player->setStones(3, true);
    int uses = skills->getSkillInfo(kSlow)->useableCount;
    // Uses left from the purchase above would let the click succeed without buying, so the stock
    // is emptied for this check and put back after it.
    skills->getSkillInfo(kSlow)->useableCount = 0;
    view->onSkillBtnClicked(1);
    EXPECT_EQ(player->getStones(), 3);
    EXPECT_FALSE(view->isSlowActive());
    skills->getSkillInfo(kSlow)->useableCount = uses;

    // Hide is not owned: the "open skill" dialog, paused behind it, for the remote price of 5.
    int price = -1;
    std::function<void()> sure;
    // The hook keeps the yes callback instead of answering, so the pause can be checked before the
    // player agrees.
    PassViewHooks::get().openSkillDialog = [&](int id, int p, eng::Vec2, std::function<void()> yes,
                                               std::function<void()>) {
        EXPECT_EQ(id, kHide);
        price = p;
        sure = yes;
    };
    player->setStones(8, true);
    view->onSkillBtnClicked(3);
    EXPECT_EQ(price, 5);
    EXPECT_TRUE(view->isPaused());
    ASSERT_TRUE(sure);
    // Agreeing resumes the level, takes 5 of the 8 stones, grants the skill and uses it at once.
    sure();
    EXPECT_FALSE(view->isPaused());
    EXPECT_EQ(player->getStones(), 3);
    EXPECT_TRUE(player->hasSkillType(3));
    EXPECT_TRUE(view->isHideActive());
    runLua("SkillConfig.rows[101].buy_cost_stones = 1; SkillConfig.rows[201].buy_cost_stones = 2");
}

}  // namespace
