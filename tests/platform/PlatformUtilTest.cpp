/*
 * Checks the rewards, shares, network notices and language codes of PlatformUtil on a fresh store
 * with a desktop host whose opener and clipboard are recorded. A credit goes from the call to a
 * pending amount in the store, and from there to the player's balance when a 0.2 s timer fires, so
 * the tests step time with frames(), at 60 to the second, and look before and after. The store,
 * the player, the configuration and the registered bridge are global, which is why SetUp puts them
 * in a known state and a test that changes the review mode puts it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "config/LuaWrapper.h"
#include "engine/base/Log.h"
#include "engine/platform/Clipboard.h"
#include "engine/resource/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "model/GamePlayer.h"
#include "model/Singleton.h"
#include "model/UserDefultUtil.h"
#include "platform/DesktopJavaBridge.h"
#include "platform/PlatformUtil.h"
#include "platform/SocialService.h"
#include "support/EngineFixture.h"

namespace {

std::string freshDataDir(const char* name) {
    std::string d = std::string(GD_BINARY_DIR) + "/test-data/platform-" + name;
    std::string cmd = "rm -rf '" + d + "'";
    // If the old folder cannot be removed, the path is returned as it is, with the old contents
    // still in it.
    if (std::system(cmd.c_str()) != 0) return d;
    eng::makeDirectories(d);
    return d;
}

}  // namespace

class PlatformUtilTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The folder is named after the running test, so tests do not share a store.
        dir = freshDataDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        eng::FileUtils::getInstance().setWritablePath(dir);
        eng::FileUtils::getInstance().setSearchPaths({GD_TEST_ASSETS});
        // The store is one global object that an earlier test may have left open on another file;
        // it is closed before it is opened on this test's own.
        eng::UserDefault::getInstance().close();
        ASSERT_TRUE(eng::UserDefault::getInstance().open(dir + "/store.db"));
        bridge = std::make_unique<DesktopJavaBridge>(DesktopJavaBridge::Settings{"en", false, "", dir});
        bridge->opener().setRunner([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
        // Records the text and still passes it to the real clipboard, whose result decides whether
        // the copy counts as done.
        bridge->onClipboard = [this](const std::string& t) {
            clipboard.push_back(t);
            return eng::setClipboardText(t);
        };
        setJavaBridge(bridge.get());
        PlatformUtil::sharePlatformUtil()->setSocialService(nullptr);
        PlatformUtil::resumePendingCredits();  // nothing pending on the fresh store
        player()->setCoins(0, false);
        player()->setStones(0, false);
    }
    void TearDown() override {
        // Unregistered while the bridge still exists: the fixture's members are destroyed after
        // TearDown, and the global pointer would outlive them.
        setJavaBridge(nullptr);
        PlatformUtil::sharePlatformUtil()->setSocialService(nullptr);
        eng::UserDefault::getInstance().close();
        EngineTest::TearDown();
    }
    GamePlayer* player() { return Singleton<GamePlayer>::getInstance(); }
    std::string dir;
    std::unique_ptr<DesktopJavaBridge> bridge;
    std::vector<std::string> opened, clipboard;
};

// What a second connection to the store file reads: what a kill at this moment would leave.
std::string durable(const std::string& dbPath, const std::string& key) {
    eng::UserDefault other;
    if (!other.open(dbPath)) return "<no store>";
    std::string stored = other.getStringForKey(key, "");
    // Values are stored encoded and need parseData. An absent key skips it and stays "", so a test
    // can tell "not written" from a stored "0".
    return stored.empty() ? "" : UserDefultUtil::parseData(stored);
}

TEST_F(PlatformUtilTest, CreditsWithinTheDelayAddUp) {
    struct Case {
        const char* name;
        void (*first)();
        void (*second)();
        int coins, stones;
    } cases[] = {
        {"two coin credits", [] { PlatformUtil::addCoins(30); }, [] { PlatformUtil::addCoins(100); }, 130, 0},
        {"sign-in then a share", [] { PlatformUtil::addSignInCoins(100); },
         [] { PlatformUtil::onShareSuccess(); }, 130, 0},
        {"two stone credits", [] { PlatformUtil::addStones(5); }, [] { PlatformUtil::addStones(2); }, 0, 7},
        {"follow then stones", [] { PlatformUtil::onFollowWechat(); }, [] { PlatformUtil::addStones(3); }, 0,
         8},
    };
    GameConfig* cfg = GameConfig::shareConfig();
    const bool wasInReview = cfg->getIsInReview();
    // Review mode would withhold the reward for a share, and the second case would then end at 100
    // instead of 100 + 30 = 130.
    cfg->setIsInReview(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The follow case sets this flag; clearing it lets every case start as if the account had
        // not been followed.
        Singleton<UserDefultUtil>::getInstance()->setBoolForKey("isFollowWechat", false);
        player()->setCoins(0, false);
        player()->setStones(0, false);
        c.first();
        frames(6);  // 0.1 s
        // The second credit comes at frame 6, before the first one's 0.2 s are over. Nothing may
        // show at frame 12, and by frame 24 both must have landed, for example 30 + 100 = 130. A
        // second timer that replaced the first amount would give 100.
        c.second();
        frames(6);
        EXPECT_EQ(player()->getCoins() + player()->getStones(), 0);  // not yet
        frames(12);
        EXPECT_EQ(player()->getCoins(), c.coins);
        EXPECT_EQ(player()->getStones(), c.stones);
        // One more second, to show that the sum is not paid again.
        frames(60);
        EXPECT_EQ(player()->getCoins(), c.coins);
        EXPECT_EQ(player()->getStones(), c.stones);
    }
    cfg->setIsInReview(wasInReview);
}

// A kill within the 0.2 s of a deferred credit must lose nothing: the flag that says the reward
// was given is durable only together with the credit (pending, then on the balance).
TEST_F(PlatformUtilTest, TheFlagAndItsCreditAreDurableTogether) {
    const std::string db = dir + "/store.db";
    struct Case {
        const char* name;
        void (*give)();
        const char* flagKey;
        const char* pendingKey;
        const char* balanceKey;
        int amount;
    } cases[] = {
        {"sign-in", [] { PlatformUtil::addSignInCoins(100); }, "time", "pendingCoins", "coins", 100},
        {"follow", [] { PlatformUtil::onFollowWechat(); }, "isFollowWechat", "pendingStones", "stones", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.give();
        // Straight after: the flag and the pending amount are on disk, the balance unchanged.
        EXPECT_NE(durable(db, c.flagKey), "");
        EXPECT_EQ(durable(db, c.pendingKey), std::to_string(c.amount));
        // 15 frames are 0.25 s, just past the delay. The pending amount must then read "0" while
        // the balance holds it; seeing both would mean a restart could pay twice.
        frames(15);
        EXPECT_EQ(durable(db, c.pendingKey), "0");
        EXPECT_EQ(durable(db, c.balanceKey), std::to_string(c.amount));
    }
}

TEST_F(PlatformUtilTest, ACreditLeftPendingByAKilledRunLandsAtTheNextStart) {
    PlatformUtil::addSignInCoins(100);
    PlatformUtil::addStones(5);
    // The run ends before the timer fires; the next one starts on the same store.
    eng::Director::getInstance()->reset();
    // Closing and reopening makes the next step depend on what reached the file, not on values
    // held by the open store.
    eng::UserDefault::getInstance().close();
    ASSERT_TRUE(eng::UserDefault::getInstance().open(dir + "/store.db"));
    // Resuming starts the delay again instead of paying at once, so the balance is still 0 right
    // after it. Coins and stones are pending under separate keys, and both have to come back.
    PlatformUtil::resumePendingCredits();
    EXPECT_EQ(player()->getCoins(), 0);
    frames(15);
    EXPECT_EQ(player()->getCoins(), 100);
    EXPECT_EQ(player()->getStones(), 5);
    // Credited once: a further start finds nothing pending.
    PlatformUtil::resumePendingCredits();
    frames(15);
    EXPECT_EQ(player()->getCoins(), 100);
    EXPECT_EQ(player()->getStones(), 5);
}

TEST_F(PlatformUtilTest, TheFollowRewardIsPaidOnce) {
    PlatformUtil::followWechat();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], kWechatAccountUrl);
    // 930 frames are 15.5 s: the 15 s before the follow counts, then the 0.2 s of the credit, with
    // some room.
    frames(60 * 15 + 30);
    EXPECT_EQ(player()->getStones(), 5);
    // The second follow runs through the same wait, so a late second payment would show as 10
    // stones.
    PlatformUtil::followWechat();
    frames(60 * 15 + 30);
    EXPECT_EQ(player()->getStones(), 5);
}

TEST_F(PlatformUtilTest, PlatformSharesOpenTheirWebPageAndCreditOutsideReviewMode) {
    GameConfig* cfg = GameConfig::shareConfig();
    bool wasInReview = cfg->getIsInReview();
    cfg->setIsInReview(false);
    struct Case {
        const char* platform;
        const char* prefix;  // "" = clipboard
    } cases[] = {{"sina", "https://service.weibo.com/share/share.php?url="},
                 {"qzone", "https://sns.qzone.qq.com/cgi-bin/qzshare/cgi_qzshare_onekey?url="},
                 {"facebook", "https://www.facebook.com/sharer/sharer.php?u="},
                 {"weixin_circle", ""}};
    int credited = 0;
    for (auto& c : cases) {
        opened.clear();
        clipboard.clear();
        PlatformUtil::share(c.platform, "我正在玩 & win", "ui/share_icon.jpg");
        if (*c.prefix) {
            ASSERT_EQ(opened.size(), 1u) << c.platform;
            // rfind with position 0 looks at the start alone, so a result of 0 means that the
            // address begins with the prefix.
            EXPECT_EQ(opened[0].rfind(c.prefix, 0), 0u) << opened[0];
            EXPECT_NE(opened[0].find("%E6%88%91"), std::string::npos);  // the text, URL-encoded
            EXPECT_EQ(opened[0].find(' '), std::string::npos);
        } else {
            EXPECT_TRUE(opened.empty());
            ASSERT_EQ(clipboard.size(), 1u);
        }
        frames(20);
        // The balance is not reset between platforms: it must read 30, 60, 90 and 120 in turn, so
        // a double or missing reward shows in the case that caused it.
        credited += 30;
        EXPECT_EQ(player()->getCoins(), credited) << c.platform;
    }
    opened.clear();
    PlatformUtil::share("twitter", "x", "null");
    frames(20);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(player()->getCoins(), credited);
    cfg->setIsInReview(true);
    PlatformUtil::share("sina", "x", "null");
    frames(20);
    EXPECT_EQ(player()->getCoins(), credited);  // review mode: no reward
    cfg->setIsInReview(wasInReview);
}

TEST_F(PlatformUtilTest, OfflineSharesNothingAndSaysSoInTheHostsLanguage) {
    ASSERT_TRUE(LuaWrapper::loadLuaFiles());
    LuaWrapper::initLuaCfg();
    // The assignment destroys the bridge made in SetUp together with its hooks. The toast and
    // runner hooks are therefore set again, and the new bridge is registered before the next
    // PlatformUtil call.
    bridge = std::make_unique<DesktopJavaBridge>(DesktopJavaBridge::Settings{"en", true, "", dir});
    std::vector<std::string> toasts;
    bridge->onToast = [&](const std::string& t) { toasts.push_back(t); };
    bridge->opener().setRunner([this](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
    });
    setJavaBridge(bridge.get());
    PlatformUtil::share("sina", "x", "null");
    PlatformUtil::forward("https://example.org");
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(toasts, (std::vector<std::string>{"No network. Has someone stolen it?",
                                                "No network. Has someone stolen it?"}));
    toasts.clear();
    // The notice follows the language of the host now registered; the configuration loaded above
    // is not loaded again.
    bridge = std::make_unique<DesktopJavaBridge>(DesktopJavaBridge::Settings{"zh-Hant", true, "", dir});
    bridge->onToast = [&](const std::string& t) { toasts.push_back(t); };
    setJavaBridge(bridge.get());
    PlatformUtil::forward("https://example.org");
    EXPECT_EQ(toasts, (std::vector<std::string>{"網路不可以用，是被偷走了嗎？"}));
}

TEST_F(PlatformUtilTest, LanguageAnswersMapToTheGameCodes) {
    for (auto [lang, code] : {std::pair{"zh-Hans", 300}, {"zh-Hant", 301}, {"en", 302}}) {
        DesktopJavaBridge b({lang, false, "", dir});
        setJavaBridge(&b);
        EXPECT_EQ(PlatformUtil::systemLanguage(), code) << lang;
    }
    // `b` lives for one pass of the loop, so the pointer to the last one is cleared before the
    // next question is asked.
    setJavaBridge(nullptr);
    EXPECT_EQ(PlatformUtil::systemLanguage(), 300);  // a host without "callLanguage" reads 300
}
