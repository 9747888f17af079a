// A moving decoration rests, moves, rests and moves back, with an animation for each phase.
#include <gtest/gtest.h>

#include "HeadlessTest.h"
#include "action/AnimatePacker.h"
#include "engine/scene/Scene.h"
#include "play/MoveObjectSprite.h"

namespace {

// Plays one decoration row through its whole cycle and samples its position and running animation
// at six moments. SetUp() readies the tables and animations and then starts the scene that the
// sprite joins. The samples build on each other: each frame count adds to those before it, so
// changing one step shifts all later ones.
class MoveObjectSpriteTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        loadConfig();
        AnimatePacker::getInstance()->loadAnimations("packs/first.xml");
        // Must follow loadConfig(), because the assignment indexes a Lua table that has to exist
        // already.
        runLua(R"(UIMoveAnimationConfig.rows[901] = {
            static_animation_name = "walk", come_animation_name = "both",
            des_static_animation_name = "shared", back_animation_name = "nothing known",
            come_delta = { 1000, 3, 0, 96 }, back_delta = { 2000, -3, 0, 48 } })");
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override {
        AnimatePacker::getInstance()->freeAnimations("packs/first.xml");
        HeadlessTest::TearDown();
    }
    eng::Scene* scene = nullptr;
};

TEST_F(MoveObjectSpriteTest, RestsMovesRestsAndComesBack) {
    MoveObjectSprite* deco = MoveObjectSprite::create(901);
    ASSERT_NE(deco, nullptr);
    deco->setPosition(100, 100);
    scene->addChild(deco);
    // At 60 frames a second the sprite rests until 1 s, covers 3 cells of 32 px at 96 px/s until 2
    // s, rests until 4 s and returns at 48 px/s until 6 s. Step two ends at frame 90, 1.5 s, so x
    // = 100 + 48.
    struct Step {
        int frames;
        float x;
        int runningTag;
        const char* what;
    } steps[] = {
        {30, 100, MoveObjectSprite::kTagStatic, "resting at the origin"},
        {60, 148, MoveObjectSprite::kTagCome, "half way out after 1.5 s"},
        {36, 196, MoveObjectSprite::kTagDesStatic, "96 px out, resting"},
        {84, 196, MoveObjectSprite::kTagDesStatic, "still resting at 3.5 s"},
        {90, 148, 0, "half way back at 5 s; the back animation is unknown"},
        {66, 100, MoveObjectSprite::kTagStatic, "home at 6 s, resting again"},
    };
    for (const Step& s : steps) {
        frames(s.frames);
        EXPECT_NEAR(deco->getPositionX(), s.x, 0.5f) << s.what;
        // A runningTag of 0 matches none of the four tags, so that step demands that no phase
        // animation runs.
        for (int tag : {MoveObjectSprite::kTagStatic, MoveObjectSprite::kTagCome,
                        MoveObjectSprite::kTagDesStatic, MoveObjectSprite::kTagBack})
            EXPECT_EQ(deco->getActionByTag(tag) != nullptr, tag == s.runningTag) << s.what << ", tag " << tag;
    }
}

}  // namespace
