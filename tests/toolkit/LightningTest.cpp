// Lightning: bolt generation under chosen random values, branches, drawing into the additive
// batch, and the fade that removes the flash.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "effects/LightningNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/scene/Scene.h"
#include "toolkit/ToolkitTest.h"

using eng::Vec2;

namespace {
// Feeds a fixed list of values over and over.
struct Script {
    // Must hold at least one value, because the call operator takes the index modulo the size.
    std::vector<float> values;
    // Only ever grows; the modulo brings it back into range. With {0.5, 0.97, 0.01} the fourth
    // call gives 0.5 again.
    size_t next = 0;
    float operator()() { return values[next++ % values.size()]; }
};
}  // namespace

// The random source is shared by all bolts and set through a free function, so a test that scripts
// it changes every bolt built afterwards, until it is set again.
class LightningTest : public ToolkitTest {
protected:
    void TearDown() override {
        // Puts the built-in source back even when a test stopped early, so that no script leaks
        // into the next test.
        setLightningRandom(nullptr);
        ToolkitTest::TearDown();
    }
};

// Distances of 1, 3, 4 and about 3.96 (2.8 on both axes) give two lines each. At 4.5 a third line
// appears, and a distance of zero leaves a single one.
TEST_F(LightningTest, ShortBoltsHaveTwoLines) {
    const Vec2 from(100, 100);
    for (Vec2 to : {Vec2(101, 100), Vec2(100, 103), Vec2(104, 100), Vec2(102.8f, 102.8f)}) {
        LightningBolt bolt(from, to, 4);
        EXPECT_EQ(bolt.lines().size(), 2u) << to.x << "," << to.y;
    }
    EXPECT_EQ(LightningBolt(from, Vec2(104.5f, 100), 4).lines().size(), 3u);
    EXPECT_EQ(LightningBolt(from, from, 4).lines().size(), 1u);  // no length, no crash
}

TEST_F(LightningTest, EveryBoltMeetsItsDestinationAndChainsWithoutGaps) {
    // Values at both ends of the range from 0 up to just under 1, and two mixes of high and low
    // ones, push the generated points to their extremes.
    const std::vector<std::vector<float>> sources = {
        {0.0f}, {0.999999f}, {0.5f, 0.97f, 0.01f}, {0.96f, 0.2f}};
    for (const auto& values : sources) {
        setLightningRandom(Script{values});
        const Vec2 S(50, 300), D(420, 80);
        LightningBolt bolt(S, D, 8);
        // Fatal, because front() and back() below need a non-empty list.
        ASSERT_GE(bolt.lines().size(), 2u);
        EXPECT_EQ(bolt.lines().front()->start, S);
        // Compared exactly: the last line has to end on the destination itself, not merely close
        // to it after adding up steps.
        EXPECT_EQ(bolt.lines().back()->end, D);
        for (size_t i = 1; i < bolt.lines().size(); ++i)
            EXPECT_EQ(bolt.lines()[i]->start, bolt.lines()[i - 1]->end);
        EXPECT_EQ(bolt.getPoint(0), S);
        EXPECT_EQ(bolt.getPoint(1), D);
    }
    // Back to the built-in source, now run under nineteen different seeds.
    setLightningRandom(nullptr);
    for (int seed = 1; seed < 20; ++seed) {
        std::srand(static_cast<unsigned>(seed));
        LightningBolt bolt(Vec2(0, 0), Vec2(300, 300), 8);
        EXPECT_EQ(bolt.lines().back()->end, Vec2(300, 300));
    }
}

