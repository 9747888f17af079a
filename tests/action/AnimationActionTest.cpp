// Frame animations as game actions on a real sprite: the once-played and endless players with
// per-frame offsets, and interval animations with their own frame times.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "action/CompositeActions.h"
#include "action/IntervalAnimation.h"
#include "action/IntervalAnimationAction.h"
#include "action/LeafActions.h"
#include "action/PlayAnimationAction.h"
#include "engine/platform/Host.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "support/EngineFixture.h"
#include "support/HeadlessHost.h"

namespace {
// Frame animations are played on a real sprite, and the tests check which frame is displayed,
// where the sprite stands and how much time each step used. One headless host, kept in a
// function-local static, serves the whole suite, while the texture, its five frames and the sprite
// are rebuilt for each test. A test builds an animation from the first few frames, steps an action
// by hand and asks shown() for the index on display. Offsets reach the players through a small
// binary file that offsetsFile() writes.
std::unique_ptr<eng::Host>& host() {
    static std::unique_ptr<eng::Host> h;
    return h;
}
}  // namespace

class AnimationActionTest : public EngineTest {
protected:
    // The host is opened before the first test because SetUp() builds a texture, and it is shared
    // so that opening happens once.
    static void SetUpTestSuite() {
        host() = std::make_unique<eng::Host>();
        ASSERT_TRUE(openHeadless(*host()));
    }
    // Keep this order: the director is reset while the host still exists, and then the host is
    // destroyed.
    static void TearDownTestSuite() {
        eng::Director::getInstance()->reset();
        host().reset();
    }
    void SetUp() override {
        EngineTest::SetUp();
        // The surface is 256 wide because the frames start 50 apart: the last one begins at 200
        // and is 44 wide, so it ends at 244.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 64, 32, SDL_PIXELFORMAT_RGBA8888);
        ASSERT_NE(s, nullptr);
        texture = eng::Texture2D::createWithSurface(s);
        // The surface still belongs to the test once the texture is made. Freeing it ahead of the
        // assertion means a failed texture does not leak it.
        SDL_FreeSurface(s);
        ASSERT_TRUE(texture);
        // five frames side by side, 40, 41, 42... wide, so each is told apart by its width
        for (int i = 0; i < 5; ++i)
            spriteFrames.emplace_back(eng::SpriteFrame::create(
                texture.get(), eng::Rect(static_cast<float>(i * 50), 0, 40.0f + i, 32)));
        sprite = eng::Sprite::create();
    }
    // The references are dropped before the base class tears down, users first: the sprite, then
    // the frames, then the texture they were cut from. Left to the member destructors, they would
    // last beyond the base teardown.
    void TearDown() override {
        sprite.reset();
        spriteFrames.clear();
        texture.reset();
        EngineTest::TearDown();
    }
    // Takes the first frames in order, so the index in the animation equals the index shown()
    // returns. The count must not exceed the five frames SetUp() made, because the indexing is
    // unchecked.
    eng::Animation* animation(size_t frames, float delay) {
        std::vector<eng::SpriteFrame*> list;
        for (size_t i = 0; i < frames; ++i) list.push_back(spriteFrames[i].get());
        return eng::Animation::create(list, delay);
    }
    // Asks the sprite about each frame in turn and gives the index of the first match, or -1 when
    // it displays none of them.
    int shown() const {
        for (size_t i = 0; i < spriteFrames.size(); ++i)
            if (sprite->isFrameDisplayed(spriteFrames[i].get())) return static_cast<int>(i);
        return -1;
    }
    // Writes a zero byte, a count byte, then x and y as 16-bit values with the low byte first: -3
    // becomes fd ff. The count has one byte, so 255 records is the limit. The stream closes as the
    // function returns, so the caller finds a complete file. The path is the same for each call,
    // and callers remove the file themselves.
    std::string offsetsFile(const std::vector<std::pair<int, int>>& records) {
        std::string path = std::string(GD_BINARY_DIR) + "/animation_offsets_test.bin";
        std::ofstream out(path, std::ios::binary);
        out.put(0).put(static_cast<char>(records.size()));
        for (auto [x, y] : records)
            for (int v : {x, y}) out.put(static_cast<char>(v & 0xff)).put(static_cast<char>((v >> 8) & 0xff));
        return path;
    }

