// The level map: drag, tap and fling thresholds, where it opens, the theme clouds and the
// early opening of a theme for stones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ScreensTestSupport.h"
#include "app/MainScene.h"
#include "config/GameConfig.h"
#include "engine/app/Director.h"
#include "engine/label/LabelTTF.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/GamePlayer.h"
#include "model/GameThemeManager.h"
#include "model/Singleton.h"
#include "screens/GameBeginPanel.h"
#include "screens/NotifyLayer.h"
#include "screens/OpenWechatTipPanel.h"
#include "screens/PassIconView.h"
#include "screens/PassManageView.h"
#include "screens/ShopPanel.h"
#include "screens/ThemeOpening.h"
#include "screens/UILayer.h"
#include "ui/Button.h"
#include "ui/Dialog.h"

using screentest::ScreenTest;
using screentest::worldCentre;

namespace {

// Gives the first start panel in the widget container, or null, which the tap test takes to mean
// that the level did not open.
GameBeginPanel* openStartPanel(MainScene* scene) {
    for (eng::Node* n : scene->getWidgetContainer()->getChildren())
        if (auto* panel = dynamic_cast<GameBeginPanel*>(n)) return panel;
    return nullptr;
}

// Looks among the running scene's own children, where dialogs are put, and not in the widget
// container.
Dialog* openDialog() {
    for (eng::Node* n : eng::Director::getInstance()->getRunningScene()->getChildren())
        if (auto* d = dynamic_cast<Dialog*>(n)) return d;
    return nullptr;
}

// A node's extent in the window, lower-left and upper-right corners.
struct Extent {
    float minX, minY, maxX, maxY;
};

// The rectangle is in the node's own points, not its parent's. The two corners are taken as they
// come and are not put in order, so the node must not be flipped or turned.
Extent extentIn(const eng::Node* node, const eng::Rect& local) {
    const eng::Vec2 lo = node->convertToWorldSpace(local.origin);
    const eng::Vec2 hi =
        node->convertToWorldSpace(local.origin + eng::Vec2(local.size.width, local.size.height));
    return {lo.x, lo.y, hi.x, hi.y};
}

Extent extentOf(const eng::Node* node) {
    return extentIn(node, eng::Rect(0, 0, node->getContentSize().width, node->getContentSize().height));
}

// Extents that only touch count as apart: one ending at x 10 and another beginning at x 10 do not
// overlap.
bool apart(const Extent& a, const Extent& b) {
    return a.maxX <= b.minX || b.maxX <= a.minX || a.maxY <= b.minY || b.maxY <= a.minY;
}

}  // namespace

// The tests read the map's place from the y of its layer: 0 with the bottom of the map in view,
// and more negative the further up it is scrolled, down to lowest(). Most build a profile first
// and the map afterwards, then touch it with a Finger and let time run before measuring.
class MapTest : public ScreenTest {
protected:
    // May be called several times in one test. Each call builds a new map from the profile as it
    // then stands, so progress and themes have to be set beforehand.
    PassManageView* showMap(bool focusLatest) {
        hideTitle();
        PassManageView* map = PassManageView::create(focusLatest);
        EXPECT_NE(map, nullptr);
        scene->changeScene(MainScene::kSceneMap, map);
        frames(1);
        return map;
    }
    static float mapY(PassManageView* map) { return map->getMapLayer()->getPositionY(); }
    // The y at which the layer's top meets the window's top. With a view 1000 high and a layer
    // 5000 high it is -4000.
    static float lowest(PassManageView* map) {
        return map->getContentSize().height - map->getMapLayer()->getContentSize().height;
    }
    // Levels count from 1 and icons from 0. An id outside the map makes at() throw rather than
    // read past the end.
    PassIconView* icon(PassManageView* map, int id) { return map->getIcons().at(id - 1); }

