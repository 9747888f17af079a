/*
 * Runs PlatformUtil against a desktop bridge that only records opened addresses and clipboard
 * texts, and checks what reaches the player's coins and stones. Rewards are not paid within the
 * call but some frames later, so a test has to step time before it reads a balance. The player,
 * the settings and the store are shared by all tests, so the fixture gives each one its own empty
 * data directory and sets both balances to zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "engine/base/Log.h"
#include "engine/resource/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "model/GamePlayer.h"
#include "model/Singleton.h"
#include "platform/DesktopJavaBridge.h"
#include "platform/PlatformUtil.h"
#include "platform/SocialService.h"
#include "support/EngineFixture.h"

namespace {

// Named after the running test and wiped first, so that the store starts without a record of
// earlier rewards; the follow reward, paid only once, depends on this.
std::string freshDataDir(const char* name) {
    std::string d = std::string(GD_BINARY_DIR) + "/test-data/platform-" + name;
    std::string cmd = "rm -rf '" + d + "'";
    if (std::system(cmd.c_str()) != 0) return d;
    eng::makeDirectories(d);
    return d;
}

}  // namespace

class PlatformUtilTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = freshDataDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        eng::FileUtils::getInstance().setWritablePath(dir);
        eng::FileUtils::getInstance().setSearchPaths({GD_TEST_ASSETS});
        // The store is a singleton and may still be open on another file, so it is closed before
        // the new one is opened.
        eng::UserDefault::getInstance().close();
        ASSERT_TRUE(eng::UserDefault::getInstance().open(dir + "/store.db"));
        bridge = std::make_unique<DesktopJavaBridge>(DesktopJavaBridge::Settings{"en", false, "", dir});
        bridge->opener().setRunner([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
        bridge->onClipboard = [this](const std::string& t) { clipboard.push_back(t); };
        setJavaBridge(bridge.get());
        PlatformUtil::sharePlatformUtil()->setSocialService(nullptr);
        // The player object outlives a test, and its coins and stones would otherwise carry over.
        player()->setCoins(0, false);
        player()->setStones(0, false);
    }
    void TearDown() override {
        // The bridge is a member and dies with the fixture, so the global pointer is cleared while
        // it still exists.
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

TEST_F(PlatformUtilTest, ALaterCreditWithinTheDelayReplacesTheEarlierOne) {
    PlatformUtil::addCoins(30);
    frames(6);  // 0.1 s
    PlatformUtil::addCoins(100);
    frames(6);
    EXPECT_EQ(player()->getCoins(), 0);  // the delay starts again with the later amount
    // The second credit was made at frame 6. It was 6 frames old at the check above and is 18
    // frames, or 0.3 seconds, old after this step, when it has been paid.
    frames(12);
    EXPECT_EQ(player()->getCoins(), 100);
    // One more second shows that the first 30 is dropped and not merely late; otherwise the
    // balance would become 130.
    frames(60);
    EXPECT_EQ(player()->getCoins(), 100);
}

TEST_F(PlatformUtilTest, TheFollowRewardIsPaidOnce) {
    PlatformUtil::followWechat();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], kWechatAccountUrl);
    // 930 frames, or 15.5 seconds: long enough for the delayed reward. The second call waits just
    // as long, so a balance of 5 there means that nothing more was paid.
    frames(60 * 15 + 30);
    EXPECT_EQ(player()->getStones(), 5);
    PlatformUtil::followWechat();
    frames(60 * 15 + 30);
    EXPECT_EQ(player()->getStones(), 5);
}

TEST_F(PlatformUtilTest, PlatformSharesOpenTheirWebPageAndCreditOutsideReviewMode) {
    GameConfig* cfg = GameConfig::shareConfig();
    // The fixture does not look after this flag, so the test saves it and puts it back at its end.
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
        // The text holds a character outside ASCII, spaces and an &, which would cut the query
        // short if it were not encoded.
        PlatformUtil::share(c.platform, "我正在玩 & win", "ui/share_icon.jpg");
        if (*c.prefix) {
            ASSERT_EQ(opened.size(), 1u) << c.platform;
            EXPECT_EQ(opened[0].rfind(c.prefix, 0), 0u) << opened[0];
            // 我 is E6 88 91 in UTF-8, so these three escapes show that the text was encoded byte
            // by byte.
            EXPECT_NE(opened[0].find("%E6%88%91"), std::string::npos);  // the text, URL-encoded
            EXPECT_EQ(opened[0].find(' '), std::string::npos);
        } else {
            EXPECT_TRUE(opened.empty());
            ASSERT_EQ(clipboard.size(), 1u);
        }
        // Lets this reward arrive before the next share; a credit made within the delay would
        // replace it and the total would fall short.
        frames(20);
        // The total expected after the four platforms is 30, 60, 90 and 120.
        credited += 30;
        EXPECT_EQ(player()->getCoins(), credited) << c.platform;
    }
    opened.clear();
    // A platform name that is not supported opens nothing and pays nothing.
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

TEST_F(PlatformUtilTest, OfflineSharesNothingAndSaysSo) {
    // Replaces the bridge made in SetUp, whose runner goes with it and has to be set again. The
    // global pointer still names the old bridge until setJavaBridge below, so no PlatformUtil call
    // may come in between.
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
    // One message for the share and one for the forward, each saying that the network is not
    // available.
    EXPECT_EQ(toasts,
              (std::vector<std::string>{"网络不可以用，是被偷走了吗？", "网络不可以用，是被偷走了吗？"}));
}

TEST_F(PlatformUtilTest, LanguageAnswersMapToTheGameCodes) {
    // Naming std::pair in the first entry fixes the element type for the whole list.
    for (auto [lang, code] : {std::pair{"zh-Hans", 300}, {"zh-Hant", 301}, {"en", 302}}) {
        DesktopJavaBridge b({lang, false, "", dir});
        setJavaBridge(&b);
        EXPECT_EQ(PlatformUtil::systemLanguage(), code) << lang;
    }
    // The last bridge of the loop is already destroyed, so the pointer is cleared before the next
    // question.
    setJavaBridge(nullptr);
    EXPECT_EQ(PlatformUtil::systemLanguage(), 300);  // a host without "callLanguage" reads 300
}
