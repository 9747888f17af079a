/*
 * Runs the button animation recipes on a plain node and checks its scale and height at chosen
 * frames, then whether the action has ended. Each table row builds its own scene, node and action
 * between SetUp and TearDown, so its frame count starts from zero. Times are counted in frames, 60
 * to the second.
 */
#include <cmath>
#include <functional>
#include <string>

#include "action/ActionRecipes.h"
#include "ui/UiFixture.h"

namespace {

class ActionRecipesTest : public UiTest {};

// Scale of a node after running the recipe for a number of frames.
TEST_F(ActionRecipesTest, RecipesPassThroughTheirKeyScalesAndTimes) {
    struct Case {
        const char* name;
        std::function<eng::ActionInterval*()> make;
        int frames;
        float sx, sy;
        float y;  // position offset
    };
    // The frame numbers follow the cycles. The paopao loop is 144 frames long, so 216 is 72 frames
    // into its second round; the pulse takes 108, so 168 is 60 into its second. The jump recipe
    // makes two hops of 24 frames and then four pulses of 108: 48 + 4 * 108 = 480, with the last
    // top at 48 + 324 + 60 = 432.
    const Case cases[] = {
        {"paopao squash", getPaoPaoBtnScaleAction, 72, 1.01f, 0.95f, 0},
        {"paopao stretch", getPaoPaoBtnScaleAction, 144, 0.95f, 1.01f, 0},
        {"paopao second cycle", getPaoPaoBtnScaleAction, 216, 1.01f, 0.95f, 0},
        {"pulse top", getBtnScaleAction, 60, 1.08f, 1.08f, 0},
        {"pulse dip", getBtnScaleAction, 66, 1.06f, 1.06f, 0},
        {"pulse rest", getBtnScaleAction, 108, 1.0f, 1.0f, 0},
        {"pulse again", getBtnScaleAction, 168, 1.08f, 1.08f, 0},
        {"shake squash", getBtnShakeAction, 12, 1.15f, 0.8f, 0},
        {"shake stretch", getBtnShakeAction, 21, 0.85f, 1.08f, 0},
        {"shake end", getBtnShakeAction, 35, 1.0f, 1.0f, 0},
        {"jump up", getBtnJumpScaleAction, 12, 0.8f, 1.1f, 8},
        {"jump down", getBtnJumpScaleAction, 24, 1.0f, 1.0f, 0},
        {"second jump up", getBtnJumpScaleAction, 36, 0.8f, 1.1f, 8},
        {"first pulse", getBtnJumpScaleAction, 48 + 60, 1.1f, 1.1f, 0},
        {"last pulse top", getBtnJumpScaleAction, 48 + 3 * 108 + 60, 1.1f, 1.1f, 0},
        {"jump end", getBtnJumpScaleAction, 480, 1.0f, 1.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        eng::Node* n = eng::Node::create();
        scene->addChild(n);
        n->runAction(c.make());
        frames(c.frames);
        EXPECT_NEAR(n->getScaleX(), c.sx, 2e-3f);
        EXPECT_NEAR(n->getScaleY(), c.sy, 2e-3f);
        // The node starts at y 0, so its position is the offset itself.
        EXPECT_NEAR(n->getPositionY(), c.y, 2e-2f);
        TearDown();
    }
}

TEST_F(ActionRecipesTest, OneShotRecipesEndAndForeverOnesDoNot) {
    struct Case {
        const char* name;
        std::function<eng::ActionInterval*()> make;
        int framesToEnd;  // 0: never ends
    };
    const Case cases[] = {{"shake", getBtnShakeAction, 35},
                          {"jump", getBtnJumpScaleAction, 480},
                          {"pulse", getBtnScaleAction, 0},
                          {"paopao", getPaoPaoBtnScaleAction, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        eng::Node* n = eng::Node::create();
        scene->addChild(n);
        n->runAction(c.make());
        if (c.framesToEnd > 0) {
            // The end is bracketed to absorb rounding of the frame times: a 35-frame shake must
            // still run at frame 33 and be gone at 36.
            frames(c.framesToEnd - 2);
            EXPECT_EQ(n->numberOfRunningActions(), 1u);
            frames(3);
            EXPECT_EQ(n->numberOfRunningActions(), 0u);
        } else {
            // Ten seconds cover more than four paopao cycles (576 frames) and five pulses (540),
            // so a recipe with a finite repeat of that size would show up here.
            frames(600);
            EXPECT_EQ(n->numberOfRunningActions(), 1u);
        }
        TearDown();
    }
}

}  // namespace