    eng::RefPtr<eng::Texture2D> texture;
    std::vector<eng::RefPtr<eng::SpriteFrame>> spriteFrames;
    eng::RefPtr<eng::Sprite> sprite;
};

TEST_F(AnimationActionTest, PlayedOnceEachFrameForOneDelay) {
    eng::RefPtr<IAction> play = PlayAnimationAction::withAnimation(sprite.get(), animation(4, 0.1f), nullptr);
    EXPECT_FLOAT_EQ(play->step(0.25f), 0.25f);
    EXPECT_EQ(shown(), 2);  // 0.05 s into frame 2
    EXPECT_FALSE(play->isDone());
    // The animation lasts 4 x 0.1 = 0.4 s and 0.25 s has gone, so a slice of 0.2 s can use only
    // 0.15 s.
    EXPECT_NEAR(play->step(0.2f), 0.15f, 1e-6);  // frame 3 ends 0.05 s in
    EXPECT_TRUE(play->isDone());
    EXPECT_EQ(shown(), 3);
    play->reset();
    play->step(0.01f);
    EXPECT_EQ(shown(), 0);
}

TEST_F(AnimationActionTest, PlayedOnceItPlacesTheSpriteAtEachFramesOffset) {
    std::string file = offsetsFile({{1, 2}, {-3, 4}, {5, -6}});
    eng::RefPtr<IAction> play =
        PlayAnimationAction::withAnimation(sprite.get(), animation(3, 0.1f), file.c_str());
    // The file can go before the first step because the offsets are read when the action is made.
    std::remove(file.c_str());
    // This position matches no record, so it would reveal frame 0 applying its own offset of (1,
    // 2).
    sprite->setPosition(99, 99);
    play->step(0.05f);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(sprite->getPosition(), eng::Vec2(99, 99));  // frame 0 leaves the position alone
    play->step(0.1f);
    EXPECT_EQ(sprite->getPosition(), eng::Vec2(-3, 4));
    // The steps now add up to 0.35 s, past the end at 0.3 s, and the sprite keeps the last frame's
    // offset.
    play->step(0.2f);
    EXPECT_EQ(sprite->getPosition(), eng::Vec2(5, -6));
    EXPECT_TRUE(play->isDone());
}

TEST_F(AnimationActionTest, PlayedOnceItEndsAfterCountTimesDelay) {
    // times that add up exactly in binary: 3 frames of 0.125 s at 1/64 s a step
    eng::RefPtr<IAction> play =
        PlayAnimationAction::withAnimation(sprite.get(), animation(3, 0.125f), nullptr);
    int steps = 0;
    // The limit of 40 keeps a player that never ends from hanging the test. The expected count is
    // 3 frames x 8 steps, as 0.125 s is 8 steps of 1/64 s.
    while (!play->isDone() && steps < 40) {
        EXPECT_FLOAT_EQ(play->step(1.0f / 64), 1.0f / 64);
        ++steps;
    }
    EXPECT_EQ(steps, 24);
}

TEST_F(AnimationActionTest, EndlessPlayMovesOnOneFrameAStepAndWraps) {
    eng::RefPtr<IAction> loop =
        PlayAnimationForever::withAnimation(sprite.get(), animation(3, 0.1f), nullptr, false);
    std::vector<int> seen;
    // A step of 0.5 s spans five delays but moves on by one frame, and the excess is dropped. That
    // is why the fifth step, 0.05 s, stays on frame 0, and the sixth brings the time to 0.11 s and
    // moves to frame 1.
    for (float dt : {0.05f, 0.5f, 0.5f, 0.5f, 0.05f, 0.06f}) {
        EXPECT_FLOAT_EQ(loop->step(dt), dt);
        seen.push_back(shown());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0, 0, 1}));
    EXPECT_FALSE(loop->isDone());
    loop->stop();
    EXPECT_TRUE(loop->isDone());
}

