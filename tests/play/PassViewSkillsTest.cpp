// Skill effects in a level: the private clock's scale under slow, stop and pause, the ice, and
// the hidden, blinking hero.
#include <gtest/gtest.h>

#include "LevelTest.h"
#include "config/ConfigRows.h"
#include "engine/app/Director.h"
#include "engine/label/LabelTTF.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"
#include "model/GamePlayer.h"
#include "model/GameSkill.h"
#include "model/Singleton.h"
#include "play/LevelSprites.h"
#include "play/PassView.h"
#include "play/PlayerSprite.h"
#include "play/VirtualFingers.h"
#include "ui/Dialog.h"
#include "ui/ShadowLabel.h"

namespace {

// The ids of the config rows. The level takes these in onUseSkill, while the buttons and
// recoverGame use the small types: 1 for slow, 2 for stop and 3 for hide.
constexpr int kSlow = 101, kStop = 201, kHide = 301;

class PassViewSkillsTest : public LevelTest {
protected:
    // The profile is cleared before the level is built, so nothing owned in an earlier test can
    // reach the new view.
    void SetUp() override {
        LevelTest::SetUp();
        freshProfile();  // no skill held, no use left
        build();
        untilStarted();
    }
    // The speed of the monsters' clock: 1 is normal, 0.5 slowed and 0 frozen.
    float scale() const { return view->getPrivateScheduler()->getTimeScale(); }
    // Reads the length from the config row at the time of the call, so a test that uses it follows
    // the configured value.
    static float effectTime(int id) { return static_cast<float>(cfg::skillRow(id).effectTime); }
};

// The scales are multiplied, so 0 x 0.5 is 0. When stop ends first the scale does not go back to
// 0.5: it stays at 0 until slow has ended too, and then becomes 1.
TEST_F(PassViewSkillsTest, SlowDuringStopStaysFrozenUntilBothEnd) {
    view->onUseSkill(kStop);
    EXPECT_FLOAT_EQ(scale(), 0);
    // The ice is a child of the monster, so the number of children tells whether it is frozen to
    // the eye. It goes when stop ends, even though the clock still stands still.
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
    // The types are 1 and 2, so 3 - firstEnd is always the other one. The second round also starts
    // from a clean scale of 1, because the first ended both effects.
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
    // Half of the effect in frames: its seconds times 60, divided by two.
    int half = static_cast<int>(effectTime(kSlow) * 30);
    frames(half);
    view->onPauseGame();
    // One and a half times the whole effect. If paused time counted, slow would be long over at
    // the check below.
    frames(half * 3);
    view->onResumeGame();
    EXPECT_TRUE(view->isSlowActive()) << "paused time does not count";
    // The second half with two frames to spare. The halves before and after the pause have to add
    // up to the full time.
    frames(half + 2);
    EXPECT_FALSE(view->isSlowActive());
    EXPECT_FLOAT_EQ(scale(), 1);
}

TEST_F(PassViewSkillsTest, HideLetsMonstersThroughAndBlinksItsLastThreeSeconds) {
    PlayerSprite* hero = view->getHero();
    // A longer hide is quiet until its last 3 s; the shipped one (3 s) blinks from its first frame.
    const int shipped = cfg::skillRow(kHide).effectTime;
    // The longer time runs first and the shipped one last, so the final round also puts the config
    // row back to its own value.
    for (int seconds : {6, shipped}) {
        runLua("SkillConfig.rows[301].effect_time = " + std::to_string(seconds));
        view->onUseSkill(kHide);
        EXPECT_TRUE(hero->isHidden());
        EXPECT_EQ(hero->getOpacity(), PlayerSprite::kHiddenOpacity);
        // For 6 s this is 180 quiet frames out of 360; for 3 s it is 0 out of 180, with no quiet
        // part at all.
        const int quiet = (seconds - 3) * 60, total = seconds * 60;
        int blinking = 0;
        // Ends three frames before the full time, after 357 or 177 frames, so the effect must
        // still be active in each pass.
        for (int i = 1; i < total - 2; ++i) {
            // Puts the hero onto the moving monster before each frame, so a single unprotected
            // frame would kill him.
            hero->setPosition(view->getMonsters()[0]->getPosition());
            frames(1);
            ASSERT_FALSE(hero->isDead()) << seconds << " s, frame " << i;
            ASSERT_TRUE(view->isHideActive()) << seconds << " s, frame " << i;
            // Together with the next check this leaves the frames from one before to one after the
            // change open, as the timer may fall on either side. For 6 s those are 179 to 181.
            if (i < quiet - 1) {
                ASSERT_FALSE(hero->isBlinking()) << seconds << " s, frame " << i;
            }
            if (i > quiet + 1) {
                ASSERT_TRUE(hero->isBlinking()) << seconds << " s, frame " << i;
            }
            blinking += hero->isBlinking();
        }
        // The frames that have to blink are 182 to 357 for 6 s and 2 to 177 for 3 s. That is 176
        // both times, the 180 frames of three seconds less the 4 allowed.
        EXPECT_GE(blinking, 180 - 4) << seconds << " s: the last 3 s blink";
        hero->setPosition(cell(1, 1));  // far from the monster's corridor
        // Brings the count to 363 or 183, just past the end. The hero was moved away first,
        // because he can be caught from then on.
        frames(6);
        EXPECT_FALSE(view->isHideActive()) << seconds << " s";
        EXPECT_FALSE(hero->isHidden());
        EXPECT_FALSE(hero->isBlinking());
        EXPECT_EQ(hero->getOpacity(), 255);
    }
    EXPECT_EQ(shipped, 3) << "the shipped hide is the short case";
}

// An id without an effect must be ignored quietly: no effect starts and the monsters keep their
// speed.
TEST_F(PassViewSkillsTest, AnUnknownSkillDoesNothing) {
    view->onUseSkill(999);
    EXPECT_FALSE(view->isSlowActive() || view->isStopActive() || view->isHideActive());
    EXPECT_FLOAT_EQ(scale(), 1);
}

}  // namespace

