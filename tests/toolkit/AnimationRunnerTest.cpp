// The interval table, looping animations by tag, and numbered atlas sequences.
#include <gtest/gtest.h>

#include <thread>

#include "action/ActionIntervalRepository.h"
#include "action/AnimationRunner.h"
#include "action/AtlasSequence.h"
#include "engine/app/Director.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"
#include "toolkit/ToolkitTest.h"

// The table is shared by the whole process and takes just one fill, so it is emptied before and
// after each test.
class IntervalTableTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        repo().resetForTests();
    }
    void TearDown() override {
        repo().resetForTests();
        ToolkitTest::TearDown();
    }
    static ActionIntervalRepository& repo() { return ActionIntervalRepository::theRepository(); }
};

TEST_F(IntervalTableTest, KeepsTheFirstFrameCountDelaysAndLaterIdsReplace) {
    repo().initWithFile(fixture("intervals.xml").c_str());
    ASSERT_TRUE(repo().isInitialised());
    struct Case {
        int id;
        const char* res;
        std::vector<float> delays;
    };
    const Case table[] = {{4, "first", {0.1f, 0.2f, 0.3f}}, {7, "short", {0.5f}}, {9, "new", {0.25f, 0.75f}}};
    for (const Case& c : table) {
        ASSERT_TRUE(hasActionInterval(c.id)) << c.id;
        EXPECT_EQ(getActionInterval(c.id).res, c.res);
        // Compares the floats exactly, so the parsed delays must equal the literals bit for bit.
        EXPECT_EQ(getActionInterval(c.id).delays, c.delays);
    }
    EXPECT_FALSE(hasActionInterval(5));
    EXPECT_EQ(getActionInterval(5).res, "first");  // the first record stands in for a missing id
}

TEST_F(IntervalTableTest, FilledOnceAndFromAnotherThread) {
    CapturedLog log;
    std::thread loader(actionIntervalInitializer());
    while (!repo().isFilling()) std::this_thread::yield();
    // The loop above holds this lookup back until the loader has begun. Asked earlier, an
    // untouched table would answer false at once, as the last check of the next test shows.
    EXPECT_TRUE(hasActionInterval(1));  // the shipped table; waits for the loader if it is mid-way
    loader.join();
    EXPECT_EQ(repo().size(), 6u);
    // The fixture has an id 9, as the test above proves. Its absence afterwards shows that the
    // second fill was refused and the shipped six records stayed.
    repo().initWithFile(fixture("intervals.xml").c_str());
    EXPECT_EQ(log.count("ActionIntervalRepository::initWithFile called after init!!!!"), 1u);
    EXPECT_FALSE(hasActionInterval(9));
}

TEST_F(IntervalTableTest, BrokenOrMissingFileLeavesAnEmptyTable) {
    for (const char* name : {"broken_intervals.xml", "no_such_table.xml"}) {
        // Without this the second name would be refused as a repeated fill, and its own failure
        // would never be tried.
        repo().resetForTests();
        CapturedLog log;
        repo().initWithFile(fixture(name).c_str());
        // A failed load still counts as done, so later lookups answer at once.
        EXPECT_TRUE(repo().isInitialised());
        EXPECT_GE(log.count("ActionIntervalRepository"), 1u) << name;
        EXPECT_FALSE(hasActionInterval(1));
        // An empty table has no first record to stand in for the missing id, so the result is a
        // record without delays.
        EXPECT_TRUE(getActionInterval(1).delays.empty());
    }
    // asking before anyone fills it does not wait for ever
    repo().resetForTests();
    EXPECT_FALSE(hasActionInterval(1));
}