TEST_F(LightningTest, BranchesCountFourToEightAndLeanThirtyDegrees) {
    struct Case {
        float first;
        size_t branches;
    };
    for (Case c : {Case{0.0f, 4u}, Case{0.5f, 6u}, Case{0.999f, 8u}}) {
        // The script alternates between c.first and 0, so only c.first differs from case to case
        // and the branch count has to follow it.
        setLightningRandom(Script{{c.first, 0.0f}});
        BranchLightning b(Vec2(0, 0), Vec2(400, 0), 6);
        // The main bolt is stored along with its branches, hence the + 1.
        EXPECT_EQ(b.bolts().size(), c.branches + 1) << c.first;
    }
    // all branch positions 0: they start at the source and point along the bolt turned +-30 degrees
    setLightningRandom(Script{{0.0f}});
    BranchLightning b(Vec2(0, 0), Vec2(400, 0), 6);
    // Index 0 is the main bolt, so 1 and 2 are the first two branches. With every value 0 there
    // are four branches, which keeps both indexes in range.
    const Vec2 end1 = b.bolts()[1]->lines().back()->end, end2 = b.bolts()[2]->lines().back()->end;
    // The branch keeps the full length of 400: turned by 30 degrees it ends at x = 400 cos 30 =
    // 346.4 and y = 400 sin 30 = 200. The second leans the other way, to -200.
    EXPECT_NEAR(end1.x, 400 * std::cos(0.5235988f), 1e-3);
    EXPECT_NEAR(end1.y, 200, 1e-3);
    EXPECT_NEAR(end2.y, -200, 1e-3);
}

TEST_F(LightningTest, FlashDrawsAdditivelyAndIsRemovedAtItsThirtySecondFrame) {
    LightningNode* flash =
        LightningNode::create(Vec2(100, 900), Vec2(500, 500), 10, LightningNode::kSingleBolt);
    ASSERT_NE(flash, nullptr);
    scene()->addChild(flash);
    EXPECT_EQ(flash->getBatch()->getChildrenCount(), 0u);  // nothing until started
    flash->startAction();
    // Taken before any frames run, since the flash and its bolt may be gone once the fade ends.
    const size_t lines = flash->getBolt()->lines().size();
    // Each line is drawn with three sprites.
    EXPECT_EQ(flash->getBatch()->getChildrenCount(), 3 * lines);
    EXPECT_EQ(flash->getBatch()->getBlendFunc(), eng::BlendFunc::additive());
    auto* seg = flash->getBolt()->lines().front()->segment;
    ASSERT_NE(seg, nullptr);
    EXPECT_EQ(seg->getColor(), eng::Color3B(200, 180, 255));
    EXPECT_TRUE(seg->isOpacityModifyRGB());
    frames(31);
    EXPECT_EQ(flash->getParent(), scene());
    // 255 less 31 steps of 8 leaves 7, so one more step would fall below zero, and that is the
    // frame in which the flash goes.
    EXPECT_EQ(flash->getBolt()->lines().front()->alpha, 7);
    EXPECT_EQ(seg->getOpacity(), 7);
    frames(1);
    // Only the scene is asked now; flash and seg must not be touched after the removal.
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(LightningTest, BranchedFlashAndRefusedKinds) {
    LightningNode* flash =
        LightningNode::create(Vec2(300, 1200), Vec2(300, 700), 8, LightningNode::kBranched);
    ASSERT_NE(flash, nullptr);
    scene()->addChild(flash);
    flash->startAction();
    // At least four branches plus the main bolt. The source is the built-in one here, so the exact
    // number varies.
    EXPECT_GE(flash->getBranches()->bolts().size(), 5u);
    frames(1);
    bool lit = false;
    // The bolt runs down x = 300 from y = 1200 to 700 but strays sideways at random, so a band 150
    // points wide on each side is searched until one bright pixel with both red and blue turns up.
    for (float y = 700; y <= 1200 && !lit; y += 2) {
        for (float x = 150; x <= 450 && !lit; x += 1) {
            eng::Color4B c = pixelAt(x, y);
            lit = c.r > 100 && c.b > 100;
        }
    }
    EXPECT_TRUE(lit);
    frames(31);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);

    CapturedLog log;
    // Kind 2 is refused, and so is a flash whose two ends coincide, although LightningBolt itself
    // accepts a zero length. Each refusal logs once.
    EXPECT_EQ(LightningNode::create(Vec2(0, 0), Vec2(10, 10), 4, 2), nullptr);
    EXPECT_EQ(LightningNode::create(Vec2(5, 5), Vec2(5, 5), 4, LightningNode::kBranched), nullptr);
    EXPECT_EQ(log.count("LightningNode"), 2u);
}