namespace {

TEST_F(PassViewSkillsTest, ASkillButtonBuysUsesOfAnOwnedSkill) {
    GamePlayer* player = Singleton<GamePlayer>::getInstance();
    GameSkill* skills = Singleton<GameSkill>::getInstance();
    // A price of 4 does not divide the stones below evenly, so the rounding shows.
    runLua("SkillConfig.rows[101].buy_cost_stones = 4; SkillConfig.rows[201].buy_cost_stones = 4");
    struct Case {
        // Whole uses are bought and the rest is kept: 23 stones at 4 each give 5 uses for 20 and
        // leave 3; 7 stones give 1 use for 4 and also leave 3.
        int type, skill, stones, bought, left;
    } cases[] = {{1, kSlow, 23, 5, 3}, {2, kStop, 7, 1, 3}};
    for (const Case& c : cases) {
        player->addSkill(c.skill);
        // The skill is owned but has no use left. This is the state in which a click buys instead
        // of just using.
        ASSERT_EQ(skills->getSkillInfo(c.skill)->useableCount, 0);
        player->setStones(c.stones, true);
        view->onSkillBtnClicked(c.type);
        EXPECT_EQ(player->getStones(), c.left) << "skill " << c.skill;
        // The click that buys also starts the effect, so the count ends one below what was paid
        // for: 4 for slow and 0 for stop.
        EXPECT_EQ(skills->getSkillInfo(c.skill)->useableCount, c.bought - 1) << "bought, then one used";
    }
    EXPECT_TRUE(view->isSlowActive());
    EXPECT_TRUE(view->isStopActive());
    // Ends both effects, so that the check below can tell whether the failed purchase started slow
    // again.
    view->recoverGame(1);
    view->recoverGame(2);

    // Too few stones to buy: nothing happens.
    runLua("SkillConfig.rows[101].buy_cost_stones = 40");
    frames(1);
    player->setStones(3, true);
    // The uses bought above are put aside and the count set to 0; otherwise the click would spend
    // one of them and never come to the price.
    int uses = skills->getSkillInfo(kSlow)->useableCount;
    skills->getSkillInfo(kSlow)->useableCount = 0;
    view->onSkillBtnClicked(1);
    EXPECT_EQ(player->getStones(), 3);
    EXPECT_FALSE(view->isSlowActive());
    skills->getSkillInfo(kSlow)->useableCount = uses;

    // Replaces the prices set for this test, since the config rows are changed in place.
    runLua("SkillConfig.rows[101].buy_cost_stones = 1; SkillConfig.rows[201].buy_cost_stones = 2");
}

}  // namespace

namespace {

// Looks at the direct children of the scene and returns the first dialog, or null if there is
// none, which the tests use to show that no question was asked.
Dialog* dialogOn(eng::Scene* scene) {
    for (eng::Node* c : scene->getChildren())
        if (auto* d = dynamic_cast<Dialog*>(c)) return d;
    return nullptr;
}

// A tap on the middle of a node, through the touch dispatch.
void tapOn(eng::Node* node) {
    // The middle is taken in the node's own space and then converted, so its anchor, its parents
    // and their scale do not matter to the caller.
    eng::Size s = node->getContentSize();
    VirtualFingers(650).tap(node->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2)));
}