// Cuts three 10 x 10 frames from one texture, at x = 0, 10 and 20, and joins them into an
// animation of 0.1 s per frame.
class AnimationRunnerTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        eng::Texture2D* tex = eng::TextureCache::getInstance().addImage("item40.png");
        ASSERT_NE(tex, nullptr);
        for (int i = 0; i < 3; ++i)
            frames_.push_back(
                eng::SpriteFrame::create(tex, eng::Rect(static_cast<float>(i * 10), 0, 10, 10)));
        animation = eng::Animation::create(frames_, 0.1f);
    }
    // The returned reference keeps the sprite valid for the test, whatever the scene does with it.
    eng::RefPtr<eng::Sprite> sprite() {
        eng::RefPtr<eng::Sprite> s(eng::Sprite::create());
        scene()->addChild(s.get());
        return s;
    }
    // The trailing underscore matters: a member called frames would hide the fixture's frames(n).
    std::vector<eng::SpriteFrame*> frames_;
    eng::RefPtr<eng::Animation> animation;
};

TEST_F(AnimationRunnerTest, OneAnimationPerTagAndRegisteredWhileHolding) {
    eng::RefPtr<AnimationRunner> runner(AnimationRunner::create());
    eng::Scheduler* sched = eng::Director::getInstance()->getScheduler();
    auto a = sprite(), b = sprite();
    runner->addAnimation(a.get(), animation.get(), nullptr, 1, false);
    PlayAnimationForever* first = runner->getAnimationByTag(1);
    EXPECT_TRUE(sched->isUpdateScheduled(runner.get()));
    // Tag 1 is taken, so this call must change nothing: the same entry stays and the count remains
    // 1. Sprite b gets its animation from tag 2 below.
    runner->addAnimation(b.get(), animation.get(), nullptr, 1, false);
    EXPECT_EQ(runner->getAnimationByTag(1), first);
    EXPECT_EQ(runner->getAnimationCount(), 1u);
    runner->addAnimation(b.get(), animation.get(), nullptr, 2, true);
    // Seven steps make about 0.117 s, past the first 0.1 s delay and well short of the second, so
    // both sprites show frame 1. Six steps would land on the limit, where rounding decides.
    frames(7);  // 0.1 s per frame, one frame at most per step
    EXPECT_EQ(first->getFrameIndex(), 1u);
    EXPECT_TRUE(a->isFrameDisplayed(frames_[1]));
    EXPECT_TRUE(b->isFrameDisplayed(frames_[1]));
    runner->removeAnimationByTag(1);
    // Tag 2 is still held, so the runner must keep its updates. They end when the last animation
    // goes, by tag or through clear().
    EXPECT_TRUE(sched->isUpdateScheduled(runner.get()));
    runner->removeAnimationByTag(2);
    EXPECT_FALSE(sched->isUpdateScheduled(runner.get()));
    runner->addAnimation(a.get(), animation.get(), nullptr, 3, false);
    runner->clear();
    EXPECT_EQ(runner->getAnimationCount(), 0u);
    EXPECT_FALSE(sched->isUpdateScheduled(runner.get()));
}

TEST_F(AnimationRunnerTest, AtlasSequenceFramesByNumber) {
    // The last folder and the name are joined by an underscore, and the number is padded to five
    // digits. A path without a folder keeps the underscore, with nothing before it.
    EXPECT_EQ(atlasFrameName("res/effects/spark", 3), "effects_spark/00003.png");
    EXPECT_EQ(atlasFrameName("spark", 12), "_spark/00012.png");
    eng::Animation* anim = loadAnimation("seq/glow", 3, 0.05f);
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->getFrames().size(), 3u);
    EXPECT_FLOAT_EQ(anim->getDelayPerUnit(), 0.05f);
    EXPECT_TRUE(eng::SpriteFrameCache::getInstance().hasSpriteFrame("seq_glow/00002.png"));
    // Starts after the complete load above, so the lines counted come from the second call.
    CapturedLog log;
    EXPECT_EQ(loadAnimation("seq/glow", 5, 0.05f)->getFrames().size(), 3u);  // two missing, logged
    EXPECT_GE(log.lines().size(), 2u);
}
