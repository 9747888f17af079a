// A store that cannot be saved is told to the player once, as a notice on the main scene, whether
// the trouble comes before the scene is up (a full disk at start) or during the run.
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "app/MainScene.h"
#include "app/SaveNotice.h"
#include "config/LocalizedText.h"
#include "engine/label/LabelTTF.h"
#include "engine/store/UserDefault.h"
#include "model/GamePlayer.h"
#include "model/Singleton.h"
#include "screens/NotifyLayer.h"
#include "support/FaultVfs.h"

using shelltest::ShellTest;

namespace {

class SaveNoticeTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The store reopened through the faulty file system.
        faultvfs::install();
        eng::UserDefault& store = eng::UserDefault::getInstance();
        const std::string path = store.getPath();
        store.close();
        ASSERT_TRUE(store.open(path));
        saveNotice::install();
    }
    void TearDown() override {
        faultvfs::install();
        eng::UserDefault::getInstance().setTroubleHandler(nullptr);
        ShellTest::TearDown();
    }
    void earnAndSave(int times) {
        GamePlayer* player = Singleton<GamePlayer>::getInstance();
        for (int i = 0; i < times; ++i) player->setCoins(player->getCoins() + 1, true);
    }
};

TEST_F(SaveNoticeTest, AFullDiskIsToldOnceWhetherItComesBeforeOrAfterTheSceneIsUp) {
    for (bool before : {true, false}) {
        SCOPED_TRACE(before ? "before the main scene" : "during the run");
        eng::Director::getInstance()->reset();
        faultvfs::install();
        eng::UserDefault& store = eng::UserDefault::getInstance();
        const std::string path = store.getPath();
        store.close();
        ASSERT_TRUE(store.open(path));
        faultvfs::faults().diskFull = true;
        if (before) earnAndSave(3);
        MainScene* scene = startMainScene();
        if (!before) earnAndSave(3);
        frames(2);
        earnAndSave(2);
        ASSERT_EQ(scene->getNotifyLayer()->getMessageCount(), 1u);
        EXPECT_EQ(countLog("user defaults:"), 1);
        EXPECT_TRUE(store.hasPendingChanges());
        // Room again: the waiting coins are saved, and nobody is told again.
        faultvfs::faults().diskFull = false;
        earnAndSave(1);
        EXPECT_FALSE(store.hasPendingChanges());
        EXPECT_EQ(scene->getNotifyLayer()->getMessageCount(), 1u);
        logLines.clear();
    }
}

}  // namespace
