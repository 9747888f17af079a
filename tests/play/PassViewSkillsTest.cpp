// Skill effects in a level: the private clock's scale under slow, stop and pause, the ice, and
// the hidden, blinking hero.
#include <gtest/gtest.h>

#include "LevelTest.h"
#include "config/ConfigRows.h"
#include "engine/time/Scheduler.h"
#include "play/LevelSprites.h"
#include "play/PassView.h"
#include "play/PlayerSprite.h"

namespace {

constexpr int kSlow = 101, kStop = 201, kHide = 301;

class PassViewSkillsTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        build();
        untilStarted();
    }
    float scale() const { return view->getPrivateScheduler()->getTimeScale(); }
    static float effectTime(int id) { return static_cast<float>(cfg::skillRow(id).effectTime); }
};

TEST_F(PassViewSkillsTest, SlowDuringStopStaysFrozenUntilBothEnd) {
    view->onUseSkill(kStop);
    EXPECT_FLOAT_EQ(scale(), 0);
    EXPECT_EQ(view->getMonsters()[0]->getChildrenCount(), 1u) << "iced";
    view->onUseSkill(kSlow);
    EXPECT_FLOAT_EQ(scale(), 0) << "0 x 0.5";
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
        view->recoverGame(3 - firstEnd);
        EXPECT_FLOAT_EQ(scale(), 1) << "both ended";
    }
}

TEST_F(PassViewSkillsTest, EffectsEndOnTheirTimersWhichStandStillWhilePaused) {
    view->onUseSkill(kSlow);
    int half = static_cast<int>(effectTime(kSlow) * 30);
    frames(half);
    view->onPauseGame();
    frames(half * 3);
    view->onResumeGame();
    EXPECT_TRUE(view->isSlowActive()) << "paused time does not count";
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
    int quiet = t > 3 ? static_cast<int>((t - 3) * 60) - 2 : 0;
    for (int i = 0; i < quiet; ++i) {
        hero->setPosition(view->getMonsters()[0]->getPosition());
        frames(1);
        ASSERT_FALSE(hero->isDead());
        ASSERT_FALSE(hero->isBlinking()) << "frame " << i;
    }
    frames(4);
    EXPECT_TRUE(hero->isBlinking()) << "the last 3 s blink";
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