    // The open part of the map in the window: above the wood and its buttons, below the top
    // bar's coin and stone boxes and the star total.
    float woodTop(PassManageView* map) {
        // The highest of the wood and the three buttons counts, as a button may stick out above
        // the wood.
        float top = extentOf(map->getChildByTag(PassManageView::kWoodTag)).maxY;
        for (int tag : {PassManageView::kBackTag, PassManageView::kShopTag, PassManageView::kSetTag})
            top = std::max(top, extentOf(map->getChildByTag(tag)).maxY);
        return top;
    }
    float barBottom(PassManageView* map) {
        float bottom = extentOf(map->getChildByTag(PassManageView::kStarsTag)).minY;
        UILayer* bar = scene->getUILayer();
        // The lowest of the three counts, so that a card clear of this line is clear of each of
        // them.
        for (eng::Node* box : {bar->getCoinsIcon(), bar->getStonesIcon()})
            bottom = std::min(bottom, extentOf(box).minY);
        return bottom;
    }
    // The card on a theme's cloud: its picture, the unlock button and "Need N stars".
    static Extent card(PassManageView* map, int theme) {
        // The cloud must still be there: callers pass a theme that is closed. The extent starts
        // from the card's picture and is widened by each part found. The row asking for stars is
        // skipped when the cloud has none.
        eng::Node* cloud = map->getCloud(theme);
        Extent e = extentIn(cloud, PassManageView::kCloudCard);
        for (int tag : {ThemeOpening::forTheme(theme)->unlockTag, PassManageView::kRequireRowTag})
            if (eng::Node* part = cloud->getChildByTag(tag)) {
                const Extent p = extentOf(part);
                e = {std::min(e.minX, p.minX), std::min(e.minY, p.minY), std::max(e.maxX, p.maxX),
                     std::max(e.maxY, p.maxY)};
            }
        return e;
    }
    // Starts at 2, so a call with 1 opens nothing. The reset afterwards keeps the map from playing
    // the clouds' opening for these themes, which would leave clouds on the map while the test
    // measures.
    void openThemesUpTo(int theme) {
        for (int t = 2; t <= theme; ++t) Singleton<GameThemeManager>::getInstance()->unlockTheme(t);
        Singleton<GameThemeManager>::getInstance()->resetOpenAnimationToRun();
    }
};

TEST_F(MapTest, HoldsEveryConfiguredLevelAndStartsAtTheBottomOnAFreshProfile) {
    PassManageView* map = showMap(true);
    EXPECT_EQ(map->getIcons().size(), Singleton<GamePassManager>::getInstance()->getOrderedPassIds().size());
    // The fixed number goes beside the comparison with the manager, which alone would also pass if
    // levels were lost from both.
    EXPECT_EQ(map->getIcons().size(), 60u);
    EXPECT_GT(map->getMapLayer()->getContentSize().height, map->getContentSize().height * 3);
    EXPECT_FLOAT_EQ(mapY(map), 0);  // level 1 lies in the lowest screen
    for (int theme = 2; theme <= 4; ++theme) EXPECT_NE(map->getCloud(theme), nullptr) << theme;
}

TEST_F(MapTest, FocusCentresTheLatestOpenLevelOrTheCurrentOne) {
    // Level 20 lies past theme 2's first level, 16, so that theme is opened too, and its opening
    // animation is dropped before the map is built.
    progress(20, 19);
    Singleton<GameThemeManager>::getInstance()->unlockTheme(2);
    Singleton<GameThemeManager>::getInstance()->resetOpenAnimationToRun();
    PassManageView* map = showMap(true);
    EXPECT_NEAR(worldCentre(icon(map, 20)).y, map->getContentSize().height / 2, 1.0f);

    // Without focus only the level last challenged counts; none was, so the map stays at its bottom.
    map = showMap(false);
    EXPECT_FLOAT_EQ(mapY(map), 0);
}

