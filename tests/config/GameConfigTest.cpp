// Game settings and remote switches: offline defaults, the channel tag, stored switches and
// the typed remote reads.
#include <gtest/gtest.h>

#include <fstream>

#include "ConfigTestSupport.h"
#include "config/GameConfig.h"
#include "engine/store/UserDefault.h"
#include "model/Singleton.h"
#include "model/UserDefultUtil.h"
#include "platform/RemoteParameters.h"

namespace {

class GameConfigTest : public ::testing::Test {
protected:
    // The remote parameters live in a singleton that outlasts each test, so they are cleared both
    // before and after. The store folder has to exist first, because configWith writes its
    // parameter file into it.
    void SetUp() override {
        m_dir = cfgtest::openFreshStore();
        RemoteParameters::getInstance().clearValues();
    }
    void TearDown() override { RemoteParameters::getInstance().clearValues(); }
    // Gives the service these values (as the local file would) and re-runs the start-up step.
    GameConfig* configWith(const std::string& params) {
        std::string file = m_dir + "/" + RemoteParameters::kLocalFileName;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is loaded on the next line.
        std::ofstream(file) << params;
        RemoteParameters::getInstance().loadLocalFile(file);
        GameConfig* c = GameConfig::shareConfig();
        c->init();
        return c;
    }
    std::string m_dir;
};

TEST_F(GameConfigTest, OfflineFirstStart) {
    GameConfig* c = configWith("");
    EXPECT_EQ(c, GameConfig::shareConfig());
    EXPECT_TRUE(c->getIsInReview());
    EXPECT_FALSE(c->getIsOpenADWall());
    EXPECT_FALSE(c->getIsOpenRaiders());
    EXPECT_TRUE(c->getIsBackgroundMusicOn());
    EXPECT_TRUE(c->getIsEffectOn());
    EXPECT_FALSE(c->getIsCommentFinish());
    // A stored or remote value is not needed for the tag: it is the channel name followed by a
    // fixed suffix.
    EXPECT_EQ(c->getChannelTag(), std::string(GameConfig::getChannel()) + "_1001_open");
}

TEST_F(GameConfigTest, ChannelTagListedAmongOthersTurnsSwitches) {
    std::string tag = std::string(GameConfig::getChannel()) + "_1001_open";
    // The tag counts wherever it occurs in the value, even inside x...y. Its presence turns the
    // review switch off but the other two on.
    GameConfig* c =
        configWith("channel_vision_inreview = other_1001_open;" + tag + "|third\n" +
                   "ADWall_channel_vision = " + tag + "\nchannel_vision_raiders = x" + tag + "y\n");
    EXPECT_FALSE(c->getIsInReview());
    EXPECT_TRUE(c->getIsOpenADWall());
    EXPECT_TRUE(c->getIsOpenRaiders());
    // The new file names only another channel and drops the ad wall line, so both switches must
    // return to their offline state when init runs again.
    c = configWith("channel_vision_inreview = other_1001_open\n");
    EXPECT_TRUE(c->getIsInReview());
    EXPECT_FALSE(c->getIsOpenADWall());
}

TEST_F(GameConfigTest, TypedRemoteReadsFallBackToDefaults) {
    GameConfig* c = configWith("reliveStones = 3.9\nskipStones = lots\nsignScore =\n");
    // One row per kind of input: 3.9 is cut to 3, text that is no number gives 0 and not the
    // default 1, an empty value gives the default 100, and an absent key gives the default 5.
    struct Case {
        const char* key;
        int def;
        int expected;
    } cases[] = {
        {"reliveStones", 2, 3}, {"skipStones", 1, 0}, {"signScore", 100, 100}, {"openHideStones", 5, 5}};
    for (const auto& k : cases) EXPECT_EQ(c->getIntOnlineParam(k.key, k.def), k.expected) << k.key;
    // The built-in defaults of the game, with no default at the call.
    configWith("");
    EXPECT_EQ(c->getIntOnlineParam("reliveStones"), 2);
    EXPECT_EQ(c->getIntOnlineParam("snow_unlock_require"), 100);
    EXPECT_STREQ(c->getOnlineParam("shareScore"), "30");
    EXPECT_STREQ(c->getOnlineParam("unknown_key", "fallback"), "fallback");
}

TEST_F(GameConfigTest, OnlineParamIsLoggedBeforeAndAfter) {
    GameConfig* c = configWith("shareScore = 40\n");
    // Created after configWith so that lines logged during start-up are not collected. The counts
    // below compare whole lines, so the wording must match exactly.
    cfgtest::LogCapture log;
    EXPECT_STREQ(c->getOnlineParam("shareScore", "30"), "40");
    EXPECT_EQ(log.count("获取在线参数开始,key:shareScore,defaultValue:30"), 1);
    EXPECT_EQ(log.count("获取在线参数：key:shareScore, value:40"), 1);
}

TEST_F(GameConfigTest, SwitchesAreStoredAndFlushed) {
    GameConfig* c = configWith("");
    c->setIsBackgroundMusicOn(false);
    c->setIsEffectOn(false);
    c->setIsCommentFinish(true);
    // Durable: a reopened store still holds them, and a fresh start reads them back.
    eng::UserDefault::getInstance().close();
    // Opens the same file again, so the values read below must have reached the disk.
    ASSERT_TRUE(eng::UserDefault::getInstance().open(m_dir + "/store.db"));
    UserDefultUtil* store = Singleton<UserDefultUtil>::getInstance();
    // Each default is the opposite of the value stored, so a key that was never written would
    // return its default and fail the check.
    EXPECT_FALSE(store->getBoolForKey("key_b_background_music", true));
    EXPECT_FALSE(store->getBoolForKey("key_b_effect", true));
    EXPECT_TRUE(store->getBoolForKey("key_CommentFinish", false));
    c->init();
    EXPECT_FALSE(c->getIsBackgroundMusicOn());
    EXPECT_FALSE(c->getIsEffectOn());
    EXPECT_TRUE(c->getIsCommentFinish());
    // The remote switches change in memory only.
    c->setIsInReview(false);
    EXPECT_FALSE(c->getIsInReview());
    // init works the review switch out anew from the remote values. None are set here, so the
    // false from above is replaced by true.
    c->init();
    EXPECT_TRUE(c->getIsInReview());
}

}  // namespace
