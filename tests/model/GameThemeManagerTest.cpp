// Themes: which are open, their star requirements, and the opening the map still has to play.
#include <gtest/gtest.h>

#include <fstream>

#include "ModelTestSupport.h"
#include "model/GamePlayer.h"
#include "model/GameThemeManager.h"
#include "model/Singleton.h"
#include "platform/RemoteParameters.h"

namespace {

class GameThemeManagerTest : public modeltest::ModelTest {
protected:
    GameThemeManager* themes() { return Singleton<GameThemeManager>::getInstance(); }
};

TEST_F(GameThemeManagerTest, AFreshInstallOpensOnlyTheSeaWithTheBuiltInRequirements) {
    struct Case {
        int id;
        bool opened;
        int stars;
    };
    // A requirement of 0 does not by itself mean open: theme 1 needs 0 and is open, while 0 and 5
    // lie outside the four themes and answer closed with 0.
    const Case cases[] = {{1, true, 0},    {2, false, 35}, {3, false, 60},
                          {4, false, 100}, {0, false, 0},  {5, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(themes()->isThemeOpened(c.id), c.opened);
        EXPECT_EQ(themes()->getRequireStars(c.id), c.stars);
    }
    EXPECT_EQ(themes()->getOpenAnimationToRun(), 0);
}

TEST_F(GameThemeManagerTest, UnlockingOpensOneThemeAndTheLatestUnlockWaitsForItsAnimation) {
    // Theme 3 goes first to show that unlocking needs no order and does not open theme 2 along the
    // way.
    themes()->unlockTheme(3);
    EXPECT_TRUE(themes()->isThemeOpened(3));
    EXPECT_FALSE(themes()->isThemeOpened(2));
    EXPECT_EQ(themes()->getOpenAnimationToRun(), 3);
    themes()->unlockTheme(2);
    // There is one slot for the waiting animation, so unlocking 2 replaces the 3 that was still
    // waiting.
    EXPECT_EQ(themes()->getOpenAnimationToRun(), 2);

    restartGame();
    EXPECT_TRUE(themes()->isThemeOpened(2));
    EXPECT_TRUE(themes()->isThemeOpened(3));
    EXPECT_FALSE(themes()->isThemeOpened(4));
    EXPECT_EQ(themes()->getOpenAnimationToRun(), 2);
    themes()->resetOpenAnimationToRun();
    // The second restart shows that the reset itself was stored; without that the 2 would come
    // back from disk.
    restartGame();
    EXPECT_EQ(themes()->getOpenAnimationToRun(), 0);
}

TEST_F(GameThemeManagerTest, UnlockingAThemeThatIsNotThereIsLoggedAndIgnored) {
    themes()->unlockTheme(7);
    EXPECT_TRUE(logContains("no theme 7"));
    EXPECT_FALSE(themes()->isThemeOpened(7));
    EXPECT_EQ(themes()->getOpenAnimationToRun(), 0);
}

TEST_F(GameThemeManagerTest, LevelsBelongToThemesFifteenAtATime) {
    // The pairs sit on both sides of each border: 15 closes theme 1 and 16 begins theme 2.
    // Counting by fifteens, 75 would fall into a fifth block, but it stays with theme 4, the last
    // one.
    const std::pair<int, int> cases[] = {{1, 1},  {15, 1}, {16, 2}, {30, 2}, {31, 3},
                                         {45, 3}, {46, 4}, {60, 4}, {75, 4}};
    for (auto [pass, theme] : cases) EXPECT_EQ(GameThemeManager::themeOfPass(pass), theme) << pass;
    // Theme 3 follows two full blocks, so it runs from 2 * 15 + 1 = 31 to 3 * 15 = 45.
    EXPECT_EQ(GameThemeManager::firstPassOfTheme(3), 31);
    EXPECT_EQ(GameThemeManager::lastPassOfTheme(3), 45);
}

TEST_F(GameThemeManagerTest, RequirementsComeFromTheRemoteParametersWhenTheOperatorSetsThem) {
    // The file leaves theme 3 out on purpose, so its built-in 60 must survive beside the two
    // replaced values.
    std::ofstream(dataDir() + "/remote_params.txt")
        << "desert_unlock_require = 12\nsnow_unlock_require = 90\n";
    RemoteParameters::getInstance().loadLocalFile(dataDir() + "/remote_params.txt");
    rebuildModels();
    EXPECT_EQ(themes()->getRequireStars(2), 12);
    EXPECT_EQ(themes()->getRequireStars(3), 60);
    EXPECT_EQ(themes()->getRequireStars(4), 90);

    // Exactly 12 stars are enough, and no unlockTheme call is needed. With the built-in
    // requirement of 35 the theme would stay closed.
    Singleton<GamePlayer>::getInstance()->setStars(12);
    EXPECT_TRUE(themes()->isThemeOpened(2));
}

}  // namespace