TEST_F(MapTest, OpeningOnALevelUnderACloudBringsTheCloudsCardClearOfTheTopBar) {
    struct Case {
        // In {29, 28, 3, false, 28, 28} levels up to 29 are open and 28 is won, and the cloud of
        // theme 3 lies above. Without focus on the latest, the map opens on 28, the level last
        // challenged, and not on 29.
        int open, won;
        int theme;       // the closed theme whose cloud lies above
        bool latest;     // focus the latest open level, or the one last challenged
        int challenged;  // 0: none
        int focused;
    } cases[] = {
        {14, 13, 2, true, 0, 14}, {15, 14, 2, false, 15, 15}, {15, 15, 2, true, 0, 15},
        {28, 27, 3, true, 0, 28}, {29, 28, 3, false, 28, 28}, {43, 42, 4, true, 0, 43},
        {45, 45, 4, true, 0, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.focused << " under cloud " << c.theme);
        freshProfile();
        progress(c.open, c.won, 2);
        openThemesUpTo(c.theme - 1);
        if (c.challenged) {
            // Challenging a level also leads to its play screen. The frame lets that happen before
            // the map replaces it.
            Singleton<GamePassManager>::getInstance()->challengePass(c.challenged);
            frames(1);
        }
        PassManageView* map = showMap(c.latest);
        ASSERT_NE(map->getCloud(c.theme), nullptr);
        // Both are measured because they pull against each other: moving the map down to free the
        // card also moves the level towards the wood.
        const Extent k = card(map, c.theme), level = extentOf(icon(map, c.focused));
        EXPECT_LE(k.maxY, barBottom(map)) << "the card's top is under the top bar";
        EXPECT_GE(k.minY, woodTop(map));
        EXPECT_GE(level.minY, woodTop(map)) << "the level opened on went under the wood";
        EXPECT_LE(level.maxY, barBottom(map));
    }
}

TEST_F(MapTest, DraggingByHandBringsEachCloudsWholeCardIntoTheOpenToBePressed) {
    struct Case {
        int theme;
        int lastBefore;  // the won last level of the theme before, which allows the early opening
    } cases[] = {{2, 15}, {3, 30}, {4, 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cloud " << c.theme);
        freshProfile();
        progress(c.lastBefore, c.lastBefore);
        openThemesUpTo(c.theme - 1);
        PassManageView* map = showMap(false);  // no level challenged: the map lies at its bottom
        ASSERT_FLOAT_EQ(mapY(map), 0);
        // Measured afresh on each call, since the card moves with the map.
        auto inOpen = [&] {
            const Extent k = card(map, c.theme);
            return k.maxY <= barBottom(map) && k.minY >= woodTop(map);
        };
        // Slow drags of 120 points by the right edge, clear of the card, each let go and settled.
        for (int drag = 0; drag < 80 && !inOpen(); ++drag) {
            // A card sticking out above the bar's lower edge is pulled down, otherwise the map is
            // pushed up.
            const float dir = card(map, c.theme).maxY > barBottom(map) ? -1.f : 1.f;
            const eng::Vec2 start(map->getContentSize().width - 30, 700);
            Finger f;
            f.down(start);
            // Thirty moves of 4 points, one per frame: 120 points in half a second. The drag arms
            // at 20 points, so the map follows for 100, and the release speed of 240 points a
            // second carries it about 86 further.
            for (int i = 1; i <= 30; ++i) {
                frames(1);
                f.move(start + eng::Vec2(0, dir * 4 * i));
            }
            f.up(start + eng::Vec2(0, dir * 120));
            // Lets the map finish carrying on after the release, so the next measurement is of a
            // map at rest.
            run(0.7f);
        }
        ASSERT_TRUE(inOpen()) << "the map stopped at y " << mapY(map);
        auto* unlock = dynamic_cast<ui::Button*>(
            map->getCloud(c.theme)->getChildByTag(ThemeOpening::forTheme(c.theme)->unlockTag));
        ASSERT_NE(unlock, nullptr);
        Finger f;
        // The press goes through the touch itself, which shows that nothing lies over the button
        // where the drags have left it.
        f.tap(worldCentre(unlock));
        frames(1);
        Dialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr) << "the unlock button did not take the tap";
        // Taken off by hand, or the next cloud's check would find this dialog and pass without a
        // working button.
        dialog->removeFromParent();
        frames(1);
    }
}

