// Frame animations, the animation cache, the animate and flip actions.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/action/Composite.h"
#include "engine/render/Animate.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "render/RenderTest.h"

using namespace eng;

// Drives animations through a sprite on a headless scene and checks which sheet frame it displays
// after a given number of steps. SetUp loads the sheet once the base set-up is done and keeps
// three frames in a fixed order, so the tests can speak of frames 0, 1 and 2, and shown() turns
// the sprite's current frame back into that index. Time moves through frames(n), at 1/60 s a step,
// so expected changes are worked out as step numbers.
class AnimateTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist"));
        for (const char* n : {"red.png", "rot.png", "halves.png"})
            m_frames.push_back(SpriteFrameCache::getInstance().getSpriteFrame(n));
    }
    // Which of the three frames the sprite shows, -1 for none of them.
    int shown(const Sprite* s) const {
        // A sprite made from the whole sheet image matches none of the three, so it gives -1 until
        // an animation has applied a frame.
        for (size_t i = 0; i < m_frames.size(); ++i)
            if (s->isFrameDisplayed(m_frames[i])) return static_cast<int>(i);
        return -1;
    }
    std::vector<SpriteFrame*> m_frames;
};

TEST_F(AnimateTest, DurationCountsFramesDelayUnitsDelayAndLoops) {
    Animation* a =
        Animation::createWithAnimationFrames({{m_frames[0], 1}, {m_frames[1], 2}, {m_frames[2], 1}}, 0.1f, 2);
    EXPECT_FLOAT_EQ(a->getTotalDelayUnits(), 4);
    EXPECT_FLOAT_EQ(a->getDuration(), 0.4f);
    // The animation's own duration is one pass, (1 + 2 + 1) units of 0.1 s = 0.4 s; the action
    // multiplies it by the 2 loops.
    EXPECT_FLOAT_EQ(Animate::create(a)->getDuration(), 0.8f);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

TEST_F(AnimateTest, ShowsFrameZeroAtOnceEachForItsShareAndKeepsTheLast) {
    Sprite* s = Sprite::create("sheet.png");
    scene()->addChild(s);
    // Frame 1 lasts two units: 0.1 s, 0.2 s, 0.1 s.
    Animation* a =
        Animation::createWithAnimationFrames({{m_frames[0], 1}, {m_frames[1], 2}, {m_frames[2], 1}}, 0.1f);
    s->runAction(Animate::create(a));
    // Checked before any step: runAction itself must apply frame 0, or the sprite would still show
    // the whole sheet.
    EXPECT_EQ(shown(s), 0);
    EXPECT_EQ(s->getContentSize(), Size(24, 20));
    std::vector<int> seen;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        seen.push_back(shown(s));
    }
    // Frame k is due from step 6 * (units before k); the action ends at step 24.
    for (int step = 1; step <= 30; ++step) {
        // 0.1 s is 6 steps, so frame 1 is due at step 6 and frame 2 at 6 * (1 + 2) = 18.
        int expected = step < 6 ? 0 : step < 18 ? 1 : 2;
        EXPECT_EQ(seen[step - 1], expected) << "after step " << step;
    }
    // The size followed the frames, from 24 x 20 for frame 0 to 16 x 16 for frame 2, and stays
    // after the action has ended.
    EXPECT_EQ(s->getContentSize(), Size(16, 16));
    EXPECT_EQ(s->numberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, RepeatedWithAPauseNeverShowsAnythingButItsFrames) {
    Sprite* s = Sprite::create("sheet.png");
    scene()->addChild(s);
    // Times chosen so that no change falls exactly on a step.
    AnimationCache::getInstance().addAnimation(Animation::create({m_frames[0], m_frames[1]}, 0.105f), "walk");
    Animation* walk = AnimationCache::getInstance().getAnimation("walk");
    ASSERT_NE(walk, nullptr);
    s->runAction(RepeatForever::create(Sequence::create(Animate::create(walk), DelayTime::create(0.06f))));
    // A cycle is 0.27 s: frame 0 for 0.105 s, then frame 1 through the pause.
    for (int step = 1; step <= 90; ++step) {
        frames(1);
        // Step 7 is at 0.117 s and shows frame 1; step 17 is at 0.283 s, 0.013 s into the second
        // cycle, so frame 0 is back.
        double inCycle = std::fmod(step / 60.0, 0.27);
        int expected = inCycle < 0.105 ? 0 : 1;
        ASSERT_EQ(shown(s), expected) << "after step " << step;
    }
}

TEST_F(AnimateTest, CacheReplacesByNameAndUnknownNamesGiveNone) {
    AnimationCache& cache = AnimationCache::getInstance();
    Animation* first = Animation::create({m_frames[0]}, 0.1f);
    Animation* second = Animation::create({m_frames[1], m_frames[2]}, 0.2f);
    cache.addAnimation(first, "role");
    cache.addAnimation(second, "role");
    EXPECT_EQ(cache.getAnimation("role"), second);
    EXPECT_EQ(cache.getAnimationCount(), 1u);
    cache.removeAnimationByName("role");
    EXPECT_EQ(cache.getAnimation("role"), nullptr);
    EXPECT_EQ(cache.getAnimation("never"), nullptr);
}

TEST_F(AnimateTest, FlipActionsSetTheSpritesFlipsBeforeTheAnimation) {
    Sprite* s = Sprite::create("sheet.png");
    scene()->addChild(s);
    s->runAction(Sequence::create(FlipX::create(true), FlipY::create(true),
                                  Animate::create(Animation::create({m_frames[1]}, 0.1f))));
    // The flips take no time, so a single step runs both and starts the animation.
    frames(1);
    EXPECT_TRUE(s->isFlipX());
    EXPECT_TRUE(s->isFlipY());
    EXPECT_EQ(shown(s), 1);
    s->runAction(FlipX::create(true)->reverse());
    frames(1);
    EXPECT_FALSE(s->isFlipX());
}
