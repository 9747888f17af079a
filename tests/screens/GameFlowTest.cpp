// The road through the game by taps, with the level outcomes forced through the level view
// (the walking itself belongs to the level tests): title, map, level 1 with its tutorial, a win,
// level 2 from the win panel, a loss, a paid revival, a win, home to the map, and a restart
// that finds both levels won and the same balances.
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "app/MainScene.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/GamePlayer.h"
#include "model/Singleton.h"
#include "play/PassView.h"
#include "screens/GameBeginPanel.h"
#include "screens/GameOverAndPanel.h"
#include "screens/GameWinPanel.h"
#include "screens/NoviceGuidePanel.h"
#include "screens/PassIconView.h"
#include "screens/PassManageView.h"
#include "ui/Button.h"

using screentest::findIn;
using screentest::ScreenTest;
using screentest::widget;
using screentest::worldCentre;

namespace {

eng::Node* byTag(eng::Node* root, int tag) {
    if (root->getTag() == tag) return root;
    for (eng::Node* child : root->getChildren())
        if (eng::Node* n = byTag(child, tag)) return n;
    return nullptr;
}

}  // namespace

class GameFlowTest : public ScreenTest {
protected:
    void tapOn(eng::Node* node) {
        ASSERT_NE(node, nullptr);
        run(0.25f);
        Finger f;
        f.tap(worldCentre(node));
        frames(1);
    }
    PassView* level() { return dynamic_cast<PassView*>(scene->m_currentView); }
    PassManageView* map() { return dynamic_cast<PassManageView*>(scene->m_currentView); }
};

TEST_F(GameFlowTest, FromTheTitleThroughTwoLevelsAndBackAfterARestart) {
    // The title lies over the map; its start button shows the map.
    run(1.0f);
    Finger f;
    f.tap({330, 565});
    run(0.5f);
    ASSERT_NE(map(), nullptr);
    EXPECT_EQ(scene->m_currentSceneId, MainScene::kSceneMap);

    tapOn(map()->getIcons().at(0));
    GameBeginPanel* begin = widget<GameBeginPanel>(scene);
    ASSERT_NE(begin, nullptr);
    run(1.0f);
    tapOn(begin->getContent()->getChildByTag(GameBeginPanel::kStartTag));
    ASSERT_NE(level(), nullptr);
    EXPECT_NE(findIn<NoviceGuidePanel>(level()), nullptr) << "level 1 teaches the controls";

    run(1.0f);
    level()->onGameWin();
    GameWinPanel* win = widget<GameWinPanel>(scene);
    ASSERT_NE(win, nullptr);
    run(3.0f);
    tapOn(byTag(win, GameWinPanel::kNextTag));
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(Singleton<GamePassManager>::getInstance()->getCurrentPassId(), 2);

    run(0.5f);
    const int stonesBefore = stones();
    level()->onHeroDead();
    GameOverAndPanel* lose = widget<GameOverAndPanel>(scene);
    ASSERT_NE(lose, nullptr);
    run(1.0f);
    tapOn(lose->getContent()->getChildByTag(GameOverAndPanel::kReliveTag));
    run(0.5f);
    EXPECT_EQ(stones(), stonesBefore - GameOverAndPanel::relivePrice());
    run(3.5f);  // the countdown
    level()->onGameWin();
    win = widget<GameWinPanel>(scene);
    ASSERT_NE(win, nullptr);
    run(3.0f);
    tapOn(byTag(win, GameWinPanel::kHomeTag));
    run(1.0f);
    ASSERT_NE(map(), nullptr);

    const int coinsNow = coins(), stonesNow = stones();
    const int stars = Singleton<GamePlayer>::getInstance()->getStars();
    restartGame();
    EXPECT_EQ(coins(), coinsNow);
    EXPECT_EQ(stones(), stonesNow);
    EXPECT_EQ(Singleton<GamePlayer>::getInstance()->getStars(), stars);
    scene->changeScene(MainScene::kSceneMap, PassManageView::create(true));
    frames(1);
    for (int id : {1, 2}) {
        PassIconView* icon = map()->getIcons().at(id - 1);
        EXPECT_TRUE(icon->getPassModel()->isPassed()) << id;
        EXPECT_GE(icon->getPassModel()->getBestStar(), 1) << id;
    }
    EXPECT_TRUE(map()->getIcons().at(2)->getPassModel()->isOpen());
}