TEST_F(PassViewSkillsTest, ASkillNotOwnedIsOfferedByTheOpenSkillDialog) {
    GamePlayer* player = Singleton<GamePlayer>::getInstance();
    enum Answer { kOpen, kCross, kBack };
    // The order counts: hide is refused twice, by the cross and by Back, before it is opened. Once
    // opened it is owned, and the button would no longer ask. A null text skips the checks of the
    // message.
    struct Case {
        int type, skill, price;
        Answer answer;
        const char* text;
    } cases[] = {
        {3, kHide, 5, kCross, "Hide is locked. Open it now for 5 stones?\nMonsters cannot touch you"},
        {3, kHide, 5, kBack, nullptr},
        {3, kHide, 5, kOpen, nullptr},
        // Free, but still asked.
        {1, kSlow, 0, kOpen, "Slow is locked. Open it now for 0 stones?\nSlows every monster down"},
    };
    // Too few stones for the price: no question at all.
    player->setStones(4, true);
    // Four stones against a price of 5. The level must not pause either, as there would be no
    // dialog to resume it.
    view->onSkillBtnClicked(3);
    EXPECT_EQ(dialogOn(scene), nullptr);
    EXPECT_FALSE(view->isPaused());

    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", answer " << c.answer);
        // Set again for each row, so the amounts checked at the end do not depend on the answers
        // before.
        player->setStones(8, true);
        view->onSkillBtnClicked(c.type);
        Dialog* dialog = dialogOn(scene);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(view->isPaused()) << "paused behind the question";
        EXPECT_EQ(dialog->getZOrder(), Dialog::kZOrder);
        if (c.text) {
            auto* message = dynamic_cast<eng::LabelTTF*>(dialog->getMessageNode());
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->getString(), c.text);
            EXPECT_FLOAT_EQ(message->getFontSize(), 26);
            EXPECT_FLOAT_EQ(message->getDimensions().width, 346);
            EXPECT_EQ(message->getColor(), eng::Color3B(140, 70, 18));
        }
        // The background, the title on its top edge, one centred button saying "Open now".
        eng::Node* container = dialog->getContainer();
        auto* back = dynamic_cast<eng::Sprite*>(container->getChildren()[0]);
        ASSERT_NE(back, nullptr);
        // Compares texture objects, not file names. This works because asking the cache for the
        // same path gives the texture that the sprite already uses.
        EXPECT_EQ(back->getTexture(), eng::TextureCache::getInstance().addImage("ui/dialog_back_2.png"));
        eng::Texture2D* titleImage = eng::TextureCache::getInstance().addImage(
            Singleton<GameSkill>::getInstance()->getDialogTilePath(c.skill));
        ASSERT_NE(titleImage, nullptr);
        eng::Sprite* title = nullptr;
        // The title has no tag, so it is found as the child that shows the skill's picture.
        for (eng::Node* n : container->getChildren())
            if (auto* sp = dynamic_cast<eng::Sprite*>(n); sp && sp->getTexture() == titleImage) title = sp;
        ASSERT_NE(title, nullptr) << "the skill's title picture";
        // Both top lines show, inside the box and clear of the title.
        const eng::Rect box(0, 0, container->getContentSize().width, container->getContentSize().height);
        for (int tag : {Dialog::kTopLineLeftTag, Dialog::kTopLineRightTag}) {
            eng::Node* line = container->getChildByTag(tag);
            ASSERT_NE(line, nullptr) << tag;
            EXPECT_TRUE(line->isVisible()) << tag;
            const eng::Rect r = line->boundingBox();
            // Two opposite corners inside the box are enough to prove that the whole upright
            // rectangle is inside.
            EXPECT_TRUE(box.containsPoint(r.origin) && box.containsPoint({r.getMaxX(), r.getMaxY()}))
                << tag << ": line [" << r.getMinX() << ", " << r.getMaxX() << "] in a box " << box.size.width
                << " wide";
            const eng::Rect t = title->boundingBox();
            // Two rectangles cross only if they overlap both sideways and up and down, so all four
            // conditions together mean a crossing. Edges that just meet are allowed.
            EXPECT_FALSE(r.getMaxX() > t.getMinX() && r.getMinX() < t.getMaxX() &&
                         r.getMaxY() > t.getMinY() && r.getMinY() < t.getMaxY())
                << tag << ": line across the title";
        }
        EXPECT_EQ(title->getPosition(),
                  eng::Vec2(container->getContentSize().width / 2, container->getContentSize().height));
        EXPECT_EQ(dialog->getButtonMode(), 0);
        EXPECT_EQ(dialog->getSecondButton(), nullptr);
        ImageButton* open = dialog->getFirstButton();
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->getTouchPriority(), -99);
        ui::ShadowLabel* label = nullptr;
        for (eng::Node* n : open->getChildren())
            if (auto* l = dynamic_cast<ui::ShadowLabel*>(n)) label = l;
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "Open now");

        // The dialog comes in with an animation, so a second passes before anything is tapped. The
        // level has to stay paused meanwhile.
        frames(60);  // it has come in
        EXPECT_TRUE(view->isPaused());
        switch (c.answer) {
            case kOpen:
                tapOn(open);
                break;
            case kCross:
                tapOn(dialog->getCloseButton());
                break;
            case kBack:
                eng::Director::getInstance()->getKeypadDispatcher()->dispatchBack();
                break;
        }
        // Checked without running a frame: the answer alone must not resume play while the dialog
        // is still on the screen.
        EXPECT_TRUE(view->isPaused()) << "until the dialog has gone";
        frames(60);
        EXPECT_EQ(dialogOn(scene), nullptr);
        EXPECT_FALSE(view->isPaused());
        if (c.answer == kOpen) {
            // For hide 8 - 5 leaves 3. Slow costs nothing, so all 8 stay, and the skill is opened
            // all the same.
            EXPECT_EQ(player->getStones(), 8 - c.price);
            EXPECT_TRUE(player->hasSkillType(c.type));
            EXPECT_EQ(Singleton<GameSkill>::getInstance()->getSkillInfo(c.skill)->useableCount, 4)
                << "five opened, one used at once";
            EXPECT_TRUE(c.type == 3 ? view->isHideActive() : view->isSlowActive());
        } else {
            // Refusing by the cross and by Back have to come to the same: nothing paid, nothing
            // owned and no effect started.
            EXPECT_EQ(player->getStones(), 8);
            EXPECT_FALSE(player->hasSkillType(c.type));
            EXPECT_FALSE(view->isHideActive());
        }
    }
}

