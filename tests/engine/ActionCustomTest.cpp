// Game code defines its own interval actions by subclassing: start, update(t), stop.
// The shake of the hero's win shows the pattern: remember the start, offset it, restore it.
#include <gtest/gtest.h>

#include <random>

#include "engine/action/Composite.h"
#include "engine/action/Move.h"
#include "engine/scene/Scene.h"
#include "support/NodeOnStage.h"

using namespace eng;

namespace {
// Moves its target to random points around a remembered origin. The range grows with t, the
// progress from 0 to 1, and reaches the full strength at the end.
class TestShake : public ActionInterval {
public:
    static TestShake* create(float duration, float strength) {
        return createAutoreleased<TestShake>(duration, strength);
    }
    bool init(float duration, float strength) {
        m_strength = strength;
        return initWithDuration(duration);
    }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        // The origin is taken at the start and not in init, because a shake inside a sequence
        // begins wherever the step before it left the node.
        m_origin = target->getPosition();
        ++starts;
    }
    void update(float t) override {
        std::uniform_real_distribution<float> offset(-m_strength, m_strength);
        m_target->setPosition(m_origin + Vec2(offset(m_rng), offset(m_rng)) * t);
        maxT = std::max(maxT, t);
    }
    void stop() override {
        // Putting the node back here covers both the normal end and an early stop. It happens
        // before the base class's stop(), while the target is still at hand.
        if (m_target) m_target->setPosition(m_origin);
        ActionInterval::stop();
    }
    int starts = 0;
    float maxT = 0;

private:
    float m_strength = 0;
    Vec2 m_origin;
    // The fixed seed gives the same offsets in each run.
    std::mt19937 m_rng{7};
};
}  // namespace

using ActionCustomTest = NodeOnStageTest;

TEST_F(ActionCustomTest, AGameShakeMovesAroundItsStartAndRestoresIt) {
    node->setPosition(100, 100);
    // The reference keeps the action alive after the sequence has let go of it, so that maxT can
    // be read at the end.
    RefPtr<TestShake> shake = TestShake::create(0.5f, 5);
    bool after = false;
    node->runAction(Sequence::create(MoveTo::create(0.3f, Vec2(200, 50)), shake.get(),
                                     CallFunc::create([&] { after = true; })));
    frames(19);  // the move is over, the shake has begun
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        frames(1);
        Vec2 d = node->getPosition() - Vec2(200, 50);
        EXPECT_LE(std::abs(d.x), 5.0f);
        EXPECT_LE(std::abs(d.y), 5.0f);
        moved |= d != Vec2();
    }
    EXPECT_TRUE(moved);
    // This makes 51 frames in all, past the 48 that 0.3 s and 0.5 s take at 60 frames per second.
    frames(12);
    EXPECT_TRUE(after);
    EXPECT_EQ(shake->maxT, 1.0f);
    // The comparison is exact because stop() sets the saved position again instead of undoing
    // offsets.
    EXPECT_EQ(node->getPosition(), Vec2(200, 50));
}

TEST_F(ActionCustomTest, AStoppedShakeRestoresItsStartAndCanRunAgain) {
    node->setPosition(10, 20);
    RefPtr<TestShake> shake = TestShake::create(1.0f, 8);
    node->runAction(shake.get());
    frames(20);
    node->stopAllActions();
    EXPECT_EQ(node->getPosition(), Vec2(10, 20));
    // The second run starts elsewhere, so it passes only if the origin is taken anew on each
    // start.
    node->setPosition(-3, 4);
    node->runAction(shake.get());
    frames(61);
    EXPECT_EQ(shake->starts, 2);
    EXPECT_EQ(node->getPosition(), Vec2(-3, 4));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}
