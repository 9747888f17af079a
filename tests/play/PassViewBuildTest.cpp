// Building a level from the tables and the test map: what is where, in which list and order.
#include <gtest/gtest.h>

#include "LevelTest.h"
#include "config/ConfigRows.h"
#include "engine/base/RefPtr.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/PassViewFactory.h"
#include "model/Singleton.h"
#include "play/LevelSprites.h"
#include "play/MoveObjectSprite.h"
#include "play/OperateMenuNode.h"
#include "play/PassView.h"
#include "play/PlayerSprite.h"

using eng::Vec2;

namespace {

class PassViewBuildTest : public LevelTest {};

TEST_F(PassViewBuildTest, PlacesEverythingOnTheMapInItsLists) {
    ASSERT_NE(build(), nullptr);
    eng::Size win = eng::Director::getInstance()->getWinSize();
    EXPECT_EQ(view->getHero()->getPosition(), start());
    EXPECT_EQ(view->getHero()->getParent(), view->getMap());
    // The hero is one above the monsters, coins and exit checked below at 10, so it is drawn over
    // them when they meet.
    EXPECT_EQ(view->getHero()->getZOrder(), 11);
    ASSERT_EQ(view->getMonsters().size(), 1u);
    EXPECT_EQ(view->getMonsters()[0]->getType(), 7);
    EXPECT_EQ(view->getMonsters()[0]->getPosition(), cell(3, 6));
    // Monsters run on the view's own action manager, not the director's; the delay test below
    // relies on this, since pausing the level must stop them.
    EXPECT_EQ(view->getMonsters()[0]->getActionManager(), view->getPrivateActionManager());
    ASSERT_EQ(view->getCoins().size(), 2u);
    EXPECT_EQ(view->getCoins()[0]->getPosition(), cell(5, 1));
    ASSERT_EQ(view->getStones().size(), 1u);
    EXPECT_EQ(static_cast<StoneSprite*>(view->getStones()[0])->getType(), 12);
    ASSERT_EQ(view->getTargets().size(), 1u);
    EXPECT_EQ(view->getTargets()[0]->getType(), 16);
    EXPECT_EQ(view->getExit()->getPosition(), cell(9, 2) + Vec2(16, 16));
    EXPECT_FLOAT_EQ(view->getValuePerCoin(), 2000);
    for (eng::Node* n :
         {static_cast<eng::Node*>(view->getMonsters()[0]), static_cast<eng::Node*>(view->getCoins()[0]),
          static_cast<eng::Node*>(view->getExit())})
        EXPECT_EQ(n->getZOrder(), 10);

    // Decorations: the pulsing look stands on its foot, the mover is centred, the bare object is skipped.
    int down = 0, up = 0;
    // Decorations are told apart from the other children of the map by z order alone: 1 for the
    // pulsing look, 2 for the mover. Counting them also catches one that is missing or built
    // twice.
    for (eng::Node* c : view->getMap()->getChildren()) {
        if (c->getZOrder() == 1) {
            ++down;
            EXPECT_EQ(c->getAnchorPoint(), Vec2(0.5f, 0));
            // Worked out, this is (320, 64): the y of 416 counts from the top, so 448 - 416 - 32
            // gives 0 from the bottom, and 64 is added.
            EXPECT_EQ(c->getPosition(), Vec2(288 + 32, 448 - 416 - 32 + 64))
                << "object x, y turned up, + (32, 64)";
        }
        if (c->getZOrder() == 2) {
            ++up;
            EXPECT_NE(dynamic_cast<MoveObjectSprite*>(c), nullptr);
        }
    }
    EXPECT_EQ(down, 1);
    EXPECT_EQ(up, 1);

    eng::Sprite* pause = view->getPauseButton();
    EXPECT_EQ(pause->getTag(), PassView::kPauseTag);
    EXPECT_EQ(pause->getZOrder(), 11);
    // With the anchor at (1, 1) this is the button's top right corner, 10 in from both window
    // edges.
    EXPECT_EQ(pause->getPosition(), Vec2(win.width - 10, win.height - 10));
    EXPECT_EQ(pause->getAnchorPoint(), Vec2(1, 1));
    EXPECT_FLOAT_EQ(pause->getScale(), 0.8f);
    EXPECT_EQ(view->getControls()->getZOrder(), 12);
    EXPECT_EQ(view->getControls()->getPosition(), Vec2(win.width / 2, 160));
    EXPECT_EQ(view->getMap()->getPosition(), Vec2(win.width / 2, win.height / 2 + 160));
}

// Winning a level cannot be undone within the run, so this uses level 3 and leaves level 2 unwon
// for the other tests.
TEST_F(PassViewBuildTest, InALevelWonBeforeStonesAreCoins) {
    // Level 3 plays the test level too, and stays won for the rest of the run.
    runLua("STPassConfig.rows[3] = STPassConfig.rows[2]");
    GamePass* pass = Singleton<GamePassManager>::getInstance()->getPassModel(3);
    ASSERT_NE(pass, nullptr);
    pass->passPass();
    build(3);
    // Two configured coins plus the stone, which joins the end of the list and is therefore at
    // index 2 below.
    EXPECT_EQ(view->getCoins().size(), 3u);
    EXPECT_TRUE(view->getStones().empty());
    EXPECT_EQ(static_cast<StoneSprite*>(view->getCoins()[2])->getType(), 12)
        << "keeps its configured look id";
    EXPECT_FLOAT_EQ(view->getValuePerCoin(), 2000) << "not recomputed for the extra coin";
}

TEST_F(PassViewBuildTest, OnlyLevelFiftyFiveStartsShifted) {
    // Both entries name the same Lua table, so the level number is the only thing that differs
    // from level 2.
    runLua("STPassConfig.rows[55] = STPassConfig.rows[2]");
    build(55);
    // The usual corner is (48, 144) + (16, 16) = (64, 160); level 55 puts the hero at (80, 176),
    // half a tile further right and up.
    EXPECT_EQ(view->getHero()->getPosition(), start() + Vec2(16, 16));
    runLua("STPassConfig.rows[55] = nil");
}

TEST_F(PassViewBuildTest, KindsEToGAreKindTenWithTheirOwnLooks) {
    // Without their animations the monsters keep their looks' own pictures to compare.
    runLua(R"(
        PassMonsterConfig.rows[9002] = { start_position = { 1, 5 }, des_target = { 0, 9, 2 },
            monster_typeD = { 3, 6, 0 }, monster_typeE = { 4, 6, 0 }, monster_typeF = { 5, 6, 0 },
            monster_typeG = { 6, 6, 0 } }
        STPassConfig.rows[56] = { map_path = "level.tmx", monster_config_id = 9002, best_time = 5000 }
        SavedLookAnimations = {}
        for _, id in ipairs({ 10, 43, 44, 45 }) do
            SavedLookAnimations[id] = UIAnimationConfig.rows[id].animation_name
            UIAnimationConfig.rows[id].animation_name = ""
        end
    )");
    build(56);
    // The names were saved in a Lua global because a local would be gone by this second chunk.
    // They are put back right after the build, before any assertion can end the test and leave the
    // shared tables changed.
    runLua(R"(
        for id, name in pairs(SavedLookAnimations) do UIAnimationConfig.rows[id].animation_name = name end
        STPassConfig.rows[56] = nil
    )");
    ASSERT_EQ(view->getMonsters().size(), 4u);
    const int looks[] = {10, 43, 44, 45};  // kinds D to G
    for (size_t i = 0; i < 4; ++i) {
        MonsterSprite* m = view->getMonsters()[i];
        EXPECT_EQ(m->getType(), 10) << i;
        std::string picture = cfg::lookRow(looks[i]).iconPath;
        // The texture check proves nothing if two looks share a picture, so each picture is first
        // compared with those before it.
        for (size_t j = 0; j < i; ++j) ASSERT_NE(picture, cfg::lookRow(looks[j]).iconPath) << "looks apart";
        // The cache is expected to hand out one texture per path, which lets the pointers be
        // compared instead of the pixels.
        eng::Texture2D* own = eng::TextureCache::getInstance().addImage(picture);
        ASSERT_NE(own, nullptr) << picture;
        EXPECT_EQ(m->getTexture(), own) << "kind " << static_cast<char>('D' + i) << " has look " << looks[i];
    }
    EXPECT_EQ(view->getMonsters()[1]->getPosition(), cell(4, 6)) << "kinds in order A to G";
}

TEST_F(PassViewBuildTest, TheHeroWaitsForItsEntrance) {
    build();
    // Up is pressed during the entrance and never released, so the test also shows that a button
    // already held takes effect once the hero may move.
    hold(VirtualFingers::kUp);
    frames(30);
    EXPECT_FALSE(view->isStarted());
    EXPECT_EQ(view->getHero()->getPosition(), start());
    // The entrance takes 0.75 s, or 45 frames at 60 a second: 30 frames fall short of it and 50
    // are past it.
    frames(20);  // 0.1 + 0.5 + 0.15 s
    EXPECT_TRUE(view->isStarted());
    EXPECT_GT(view->getHero()->getPositionY(), start().y);
}

// The delay is in milliseconds, so 2500 is 150 frames. The monster gets 60 frames before the pause
// and 89 after it, 149 in all, and must still stand; 3 more take it past the delay. Had the 60
// paused frames counted, it would have left long before.
TEST_F(PassViewBuildTest, AMonsterDelayRunsOnThePrivateClock) {
    runLua("MonsterActionConfig.rows[9001].delay = 2500");
    build();
    MonsterSprite* m = view->getMonsters()[0];
    frames(60);
    view->onPauseGame();  // a paused second does not count
    frames(60);
    view->onResumeGame();
    frames(89);
    EXPECT_EQ(m->getPosition(), cell(3, 6)) << "2.48 s of private time";
    frames(3);
    EXPECT_GT(m->getPositionX(), cell(3, 6).x);
    // The tables are loaded once for the whole binary, so the row has to be set back or later
    // tests would get the delay too.
    runLua("MonsterActionConfig.rows[9001].delay = 0");
}

TEST_F(PassViewBuildTest, MissingMapAndRowsLogAndStillBuild) {
    runLua(R"(STPassConfig.rows[57] = { map_path = "nowhere.tmx", monster_config_id = 424242 })");
    ASSERT_NE(build(57), nullptr);
    EXPECT_GE(logged("no start position"), 1u);
    EXPECT_GE(logged("no exit configured"), 1u);
    EXPECT_TRUE(view->getMonsters().empty());
    EXPECT_FLOAT_EQ(view->getValuePerCoin(), 0);
    // This returns even if the entrance never ends, since the wait is capped.
    untilStarted();
    hold(VirtualFingers::kRight);
    frames(10);  // nothing is walkable; nothing crashes
    EXPECT_FALSE(view->isEnded());
    runLua("STPassConfig.rows[57] = nil");
}

// The level model holds a plain pointer to the view of its attempt: a view that never goes on
// screen must not stay alive, and one that leaves must not be called later.
TEST_F(PassViewBuildTest, AViewNotShownIsDroppedAndALeftViewIsForgotten) {
    // The test's own reference keeps the view alive after it is dropped, so its count can still be
    // read: exactly 1 means nobody else holds it.
    eng::RefPtr<PassView> made;
    PassViewFactory::setCreator([&made](const PassInfo& info) -> IPassView* {
        made = PassView::createWith(info);
        return made.get();
    });
    // Without a presenter nothing puts the view on stage, which is the case where the model must
    // let go of it.
    PassViewFactory::setPresenter(nullptr);
    GamePass* pass = Singleton<GamePassManager>::getInstance()->getPassModel(kLevel);
    pass->challengePass();
    frames(1);
    ASSERT_NE(made.get(), nullptr);
    EXPECT_EQ(made->getReferenceCount(), 1u) << "nothing but the test holds it";
    EXPECT_EQ(pass->getCurrentView(), nullptr);
    EXPECT_GE(logged("the view is dropped"), 1u);

    // The second attempt does reach the scene. The creator also replaces the view in made, so the
    // checks below are about the new one.
    PassViewFactory::setPresenter(
        [this](IPassView* v, bool) { scene->addChild(dynamic_cast<PassView*>(v)); });
    pass->challengePass();
    frames(1);
    EXPECT_EQ(pass->getCurrentView(), static_cast<IPassView*>(made.get()));
    // Leaving the stage is enough to clear the model's pointer, although the view itself still
    // lives through made.
    made->removeFromParentAndCleanup(true);
    EXPECT_EQ(pass->getCurrentView(), nullptr);
    // The creator refers to the local made and the presenter to this fixture, so both must be
    // unset before the test returns.
    PassViewFactory::setCreator(nullptr);
    PassViewFactory::setPresenter(nullptr);
}

}  // namespace