TEST_F(AnimationActionTest, AFlippedEndlessPlayMirrorsTheOffsetAroundTheFrameWidth) {
    std::string file = offsetsFile({{0, 0}, {10, 7}});
    eng::RefPtr<IAction> loop =
        PlayAnimationForever::withAnimation(sprite.get(), animation(2, 0.1f), file.c_str(), true);
    std::remove(file.c_str());
    loop->step(0.1f);  // on to frame 1, which is 41 wide
    EXPECT_EQ(shown(), 1);
    // With x = 10 and a width of 41 the mirrored x is -51, while y stays as it was in the file.
    EXPECT_EQ(sprite->getPosition(), eng::Vec2(-(41 + 10), 7));
}

TEST_F(AnimationActionTest, IntervalAnimationTakesDelaysFromThePropertyThenTheAnimation) {
    // The property has three times for five frames, so frames 3 and 4 fall back to the animation's
    // own delay of 0.1 s.
    ActionIntervalProperty prop{"hero", {0.2f, 0.05f, 0.3f}};
    IntervalAnimation* a = IntervalAnimation::createAnimation(animation(5, 0.1f), prop);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->getFrameCount(), 5u);
    const float expected[] = {0.2f, 0.05f, 0.3f, 0.1f, 0.1f};
    for (unsigned i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(a->getFrameInterval(i), expected[i]);
        EXPECT_EQ(a->getSpriteFrame(i), spriteFrames[i].get());
    }
    EXPECT_FLOAT_EQ(a->getDuration(), 0.75f);
    // The duration follows later edits: replacing 0.1 with 0.5 raises the sum from 0.75 to 1.15.
    a->setFrameInterval(4, 0.5f);
    EXPECT_FLOAT_EQ(a->getDuration(), 1.15f);
    // An index past the last frame yields a null frame and a zero interval, so callers can ask
    // without checking the count first.
    EXPECT_EQ(a->getSpriteFrame(5), nullptr);
    EXPECT_EQ(a->getFrameInterval(9), 0.0f);
    a->setSpriteFrame(0, spriteFrames[4].get());
    EXPECT_EQ(a->getSpriteFrame(0), spriteFrames[4].get());
    EXPECT_EQ(IntervalAnimation::createAnimation(nullptr, prop), nullptr);
    IntervalAnimation* copy = IntervalAnimation::create();
    // The frames carry their intervals with them, including the edited one, so the copy has the
    // same total.
    copy->setFrames(a->getFrames());
    EXPECT_FLOAT_EQ(copy->getDuration(), 1.15f);
}

TEST_F(AnimationActionTest, IntervalAnimationActionTimesEachFrameByItsOwnInterval) {
    IntervalAnimation* a = IntervalAnimation::create();
    a->addSpriteFrame(spriteFrames[0].get(), 0.1f);
    a->addSpriteFrame(spriteFrames[1].get(), 0.3f);
    a->addSpriteFrame(spriteFrames[2].get(), 0.1f);
    eng::RefPtr<IAction> play = IntervalAnimationAction::withIntervalAnimation(sprite.get(), a);
    EXPECT_FLOAT_EQ(play->step(0.05f), 0.05f);
    EXPECT_EQ(shown(), 0);
    EXPECT_FLOAT_EQ(play->step(0.4f), 0.4f);  // 0.45 s: past frame 0 (0.1) and frame 1 (0.3)
    EXPECT_EQ(shown(), 2);
    EXPECT_FALSE(play->isDone());
    EXPECT_NEAR(play->step(0.1f), 0.05f, 1e-6);  // frame 2 had 0.05 s to go
    EXPECT_TRUE(play->isDone());
}

TEST_F(AnimationActionTest, EmptyAnimationsAreRefused) {
    EXPECT_EQ(PlayAnimationAction::withAnimation(sprite.get(), eng::Animation::create(), nullptr), nullptr);
    EXPECT_EQ(PlayAnimationForever::withAnimation(nullptr, animation(2, 0.1f), nullptr, false), nullptr);
    EXPECT_EQ(IntervalAnimationAction::withIntervalAnimation(sprite.get(), IntervalAnimation::create()),
              nullptr);
    // a missing offsets file still plays, every frame at the origin
    eng::RefPtr<IAction> play =
        PlayAnimationAction::withAnimation(sprite.get(), animation(2, 0.1f), "no/such/offsets.bin");
    ASSERT_TRUE(play);
    // 0.15 s reaches frame 1, which matters because frame 0 does not set a position.
    play->step(0.15f);
    EXPECT_EQ(sprite->getPosition(), eng::Vec2());
}
