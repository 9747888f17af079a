// Saving is durable: everything the models write is in the store file, read back by a new
// store object and by a new start of the models.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "engine/store/UserDefault.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/GamePlayer.h"
#include "model/GameSkill.h"
#include "model/GameThemeManager.h"
#include "model/Singleton.h"
#include "model/UserDefultUtil.h"

namespace {

class DurabilityTest : public modeltest::ModelTest {};

TEST_F(DurabilityTest, EveryValueWrittenThroughTheModelsIsInTheFile) {
    GamePlayer* player = Singleton<GamePlayer>::getInstance();
    GamePassManager* roster = Singleton<GamePassManager>::getInstance();
    GameThemeManager* themes = Singleton<GameThemeManager>::getInstance();
    GameSkill* skills = Singleton<GameSkill>::getInstance();

    // The desert opened early, then fifteen sea levels won with two stars each (30 stars).
    themes->unlockTheme(2);
    for (int id = 1; id <= 15; ++id) {
        Report r;
        r.isWin = 1;
        r.score = 100 * id;
        r.coins = 3;
        r.stones = 1;
        r.stars = 2;
        r.experience = 10;
        roster->challengePass(id);
        roster->dealOnChallengePassEnd(r);
    }
    skills->openSkill(201);
    skills->useSkill(201);
    player->setCoins(player->getCoins() - 5, true);

    // The file, read by a store object of its own while the game's store is still open: only
    // what was flushed is there.
    eng::UserDefault disk;
    ASSERT_TRUE(disk.open(storePath()));
    auto readInt = [&](const std::string& key) {
        std::string stored = disk.getStringForKey(key);
        EXPECT_FALSE(stored.empty()) << key;
        return std::atoi(UserDefultUtil::parseData(stored).c_str());
    };
    const std::pair<const char*, int> expected[] = {
        {"isOldPlayer", 1},
        {"level", 1},
        {"coins", 40},
        {"stones", 30},
        {"experience", 150},
        {"stars", 30},
        {"skill_2", 201},
        {"skillId_201", 201},
        {"useableCountOfskillId_201", 4},
        {"pass15_hasPassTag", 1},
        {"pass15_bestStar", 2},
        {"pass15_bestScore", 1500},
        {"pass16_openTag", 1},
        {"openAnimationToRun", 2},
    };
    for (auto [key, value] : expected) EXPECT_EQ(readInt(key), value) << key;
    EXPECT_EQ(UserDefultUtil::parseData(disk.getStringForKey("skills")), "201");
    EXPECT_EQ(UserDefultUtil::parseData(disk.getStringForKey("theme2_openTag")), "true");
    disk.close();

    // And a new start of the game reads the same.
    restartGame();
    player = Singleton<GamePlayer>::getInstance();
    roster = Singleton<GamePassManager>::getInstance();
    EXPECT_EQ(player->getCoins(), 40);
    EXPECT_EQ(player->getStones(), 30);
    EXPECT_EQ(player->getStars(), 30);
    EXPECT_EQ(player->getExperience(), 150);
    EXPECT_EQ(roster->getLatestPassId(), 16);
    EXPECT_EQ(roster->getPassModel(15)->getBestScore(), 1500);
    EXPECT_TRUE(Singleton<GameThemeManager>::getInstance()->isThemeOpened(2));
    EXPECT_EQ(Singleton<GameSkill>::getInstance()->getSkillInfo(201)->useableCount, 4);
}

}  // namespace