TEST_F(MapTest, TheFollowOfferStandsInTheRowOnTheWoodAndOpensItsPanel) {
    // The destructor puts both switches back even when a failed ASSERT leaves the test early. The
    // config is shared, so later tests would otherwise see the changed values.
    struct OutOfReview {
        OutOfReview() {
            GameConfig::shareConfig()->setIsInReview(false);
            GameConfig::shareConfig()->setIsOpenRaiders(true);
        }
        ~OutOfReview() {
            GameConfig::shareConfig()->setIsInReview(true);
            GameConfig::shareConfig()->setIsOpenRaiders(false);
        }
    } outOfReview;
    // The top bar is built anew to show the walkthrough's Tips button beside the row.
    eng::Node* widgets = scene->getWidgetContainer();
    eng::Node* oldBar = widgets->getChildByTag(UILayer::kTag);
    // Read before the bar is removed, because the node may be gone afterwards. The new bar takes
    // over the same order and tag, so it stands where the old one did and is found in the same
    // way.
    const int barZ = oldBar->getZOrder();
    oldBar->removeFromParentAndCleanup(true);
    widgets->addChild(UILayer::create(), barZ, UILayer::kTag);
    PassManageView* map = showMap(true);
    auto* wechat = dynamic_cast<ui::Button*>(map->getChildByTag(PassManageView::kWechatTag));
    ASSERT_NE(wechat, nullptr);
    ASSERT_NE(wechat->getLabelNode(), nullptr);
    const Extent wood = extentOf(map->getChildByTag(PassManageView::kWoodTag));
    const Extent settings = extentOf(map->getChildByTag(PassManageView::kSetTag));
    // The label is measured apart from the button, as its text may reach beyond the button's own
    // size.
    for (const Extent& e : {extentOf(wechat), extentOf(wechat->getLabelNode())}) {
        EXPECT_GE(e.minX, settings.maxX) << "over the settings button";
        EXPECT_LE(e.maxX, wood.maxX);
        EXPECT_GE(e.minY, 0) << "cut by the screen's bottom";
        EXPECT_LE(e.maxY, woodTop(map)) << "over the map";
        for (eng::Node* n : scene->getUILayer()->getChildren()) {
            auto* tips = dynamic_cast<ui::Button*>(n);
            // The Tips button is known by its place: a button of the top bar that lies wholly
            // below the wood's upper edge. Others up in the bar cannot meet the row and are passed
            // over.
            if (tips && extentOf(tips).maxY < wood.maxY) {
                EXPECT_TRUE(apart(e, extentOf(tips))) << "over the Tips button";
            }
        }
    }
    Finger f;
    f.tap(worldCentre(wechat));
    frames(1);
    EXPECT_NE(screentest::widget<OpenWechatTipPanel>(scene), nullptr);
}

// The threshold is 16 points on each axis: 16 is still a tap, 17 is a drag.
TEST_F(MapTest, ShortDragsNeverMoveAndTheFirstMoveOverTheThresholdOnlyArms) {
    PassManageView* map = showMap(true);
    const eng::Vec2 start(320, 800);
    Finger f;
    f.down(start);
    f.move(start + eng::Vec2(0, -16));
    // Each axis is judged alone: 16 sideways and 16 down make about 22.6 along the diagonal and
    // still do not count.
    f.move(start + eng::Vec2(16, -16));
    EXPECT_FALSE(map->isMoved());
    EXPECT_FLOAT_EQ(mapY(map), 0);
    f.move(start + eng::Vec2(0, -17));
    EXPECT_TRUE(map->isMoved());
    EXPECT_FLOAT_EQ(mapY(map), 0) << "the arming move itself must not scroll";
    // Scrolling is counted from the arming point, not from the first touch: -47 less -17 gives
    // -30.
    f.move(start + eng::Vec2(0, -47));
    EXPECT_FLOAT_EQ(mapY(map), -30);
    // Dragging past the bottom edge is refused rather than clamped.
    f.move(start + eng::Vec2(0, 200));
    EXPECT_FLOAT_EQ(mapY(map), -30);
}

// The drift limit is the same 16 points on each axis that keeps a drag from starting, so a touch
// either opens a level or scrolls the map.
TEST_F(MapTest, TapsOpenOnlyOpenLevelsWithinTheDriftLimits) {
    struct Case {
        float dx, dy;
        int level;
        bool opens;
    } cases[] = {
        {0, 0, 1, true},   {16, 0, 1, true},  {0, 16, 1, true}, {-16, -16, 1, true},
        {0, 17, 1, false}, {17, 0, 1, false}, {0, 0, 2, false},  // level 2 is still closed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " on level " << c.level);
        PassManageView* map = showMap(true);
        // The map is new in each case, so the icon's place is asked for again.
        const eng::Vec2 p = worldCentre(icon(map, c.level));
        Finger f;
        f.down(p);
        f.move(p + eng::Vec2(c.dx, c.dy));
        f.up(p + eng::Vec2(c.dx, c.dy));
        frames(1);
        GameBeginPanel* panel = openStartPanel(scene);
        EXPECT_EQ(panel != nullptr, c.opens);
        if (panel) {
            EXPECT_EQ(panel->getPassId(), c.level);
            EXPECT_EQ(scene->m_modalPanelCount, 1);
            // The panel has to go before the next case, which expects exactly one modal panel and
            // looks for the first start panel it can find.
            panel->removeFromParent();
        }
        frames(1);
    }
}