TEST_F(PassViewSkillsTest, AnOwnedSkillWithoutAPriceIsNotForSale) {
    GamePlayer* player = Singleton<GamePlayer>::getInstance();
    GameSkill* skills = Singleton<GameSkill>::getInstance();
    // Makes a new row and copies the saved fields into it. The saved table itself is not handed
    // out, so the next change to the row cannot spoil it and it can be used again and again.
    const std::string restore =
        "SkillConfig.rows[101] = {}; for k, v in pairs(SavedSlowRow) do SkillConfig.rows[101][k] = v end";
    // Has to run before the first change, as the restoring code reads SavedSlowRow.
    runLua("SavedSlowRow = {}; for k, v in pairs(SkillConfig.rows[101]) do SavedSlowRow[k] = v end");
    // A missing price, a negative one and a missing row. None of them may be taken for a price of
    // 0, which would give uses away.
    const char* const breaks[] = {
        "SkillConfig.rows[101].buy_cost_stones = nil",
        "SkillConfig.rows[101].buy_cost_stones = -3",
        "SkillConfig.rows[101] = nil",
    };
    player->addSkill(kSlow);
    for (const char* broken : breaks) {
        runLua(broken);
        player->setStones(10, true);
        // Counts the matching log lines beforehand, so the check below asks for exactly one new
        // line per click, whatever was logged earlier.
        size_t lines = logged("not for sale");
        view->onSkillBtnClicked(1);
        EXPECT_EQ(player->getStones(), 10) << broken;
        EXPECT_EQ(skills->getSkillInfo(kSlow)->useableCount, 0) << broken << ": no free uses";
        EXPECT_FALSE(view->isSlowActive()) << broken;
        EXPECT_EQ(logged("not for sale"), lines + 1) << broken;
        // Restored in each round, so the next breakage is tried on a whole row and not on top of
        // the last one.
        runLua(restore);
    }
    // Not held and without a row: not offered either.
    player->removeSkill(kSlow);
    // Without ownership the click would lead to the question about opening the skill. With no row
    // there is nothing to offer, so neither a dialog nor a pause may follow.
    runLua("SkillConfig.rows[101] = nil");
    view->onSkillBtnClicked(1);
    EXPECT_EQ(dialogOn(scene), nullptr);
    EXPECT_FALSE(view->isPaused());
    // The row was removed once more for the last check, so it is put back before the test ends.
    runLua(restore);
}

}  // namespace
