// Game settings and remote switches: offline defaults, the channel tag, stored switches and
// the typed remote reads.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <string>

#include "ConfigTestSupport.h"
#include "config/GameConfig.h"
#include "engine/store/UserDefault.h"
#include "model/GamePlayer.h"
#include "model/Singleton.h"
#include "model/UserDefultUtil.h"
#include "platform/RemoteParameters.h"

namespace {

// Drives GameConfig through a local parameter file standing in for the remote service: a test
// writes "key = value" lines, loads them into RemoteParameters, reruns init() and reads switches
// or typed values back. GameConfig, RemoteParameters, UserDefault and GamePlayer are shared
// objects that outlive a test, so the fixture opens a fresh store and clears the remote values
// around each test, and the balance test sets its sums back to zero. Log checks depend on order: a
// LogCapture collects lines only while it is alive, so it must exist before the read it watches.
class GameConfigTest : public ::testing::Test {
protected:
    // The store folder comes first because configWith() writes its parameter file there. Clearing
    // the values here as well as in TearDown covers tests outside this fixture that filled the
    // shared RemoteParameters.
    void SetUp() override {
        m_dir = cfgtest::openFreshStore();
        RemoteParameters::getInstance().clearValues();
    }
    void TearDown() override { RemoteParameters::getInstance().clearValues(); }
    // Gives the service these values (as the local file would) and re-runs the start-up step.
    GameConfig* configWith(const std::string& params) {
        std::string file = m_dir + "/" + RemoteParameters::kLocalFileName;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before loadLocalFile() reads it. Opening also truncates, so a second call in
        // one test replaces the earlier parameters.
        std::ofstream(file) << params;
        RemoteParameters::getInstance().loadLocalFile(file);
        GameConfig* c = GameConfig::shareConfig();
        // The switches are worked out in init(), not when they are read. Without this call the
        // shared object would keep the answers from the previous parameters.
        c->init();
        return c;
    }
    std::string m_dir;
};

TEST_F(GameConfigTest, OfflineFirstStart) {
    GameConfig* c = configWith("");
    EXPECT_EQ(c, GameConfig::shareConfig());
    // No list names this channel, so all three remote switches rest in their unlisted state. The
    // review switch is the inverted one: being listed turns it off, while it turns the other two
    // on.
    EXPECT_TRUE(c->getIsInReview());
    EXPECT_FALSE(c->getIsOpenADWall());
    EXPECT_FALSE(c->getIsOpenRaiders());
    EXPECT_TRUE(c->getIsBackgroundMusicOn());
    EXPECT_TRUE(c->getIsEffectOn());
    EXPECT_FALSE(c->getIsCommentFinish());
    EXPECT_EQ(c->getChannelTag(), std::string(GameConfig::getChannel()) + "_1001_open");
}

TEST_F(GameConfigTest, ChannelTagListedAmongOthersTurnsSwitches) {
    std::string tag = std::string(GameConfig::getChannel()) + "_1001_open";
    // The lists mix separators: ";" and "|" in the first, a comma with spaces around the tag in
    // the last. Each must still yield the bare tag.
    GameConfig* c =
        configWith("channel_vision_inreview = other_1001_open;" + tag + "|third\n" +
                   "ADWall_channel_vision = " + tag + "\nchannel_vision_raiders = x, " + tag + " \n");
    EXPECT_FALSE(c->getIsInReview());
    EXPECT_TRUE(c->getIsOpenADWall());
    EXPECT_TRUE(c->getIsOpenRaiders());
    // The other two keys are now absent, so the wall switch must fall back to off instead of
    // keeping its value from the first load.
    c = configWith("channel_vision_inreview = other_1001_open\n");
    EXPECT_TRUE(c->getIsInReview());
    EXPECT_FALSE(c->getIsOpenADWall());
}

TEST_F(GameConfigTest, OnlyAWholeEntryOfTheListMatchesTheChannelTag) {
    const std::string tag = std::string(GameConfig::getChannel()) + "_1001_open";
    // One flag serves three switches, with the review switch expected to be its opposite. For a
    // tag T, the list "a|bT|c" splits into a, bT and c, none equal to T, so it counts as unlisted
    // although T occurs inside the text.
    struct Case {
        std::string list;
        bool listed;
    } cases[] = {
        {tag, true},        {"a|" + tag, true},       {tag + ";b", true},
        {"a" + tag, false},  // another channel whose name ends in ours
        {tag + "x", false}, {"x" + tag + "y", false}, {"a|b" + tag + "|c", false},
        {"", false},
    };
    for (const Case& k : cases) {
        GameConfig* c =
            configWith("channel_vision_inreview = " + k.list + "\nADWall_channel_vision = " + k.list +
                       "\nchannel_vision_raiders = " + k.list + "\n");
        EXPECT_EQ(c->getIsInReview(), !k.listed) << k.list;
        EXPECT_EQ(c->getIsOpenADWall(), k.listed) << k.list;
        EXPECT_EQ(c->getIsOpenRaiders(), k.listed) << k.list;
    }
}

TEST_F(GameConfigTest, TypedRemoteReadsFallBackToDefaults) {
    // Covers four kinds of value: 3.9 loses its fraction and reads as 3, "lots" is no number,
    // signScore is present but empty, and openHideStones is missing. The last three give the
    // default passed by the caller.
    GameConfig* c = configWith("reliveStones = 3.9\nskipStones = lots\nsignScore =\n");
    struct Case {
        const char* key;
        int def;
        int expected;
    } cases[] = {
        {"reliveStones", 2, 3}, {"skipStones", 1, 1}, {"signScore", 100, 100}, {"openHideStones", 5, 5}};
    for (const auto& k : cases) EXPECT_EQ(c->getIntOnlineParam(k.key, k.def), k.expected) << k.key;
    // The built-in defaults of the game, with no default at the call.
    configWith("");
    // The reload with no parameters has dropped the 3.9 set above, so 2 can only come from the
    // built-in default.
    EXPECT_EQ(c->getIntOnlineParam("reliveStones"), 2);
    EXPECT_EQ(c->getIntOnlineParam("snow_unlock_require"), 100);
    EXPECT_STREQ(c->getOnlineParam("shareScore"), "30");
    EXPECT_STREQ(c->getOnlineParam("unknown_key", "fallback"), "fallback");
}

// A typo on the server must not make a price free or a reward negative: a value that is not a
// whole number, or lies below what the key allows, keeps the default, with a log line.
TEST_F(GameConfigTest, RemoteNumbersThatAreNotValidKeepTheirDefault) {
    // The lowest accepted value depends on the key. Prices and unlock requirements refuse 0, while
    // signScore, shareScore and comment_frequency accept 0 and refuse only negatives. Fractions
    // are cut, so " 4.5 " gives 4, but exponents and trailing letters are refused.
    struct Case {
        const char* key;
        const char* remote;
        int def;
        int expected;
        bool rejected;  // logged
    } cases[] = {
        {"reliveStones", "3", 2, 3, false},
        {"reliveStones", " 4.5 ", 2, 4, false},
        {"reliveStones", "+6", 2, 6, false},
        {"reliveStones", "0", 2, 2, true},  // a price of nothing is a typo
        {"reliveStones", "-1", 2, 2, true},
        {"reliveStones", "two", 2, 2, true},
        {"reliveStones", "3x", 2, 2, true},
        {"reliveStones", "x3", 2, 2, true},
        {"reliveStones", "1e3", 2, 2, true},
        {"reliveStones", "99999999999", 2, 2, true},
        {"skipStones", "0", 1, 1, true},
        {"skipStones", "-5", 1, 1, true},
        {"openHideStones", "abc", 5, 5, true},
        {"openShaMoStones", "0", 10, 10, true},
        {"openSenlinStones", "-2", 10, 10, true},
        {"openSnowStones", "12", 10, 12, false},
        {"desert_unlock_require", "0", 35, 35, true},
        {"forest_unlock_require", "-60", 60, 60, true},
        {"snow_unlock_require", "many", 100, 100, true},
        {"signScore", "0", 100, 0, false},  // no sign-in reward is an operator's choice
        {"signScore", "-100", 100, 100, true},
        {"shareScore", "0", 30, 0, false},
        {"shareScore", "-30", 30, 30, true},
        {"shareScore", "lots", 30, 30, true},
        {"comment_frequency", "0", 7, 0, false},  // never ask
        {"comment_frequency", "-7", 7, 7, true},
        {"win_ad_frequency", "-1", 5, 5, true},
        {"lose_ad_frequency", "x", 5, 5, true},
    };
    for (const Case& k : cases) {
        GameConfig* c = configWith(std::string(k.key) + " = " + k.remote + "\n");
        // Created after configWith(), so only lines logged by the read itself are seen. The check
        // below works both ways: an accepted value must not log a rejection either.
        cfgtest::LogCapture log;
        EXPECT_EQ(c->getIntOnlineParam(k.key, k.def), k.expected) << k.key << " = \"" << k.remote << "\"";
        EXPECT_EQ(log.contains(std::string("remote parameter ") + k.key + ":"), k.rejected) << k.key;
    }
    // The game's own defaults go through the same check.
    GameConfig* c = configWith("reliveStones = -3\n");
    EXPECT_EQ(c->getIntOnlineParam("reliveStones"), 2);
}

TEST_F(GameConfigTest, BalanceSumsSaturateInsteadOfOverflowing) {
    GameConfig* c = configWith("");
    GamePlayer* p = Singleton<GamePlayer>::getInstance();
    // Starts 5 below the limit, so adding 100 would pass it by 95. Signed overflow is undefined in
    // C++, so the sum has to be limited before it is stored.
    p->setCoins(INT_MAX - 5, false);
    p->setStones(INT_MAX - 1, false);
    c->addCoins(100);  // the host's addScore goes through here
    c->addStones(INT_MAX);
    EXPECT_EQ(c->getCoins(), INT_MAX);
    EXPECT_EQ(c->getStones(), INT_MAX);
    c->addCoins(INT_MAX);
    EXPECT_EQ(c->getCoins(), INT_MAX);
    p->setCoins(5, false);
    // 5 + INT_MIN fits in an int but is negative, so this checks the lower bound: a balance stops
    // at 0.
    c->addCoins(INT_MIN);
    EXPECT_EQ(c->getCoins(), 0);
    p->setCoins(0, false);
    p->setStones(0, false);
}

TEST_F(GameConfigTest, OnlineParamIsLoggedBeforeAndAfter) {
    GameConfig* c = configWith("shareScore = 40\n");
    // The call's default is 30 and the loaded value 40, so the first line must show the default
    // and the second the value found.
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
    // Closing and reopening the same file discards what was held in memory, so the reads below can
    // succeed only from what reached the disk.
    ASSERT_TRUE(eng::UserDefault::getInstance().open(m_dir + "/store.db"));
    UserDefultUtil* store = Singleton<UserDefultUtil>::getInstance();
    // Each default passed here is the opposite of the value stored, so a missing key fails the
    // check instead of matching by luck.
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
    // The parameters are still empty, so init() works the review switch out again as on and the
    // value set by hand is lost.
    c->init();
    EXPECT_TRUE(c->getIsInReview());
}

}  // namespace