// The map first follows the finger and, once let go, runs on by 0.36 seconds' worth of the average
// speed of the drag, stopping at either end of the map.
TEST_F(MapTest, FlingCarriesOnByTheReleaseSpeedWithinTheMapEdges) {
    struct Case {
        float dragY;   // finger travel from the start, down is negative
        int frames;    // how long the drag took
        float startY;  // map position when the touch began
    } cases[] = {
        {-120, 12, 0},
        {-120, 6, 0},
        {120, 6, -2000},
        {90, 6, -100} /* would pass the bottom */,
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dragY << " in " << c.frames << " frames from " << c.startY);
        PassManageView* map = showMap(true);
        map->getMapLayer()->setPositionY(c.startY);
        const eng::Vec2 start(320, 700);
        // The first move goes 20 points, over the threshold of 16, and only arms the drag. The map
        // follows what comes after it.
        const float arm = c.dragY > 0 ? 20 : -20;
        Finger f;
        f.down(start);
        f.move(start + eng::Vec2(0, arm));
        for (int i = 1; i <= c.frames; ++i) {
            frames(1);
            // The rest of the way is spread evenly over the frames, so the last move ends exactly
            // where the finger is lifted.
            f.move(start + eng::Vec2(0, arm + (c.dragY - arm) * i / c.frames));
        }
        f.up(start + eng::Vec2(0, c.dragY));
        const float followed = c.startY + (c.dragY - arm);
        // Takes 60 frames a second. For -120 in 12 frames the speed is 600, so the map follows to
        // -100 and is carried 216 further, to -316. For 90 in 6 frames from -100 it follows to
        // -30, and the 324 carried on would end at 294, so it stops at 0.
        const float carried = (c.dragY > 0 ? 1 : -1) * std::fabs(c.dragY) / (c.frames / 60.0f) * 0.36f;
        // Checked before any time runs, because the carrying on is spread over the following
        // frames and has not begun to move the map yet.
        EXPECT_NEAR(mapY(map), followed, 0.01f);
        run(0.7f);
        EXPECT_NEAR(mapY(map), std::clamp(followed + carried, lowest(map), 0.f), 1.0f);
    }
    // A hard fling towards the top stops with the map's top at the window's top.
    PassManageView* map = showMap(true);
    Finger f;
    f.down({320, 1000});
    f.move({320, 900});
    f.move({320, 400});
    f.up({320, 300});
    run(0.7f);
    EXPECT_FLOAT_EQ(mapY(map), lowest(map));
}

// No frame passes between touch and release and the finger does not move up or down, so both the
// distance and the time behind the release speed are zero. The map's y must still come out as an
// ordinary number, unchanged.
TEST_F(MapTest, ASidewaysDragReleasedInItsFirstFrameLeavesTheMapWhereItIs) {
    PassManageView* map = showMap(true);
    map->getMapLayer()->setPositionY(-500);
    Finger f;
    f.down({300, 700});
    // Thirty points sideways are over the threshold, so this is a drag and not a tap, though it
    // has no vertical part.
    f.move({330, 700});
    f.up({330, 700});
    run(0.7f);
    EXPECT_FLOAT_EQ(mapY(map), -500);
}

