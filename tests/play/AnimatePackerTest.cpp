// Animation packs: loading into the caches, records, flips, replacement and unloading.
#include <gtest/gtest.h>

#include "HeadlessTest.h"
#include "action/AnimatePacker.h"
#include "engine/action/Composite.h"
#include "engine/render/Animate.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"

namespace {

// The packer is a singleton that outlives each test, so the records of one test would still be
// there in the next if the fixture did not free them.
class AnimatePackerTest : public HeadlessTest {
protected:
    void TearDown() override {
        // Both packs are freed whichever the test loaded, so freeing a pack that was not loaded
        // has to do no harm. The base teardown then empties the animation, frame and texture
        // caches.
        AnimatePacker::getInstance()->freeAnimations("packs/first.xml");
        AnimatePacker::getInstance()->freeAnimations("packs/second.xml");
        HeadlessTest::TearDown();
    }
    AnimatePacker* packer = AnimatePacker::getInstance();
};

TEST_F(AnimatePackerTest, LoadsFramesDelaysAndFlagsAsWritten) {
    packer->loadAnimations("packs/first.xml");
    eng::Animation* walk = eng::AnimationCache::getInstance().animationByName("walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->getFrames().size(), 2u) << "the unknown frame is left out";
    EXPECT_FLOAT_EQ(walk->getDelayPerUnit(), 0.25f) << "the leading number of \"0.25s\"";
    const Animate* rec = packer->getRecord("walk");
    ASSERT_NE(rec, nullptr);
    EXPECT_FALSE(rec->flipX) << "only exactly \"true\" flips";
    // The record keeps the frame list as written, so it counts three while the cached animation,
    // which drops the unknown frame, counts two.
    EXPECT_EQ(rec->spriteFrames.size(), 3u);
    const Animate* both = packer->getRecord("both");
    ASSERT_NE(both, nullptr);
    EXPECT_TRUE(both->flipX);
    EXPECT_TRUE(both->flipY);
    EXPECT_TRUE(eng::SpriteFrameCache::getInstance().hasSpriteFrame("b_1.png"));
    // An unknown name gives null rather than an empty record, so callers have to check before they
    // read a field.
    EXPECT_EQ(packer->getRecord("not an animation"), nullptr);
}

TEST_F(AnimatePackerTest, LoadingTwiceKeepsOneOfEach) {
    packer->loadAnimations("packs/first.xml")->loadAnimations("packs/first.xml");
    // The first pack holds walk, both and shared. A second load has to replace these three
    // entries, not add to them.
    EXPECT_EQ(eng::AnimationCache::getInstance().getAnimationCount(), 3u);
    EXPECT_NE(packer->getRecord("shared"), nullptr);
}

// Load order decides: the second pack's "shared" must replace the first one's in the animation
// cache and in the packer's own records. The two are checked apart, because they are separate
// stores and could fall out of step.
TEST_F(AnimatePackerTest, TheLaterPackWinsASharedName) {
    packer->loadAnimations("packs/first.xml")->loadAnimations("packs/second.xml");
    eng::Animation* shared = eng::AnimationCache::getInstance().animationByName("shared");
    ASSERT_NE(shared, nullptr);
    EXPECT_FLOAT_EQ(shared->getDelayPerUnit(), 0.2f);
    EXPECT_EQ(shared->getFrames().size(), 2u);
    EXPECT_FLOAT_EQ(packer->getRecord("shared")->delay, 0.2f);
}

TEST_F(AnimatePackerTest, FreeingAPackKeepsTheOthers) {
    packer->loadAnimations("packs/first.xml")->loadAnimations("packs/second.xml");
    // Only the names of the freed pack are looked up for absence here. What becomes of "shared",
    // which both packs define, is left open by this test.
    packer->freeAnimations("packs/second.xml");
    EXPECT_EQ(packer->getAnimate("other"), nullptr);
    EXPECT_EQ(packer->getRecord("other"), nullptr);
    EXPECT_NE(packer->getAnimate("walk"), nullptr);
    EXPECT_NE(packer->getAnimate("both"), nullptr);
}

TEST_F(AnimatePackerTest, MissingOrBrokenPacksLeaveTheCachesAlone) {
    packer->loadAnimations("packs/first.xml");
    packer->loadAnimations("packs/nowhere.xml")->loadAnimations("packs/broken.xml");
    // Still the three animations of the first pack: a load that fails neither adds entries nor
    // takes away those loaded before it.
    EXPECT_EQ(eng::AnimationCache::getInstance().getAnimationCount(), 3u);
    EXPECT_EQ(packer->getAnimate("broken"), nullptr);
    EXPECT_EQ(packer->getAnimate("nothing"), nullptr);
    EXPECT_EQ(packer->getSequence("nothing"), nullptr);
}

TEST_F(AnimatePackerTest, SequenceFlipsOnBothAxesBeforeTheFirstFrame) {
    packer->loadAnimations("packs/first.xml");
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    eng::Sprite* sprite = eng::Sprite::create();
    scene->addChild(sprite);
    eng::Sequence* seq = packer->getSequence("both");
    ASSERT_NE(seq, nullptr);
    sprite->runAction(seq);
    // One step has to be enough for both flips and the first frame, otherwise the sprite would
    // show unflipped for a moment.
    frames(1);
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_TRUE(sprite->isFlipY());
    EXPECT_TRUE(sprite->isFrameDisplayed(eng::SpriteFrameCache::getInstance().spriteFrameByName("b_1.png")));

    // getAnimate leaves the flips alone.
    eng::Sprite* plain = eng::Sprite::create();
    // A second sprite is needed because the first one already carries the flips.
    scene->addChild(plain);
    plain->runAction(packer->getAnimate("both"));
    frames(1);
    EXPECT_FALSE(plain->isFlipX());
}

TEST_F(AnimatePackerTest, CreateSequenceWantsTwoActions) {
    eng::Sequence* two =
        AnimatePacker::createSequence(eng::DelayTime::create(0.5f), eng::DelayTime::create(0.25f),
                                      static_cast<eng::FiniteTimeAction*>(nullptr));
    ASSERT_NE(two, nullptr);
    // The closing null adds nothing: 0.5 + 0.25 gives 0.75 s, and two real actions log no
    // complaint.
    EXPECT_FLOAT_EQ(two->getDuration(), 0.75f);
    EXPECT_EQ(logged("createSequence"), 0u);
    // A list with a single action logs one line naming createSequence, which takes the count from
    // 0 to 1.
    AnimatePacker::createSequence({eng::DelayTime::create(0.5f)});
    EXPECT_EQ(logged("createSequence"), 1u);
}

}  // namespace