// Unlocked without the reset the other tests use, so the opening is still due when the map is
// built.
TEST_F(MapTest, AThemeOpenedWhileAwayShowsItsCloudOnceThenNever) {
    Singleton<GameThemeManager>::getInstance()->unlockTheme(3);
    PassManageView* map = showMap(true);
    ASSERT_NE(map->getCloud(3), nullptr);
    EXPECT_NE(map->getCloud(3)->getActionByTag(PassManageView::kCloudActionTag), nullptr);
    // The opening counts as shown as soon as the map has started it, not when it ends, so leaving
    // the map halfway does not bring it back.
    EXPECT_EQ(Singleton<GameThemeManager>::getInstance()->getOpenAnimationToRun(), 0);
    run(3.0f);
    EXPECT_EQ(map->getCloud(3), nullptr);
    map = showMap(true);
    EXPECT_EQ(map->getCloud(3), nullptr);
    EXPECT_NE(map->getCloud(2), nullptr);
}

TEST_F(MapTest, ACloudAsksForStarsOnlyWhileSomeAreMissing) {
    GameThemeManager* themes = Singleton<GameThemeManager>::getInstance();
    // Exactly the stars theme 2 asks for, so none are missing. Its cloud is still there, since
    // having the stars does not by itself unlock the theme, while theme 3 asks for more.
    Singleton<GamePlayer>::getInstance()->setStars(themes->getRequireStars(2));
    PassManageView* map = showMap(true);
    ASSERT_NE(map->getCloud(2), nullptr);
    ASSERT_NE(map->getCloud(3), nullptr);
    EXPECT_EQ(map->getCloud(2)->getChildByTag(PassManageView::kRequireRowTag), nullptr) << "Need 0 stars";
    EXPECT_NE(map->getCloud(3)->getChildByTag(PassManageView::kRequireRowTag), nullptr);
}

// The latest open level must be the last one of the theme before, and it must be won. The question
// and the remembered theme go together: either both appear or neither does.
TEST_F(MapTest, EarlyOpeningNeedsTheWonLastLevelOfThePreviousTheme) {
    struct Case {
        int open, won;
        int unlockTag;
        bool asks;
    } cases[] = {
        {15, 15, -305, true},   // the desert, after the sea's last level
        {15, 14, -305, false},  // level 15 open but not won
        {14, 14, -305, false},  // the latest open level is not 15
        {15, 15, -306, false},  // the forest needs level 30
        {15, 15, -1, false},    // no theme's button
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.open << "/" << c.won << " tag " << c.unlockTag);
        freshProfile();
        progress(c.open, c.won);
        PassManageView* map = showMap(true);
        // A bare button with nothing but a tag is enough, as the handler tells the theme by the
        // tag. That allows tags the map would not offer at this point.
        ui::Button* b = ui::Button::create(eng::Node::create(), nullptr, nullptr);
        b->setTag(c.unlockTag);
        map->onUnlockBtnClicked(b);
        // The expected theme is 2 wherever the question comes up, as the only such case uses the
        // desert's button. 0 means no theme is waiting to be opened.
        EXPECT_EQ(Singleton<GamePassManager>::getInstance()->getEarlyOpenTheme(), c.asks ? 2 : 0);
        Dialog* dialog = openDialog();
        EXPECT_EQ(dialog != nullptr, c.asks);
        if (dialog) dialog->removeFromParent();
    }
}

TEST_F(MapTest, ConfirmingTheEarlyOpeningPaysAndOpensTheFirstLevel) {
    progress(15, 15);
    setStones(12);
    PassManageView* map = showMap(true);
    auto* unlock = dynamic_cast<ui::Button*>(map->getCloud(2)->getChildByTag(-305));
    ASSERT_NE(unlock, nullptr);
    Finger f;
    const eng::Vec2 onButton = worldCentre(unlock);
    // Scrolls the map until the button stands at height 683, clear of the bars. With the button at
    // 900 the layer goes down by 217, and the button with it.
    map->getMapLayer()->setPositionY(map->getMapLayer()->getPositionY() - (onButton.y - 683));
    frames(1);
    // Asked for anew, because the button has moved with the map since onButton was taken.
    f.tap(worldCentre(unlock));
    frames(1);
    Dialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // Gives the dialog time to come to rest, so that the tap lands on the button's final place.
    run(1.0f);
    f.tap(worldCentre(dialog->getFirstButton()));
    run(1.0f);
    // 12 stones less the price of 10.
    EXPECT_EQ(stones(), 2);
    EXPECT_TRUE(Singleton<GameThemeManager>::getInstance()->isThemeOpened(2));
    EXPECT_TRUE(Singleton<GamePassManager>::getInstance()->getPassModel(16)->isOpen());
    // The icon is checked besides the manager, so that the map already on screen shows the level
    // as open without being built again.
    EXPECT_TRUE(icon(map, 16)->getPassModel()->isOpen());
    EXPECT_TRUE(analyticsHas("open_theme_shamo"));
    EXPECT_TRUE(analyticsHas("open_desert_theme_early"));
    run(3.0f);
    EXPECT_EQ(map->getCloud(2), nullptr);
    // The cloud's opening has played on this map, so the next visit must not play it again.
    EXPECT_EQ(Singleton<GameThemeManager>::getInstance()->getOpenAnimationToRun(), 0);
}

TEST_F(MapTest, TooFewStonesLeaveTheThemeClosedSayWhyAndOpenTheShop) {
    progress(15, 15);
    // One short of the price of 10, the closest amount that must still be refused.
    setStones(9);
    PassManageView* map = showMap(true);
    auto* unlock = dynamic_cast<ui::Button*>(map->getCloud(2)->getChildByTag(-305));
    ASSERT_NE(unlock, nullptr);
    const eng::Vec2 onButton = worldCentre(unlock);
    map->getMapLayer()->setPositionY(map->getMapLayer()->getPositionY() - (onButton.y - 683));
    frames(1);
    Finger f;
    f.tap(worldCentre(unlock));
    frames(1);
    Dialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    run(1.0f);
    // Earlier notices may still be listed, so the count is taken just before the tap. It is then
    // also the index of the first new message.
    const size_t notices = scene->getNotifyLayer()->getMessageCount();
    f.tap(worldCentre(dialog->getFirstButton()));
    run(1.0f);
    EXPECT_EQ(stones(), 9);
    EXPECT_FALSE(Singleton<GameThemeManager>::getInstance()->isThemeOpened(2));
    EXPECT_FALSE(Singleton<GamePassManager>::getInstance()->getPassModel(16)->isOpen());
    // The cloud must stay, or the map would show a theme as open that the manager still holds
    // closed.
    EXPECT_NE(map->getCloud(2), nullptr);

    ASSERT_EQ(scene->getNotifyLayer()->getMessageCount(), notices + 1) << "nothing says why";
    auto* notice = dynamic_cast<eng::LabelTTF*>(scene->getNotifyLayer()->getMessage(notices));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getString(), "Not enough stones: 10 needed, you have 9");
    ShopPanel* shop = screentest::widget<ShopPanel>(scene);
    ASSERT_NE(shop, nullptr) << "nothing offers the shop";
    EXPECT_EQ(shop->getPage(), 2);
    EXPECT_EQ(shop->getTouchPriority(), ShopPanel::kOpenPriority);
}

TEST_F(MapTest, TheStonePriceIsARemoteParameter) {
    // Set before anything asks for the price. With 3 stones in hand the opening works only if the
    // price is really 3, and it shows that having exactly the price is enough.
    setRemoteParams("openShaMoStones=3\n");
    progress(15, 15);
    setStones(3);
    PassManageView* map = showMap(true);
    // Does by hand what pressing the unlock button does, so that openNextTheme() can be called
    // without going through the dialog.
    Singleton<GamePassManager>::getInstance()->setEarlyOpenTheme(2);
    map->openNextTheme();
    EXPECT_EQ(stones(), 0);
    EXPECT_TRUE(Singleton<GameThemeManager>::getInstance()->isThemeOpened(2));
}

TEST_F(MapTest, BackGoesToTheTitleOnlyWithoutModalPanels) {
    showMap(true);
    // The count alone is set and no panel is put up, so it is this number that holds Back on the
    // map.
    scene->m_modalPanelCount = 1;
    eng::Director::getInstance()->getKeypadDispatcher()->dispatchBack();
    frames(1);
    EXPECT_EQ(scene->m_currentSceneId, MainScene::kSceneMap);
    // Set back by hand, as no panel is there to lower it. The same press then leads to the title,
    // which shows that the first one was held back by the count.
    scene->m_modalPanelCount = 0;
    eng::Director::getInstance()->getKeypadDispatcher()->dispatchBack();
    frames(1);
    EXPECT_EQ(scene->m_currentSceneId, MainScene::kSceneTitle);
}
