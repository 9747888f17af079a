// Sharing, as the game asks for it: the platform shares through the social service (what it is
// told, what it answers and what that pays), the share image, asking a friend for coins, the
// native share through the host, the follow reward's delay and the sound pause of the host's
// hooks. The desktop's own social service is tested on SDL's clipboard.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/GameConfig.h"
#include "config/LocalizedText.h"
#include "config/OnlineParamDefaults.h"
#include "config/SystemUtil.h"
#include "engine/platform/Clipboard.h"
#include "engine/resource/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "model/GamePlayer.h"
#include "model/Singleton.h"
#include "model/UserDefultUtil.h"
#include "platform/Analytics.h"
#include "platform/DesktopJavaBridge.h"
#include "platform/MusicEffectUtil.h"
#include "platform/PlatformUtil.h"
#include "platform/RemoteParameters.h"
#include "platform/SocialService.h"
#include "platform/SoundOutput.h"
#include "support/EngineFixture.h"

namespace {

// The social service as the platform SDK would be: it records what it is told and answers each
// share with the given statuses.
class RecordingSocialService : public ISocialService {
public:
    // What one share() call was given, kept as copies so that it can be checked after the call.
    struct Share {
        int platform;
        std::string text, image;
    };
    void configure(const SocialConfig& config) override { configs.push_back(config); }
    void share(int platform, const std::string& text, const std::string& image, Callback done) override {
        shares.push_back({platform, text, image});
        // The answers come inside share() itself, in list order, so their events and pending
        // rewards exist when it returns. Any status but 200 carries the text "failed", the
        // "started" status 100 included.
        for (int status : answers) done(platform, status, status == 200 ? "" : "failed");
    }
    // The statuses given to each share: 100 for started, then 200 for success. A test replaces the
    // list to make a share fail, stop halfway or succeed twice.
    std::vector<int> answers{100, 200};
    std::vector<SocialConfig> configs;
    std::vector<Share> shares;
};

// The desktop host, with every call the game makes recorded on the way through.
class RecordingBridge : public IJavaBridge {
public:
    // The host is borrowed, not owned, and must outlive the calls made through this object.
    explicit RecordingBridge(DesktopJavaBridge* host) : m_host(host) {}
    bool hasStaticMethod(const char* name, const char* signature) override {
        return m_host->hasStaticMethod(name, signature);
    }
    void callVoid(const char* name, const char* argument) override {
        // Void calls alone are recorded; questions such as callInt and callBool pass through
        // unrecorded, so calls.size() counts what the game told the host. The argument is joined
        // to the name and must not be null.
        calls.push_back(std::string(name) + " " + argument);
        m_host->callVoid(name, argument);
    }
    int callInt(const char* name, const char* argument) override { return m_host->callInt(name, argument); }
    bool callBool(const char* name) override { return m_host->callBool(name); }

    // The commands of a group sent through "callJni", parsed.
    std::vector<nlohmann::json> commands(const std::string& group) const {
        std::vector<nlohmann::json> out;
        for (const std::string& c : calls) {
            // 8 is the length of "callJni ", the method name and the space put before the argument
            // above. Parsing without exceptions lets a text that is not JSON be skipped instead of
            // ending the test.
            if (c.rfind("callJni ", 0) != 0) continue;
            auto cmd = nlohmann::json::parse(c.substr(8), nullptr, false);
            if (!cmd.is_discarded() && cmd.value("group", "") == group) out.push_back(cmd);
        }
        return out;
    }
    std::vector<std::string> calls;

private:
    DesktopJavaBridge* m_host;
};

// Counts the pauses and resumes of the effects and plays nothing; the volumes are fixed at 1.
class CountingSound : public SoundOutput {
public:
    void playBackgroundMusic(const std::string&, bool) override {}
    void stopBackgroundMusic() override {}
    float getBackgroundMusicVolume() const override { return 1; }
    void setBackgroundMusicVolume(float) override {}
    void preloadEffect(const std::string&) override {}
    void playEffect(const std::string&, bool) override {}
    void pauseAllEffects() override { ++paused; }
    void resumeAllEffects() override { ++resumed; }
    float getEffectsVolume() const override { return 1; }
    void setEffectsVolume(float) override {}
    int paused = 0, resumed = 0;
};

// A missing file gives "", so comparing with "" is how the tests below say that no copy was made.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// True when the text has exactly `size` characters and each passes `kind`. The loop takes unsigned
// char because the <cctype> functions are undefined for negative values, which a plain char above
// 127 can have.
bool allOf(const std::string& s, size_t size, int (*kind)(int)) {
    if (s.size() != size) return false;
    for (unsigned char c : s)
        if (!kind(c)) return false;
    return true;
}

// Gives each test its own data dir and store, an online English host, a recording social service
// and zero balances outside review mode. The player, the configuration, the remote parameters and
// the registered host are global, so TearDown has to undo what SetUp and the test changed.
class SharingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_dir = std::string(GD_BINARY_DIR) + "/test-data/sharing-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::string wipe = "rm -rf '" + m_dir + "'";
        // A store left by an earlier run could still hold a balance, a pending credit or the
        // follow flag, so the test stops if the folder cannot be wiped.
        ASSERT_EQ(std::system(wipe.c_str()), 0);
        eng::FileUtils& fu = eng::FileUtils::getInstance();
        fu.setWritablePath(m_dir);
        fu.setSearchPaths({GD_TEST_ASSETS});
        eng::UserDefault::getInstance().close();
        ASSERT_TRUE(eng::UserDefault::getInstance().open(m_dir + "/store.db"));
        RemoteParameters::getInstance().clearValues();
        useHost(false);
        auto social = std::make_unique<RecordingSocialService>();
        // PlatformUtil owns the service from the next line on. This plain pointer is good until
        // setSocialService is called again and must not be used after that.
        service = social.get();
        PlatformUtil::sharePlatformUtil()->setSocialService(std::move(social));
        PlatformUtil::resumePendingCredits();
        player()->setCoins(0, false);
        player()->setStones(0, false);
        // Saved because the configuration outlives the test; TearDown puts the value back. Shares
        // pay nothing in review mode, so the tests start outside it.
        m_wasInReview = config()->getIsInReview();
        config()->setIsInReview(false);
        Analytics::getInstance()->start("0123456789abcdef01234567", "desktop");
    }
    void TearDown() override {
        Analytics::getInstance()->stop();
        config()->setIsInReview(m_wasInReview);
        setJavaBridge(nullptr);
        systemUtil::setHostLanguage("");
        PlatformUtil::sharePlatformUtil()->setSocialService(nullptr);
        RemoteParameters::getInstance().clearValues();
        eng::UserDefault::getInstance().close();
        EngineTest::TearDown();
    }
    // The desktop host, online or not, in a language, recorded on the way through.
    void useHost(bool offline, const std::string& language = "en") {
        // The old host is unregistered before the assignment below destroys it; the old recording
        // bridge still points to it until it is replaced as well. The `toasts` and `opened` lists
        // are kept across hosts, whereas the new bridge starts with no calls.
        setJavaBridge(nullptr);
        host = std::make_unique<DesktopJavaBridge>(DesktopJavaBridge::Settings{language, offline, "", m_dir});
        host->onToast = [this](const std::string& t) { toasts.push_back(t); };
        host->opener().setRunner([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
        bridge = std::make_unique<RecordingBridge>(host.get());
        setJavaBridge(bridge.get());
        // The game's own texts take their language from systemUtil, the host from its settings, so
        // both are set together.
        systemUtil::setHostLanguage(language);
    }
    void setRemote(const std::string& lines) {
        std::string file = m_dir + "/" + RemoteParameters::kLocalFileName;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before it is loaded.
        std::ofstream(file) << lines;
        RemoteParameters::getInstance().loadLocalFile(file);
    }
    // The analytics events recorded so far, in order.
    std::vector<std::string> events() {
        // Events are read back from the analytics file, after an update. The list is the whole
        // history of the test, so a caller notes its size beforehand and looks at what came after.
        // Lines of another kind, or that do not parse, are left out.
        Analytics::getInstance()->update(0);
        std::ifstream in(Analytics::getInstance()->getPath());
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && j.value("kind", "") == "event") out.push_back(j.value("name", ""));
        }
        return out;
    }
    GamePlayer* player() { return Singleton<GamePlayer>::getInstance(); }
    GameConfig* config() { return GameConfig::shareConfig(); }
    // Where "/sdcard/default_share.jpg" lies on the desktop: the host keeps external storage in a
    // folder of the data dir.
    std::string sdcardCopy() const { return m_dir + "/sdcard/default_share.jpg"; }
    std::string shareIcon() const { return fileBytes(std::string(GD_TEST_ASSETS) + "/ui/share_icon.jpg"); }

    RecordingSocialService* service = nullptr;
    std::unique_ptr<DesktopJavaBridge> host;
    std::unique_ptr<RecordingBridge> bridge;
    std::vector<std::string> toasts, opened;
    std::string m_dir;
    bool m_wasInReview = true;
};

TEST_F(SharingTest, EachPlatformGoesToItsCodeWithTheServiceConfiguredAndASuccessPaysWithItsEvent) {
    struct Case {
        const char* platform;
        int code;
        const char* event;  // "" for none
    } cases[] = {
        {"sina", 0, "weibo_share"},   {"weixin", 1, ""},    {"weixin_circle", 2, "weixin_share"},
        {"qzone", 4, "qqzone_share"}, {"facebook", 11, ""},
    };
    setRemote("share_url = https://glimmerdash.example/play\n");
    int coins = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        service->shares.clear();
        service->configs.clear();
        const size_t eventsBefore = events().size();
        PlatformUtil::share(c.platform, "text of the share", "ui/share_icon.jpg");
        ASSERT_EQ(service->shares.size(), 1u);
        EXPECT_EQ(service->shares[0].platform, c.code);
        EXPECT_EQ(service->shares[0].text, "text of the share");
        EXPECT_EQ(service->shares[0].image, "ui/share_icon.jpg");
        std::vector<std::string> sent = events();
        // Drops the events of the earlier platforms, so that just this share's event is compared.
        // "weixin" and "facebook" must leave the list empty although they pay.
        sent.erase(sent.begin(), sent.begin() + eventsBefore);
        EXPECT_EQ(sent, *c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
        // The service is set up before each share: link, enabled platforms, key and ids.
        ASSERT_EQ(service->configs.size(), 1u);
        const SocialConfig& k = service->configs[0];
        EXPECT_EQ(k.link, "https://glimmerdash.example/play");
        EXPECT_EQ(k.platforms, (std::vector<int>{0, 4, 2, 1, 11}));
        // The keys and ids are checked by form alone, by length and kind of character, so a
        // changed value passes as long as it keeps its form. The WeChat id is two letters and 16
        // hex digits, 18 characters in all.
        EXPECT_TRUE(allOf(k.appKey, 24, isxdigit)) << k.appKey;
        EXPECT_TRUE(allOf(k.qqAppId, 10, isdigit)) << k.qqAppId;
        EXPECT_TRUE(allOf(k.qqAppKey, 16, isalnum)) << k.qqAppKey;
        EXPECT_TRUE(k.wechatAppId.size() == 18 &&
                    std::isalpha(static_cast<unsigned char>(k.wechatAppId[0])) &&
                    std::isalpha(static_cast<unsigned char>(k.wechatAppId[1])) &&
                    allOf(k.wechatAppId.substr(2), 16, isxdigit))
            << k.wechatAppId;
        EXPECT_TRUE(allOf(k.facebookAppId, 15, isdigit)) << k.facebookAppId;
        // The reward lands 0.2 s later, once per success.
        EXPECT_EQ(player()->getCoins(), coins);
        frames(15);
        // The balance runs on over the five platforms, 30 a time up to 150, so a reward paid twice
        // or late shows in the next comparison too.
        coins += 30;
        EXPECT_EQ(player()->getCoins(), coins);
    }
    // A platform outside the table: the service is set up, nothing is shared.
    service->shares.clear();
    service->configs.clear();
    // The expected coins stay at 150: an unknown name must neither reach the service nor earn
    // anything.
    PlatformUtil::share("twitter", "x", "ui/share_icon.jpg");
    frames(15);
    EXPECT_EQ(service->configs.size(), 1u);
    EXPECT_TRUE(service->shares.empty());
    EXPECT_EQ(player()->getCoins(), coins);
}

TEST_F(SharingTest, OnlyASuccessfulShareOutsideReviewModePays) {
    struct Case {
        const char* name;
        std::vector<int> answers;
        bool inReview;
        int coins;
        bool event;
    } cases[] = {
        {"success", {100, 200}, false, 30, true},   {"started only", {100}, false, 0, false},
        {"failed", {100, 500}, false, 0, false},    {"cancelled", {100, 300}, false, 0, false},
        {"review mode", {100, 200}, true, 0, true}, {"two successes", {200, 200}, false, 60, true},
    };
    // Fixes the reward at 30, so the amounts in the table hold whatever the built-in default is.
    setRemote("shareScore = 30\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player()->setCoins(0, false);
        config()->setIsInReview(c.inReview);
        service->answers = c.answers;
        const size_t eventsBefore = events().size();
        PlatformUtil::share("sina", "x", "ui/share_icon.jpg");
        // One wait covers both answers of a case. With {200, 200} the two rewards fall within one
        // delay and add up, 30 + 30 = 60.
        frames(15);
        EXPECT_EQ(player()->getCoins(), c.coins);
        // The event goes with the success, not with the payment: review mode records it and pays
        // 0. Just the presence of a new event is checked, not how many there are.
        EXPECT_EQ(events().size() > eventsBefore, c.event);
    }
}

TEST_F(SharingTest, TheNullImageBecomesTheCopyOfTheShareIconOnExternalStorage) {
    struct Case {
        const char* given;
        const char* shared;
    } cases[] = {
        {"null", "/sdcard/default_share.jpg"},
        {"NULL", "/sdcard/default_share.jpg"},
        {"ui/share_icon.jpg", "ui/share_icon.jpg"},
        {"https://glimmerdash.example/icon.jpg", "https://glimmerdash.example/icon.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        service->shares.clear();
        // Removes the copy made by the case before, which would otherwise make this one look
        // prepared.
        std::remove(sdcardCopy().c_str());
        PlatformUtil::share("qzone", "x", c.given);
        ASSERT_EQ(service->shares.size(), 1u);
        EXPECT_EQ(service->shares[0].image, c.shared);
        const bool prepared = std::string(c.shared) == "/sdcard/default_share.jpg";
        // The copy is made for the "null" image in either spelling. An image given by path or
        // address is passed on as it is and must leave no file on external storage.
        EXPECT_EQ(fileBytes(sdcardCopy()), prepared ? shareIcon() : "");
    }
    // If the icon could not be read, both sides of the comparison above would be "" and agree, so
    // its content is required here.
    EXPECT_FALSE(shareIcon().empty());
}

TEST_F(SharingTest, AskingAFriendSharesTheRequestToWechatWithTheShareImage) {
    struct Case {
        const char* remote;
        const char* image;
    } cases[] = {
        {"", "ui/share_icon.jpg"},  // the built-in default: the shipped icon
        {"shareAppImg = https://glimmerdash.example/ask.jpg\n", "https://glimmerdash.example/ask.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote);
        // An empty file gives no shareAppImg, so the built-in default is used. It comes first in
        // the table, before a value has been set.
        setRemote(c.remote);
        service->shares.clear();
        PlatformUtil::getCoinByFriend();
        ASSERT_EQ(service->shares.size(), 1u);
        EXPECT_EQ(service->shares[0].platform, 1);  // WeChat itself, not the moments
        // Neither case sets the text remotely, so the expected text is the built-in default in
        // both.
        EXPECT_EQ(service->shares[0].text, onlineParamDefault("shareAppTextSuoqu"));
        EXPECT_EQ(service->shares[0].image, c.image);
    }
}

TEST_F(SharingTest, TheNativeShareSendsTitleTextAndTheCopiedImageOnlyWithANetwork) {
    PlatformUtil::nativeShare();
    auto sent = bridge->commands("share");
    ASSERT_EQ(sent.size(), 1u);
    // The fallback "?" tells a missing "func" from one that is present and empty; the command must
    // carry the empty one.
    EXPECT_EQ(sent[0].value("func", "?"), "");
    const nlohmann::json attr = sent[0]["attr"];
    EXPECT_EQ(attr.value("msgTitle", ""), "蓝橙");
    EXPECT_EQ(attr.value("msgText", ""), onlineParamDefault("shareAppText_global"));
    EXPECT_EQ(attr.value("imgPath", ""), "/sdcard/default_share.jpg");
    // The image is the share icon, written to the data dir and copied to external storage.
    EXPECT_EQ(fileBytes(m_dir + "/default_share.jpg"), shareIcon());
    EXPECT_EQ(fileBytes(sdcardCopy()), shareIcon());
    // On the desktop the native share ends on the clipboard, title first, then a line break and
    // the text, and the player is told so by the toast.
    EXPECT_EQ(eng::getClipboardText(), std::string("蓝橙\n") + onlineParamDefault("shareAppText_global"));
    EXPECT_EQ(toasts, std::vector<std::string>{getTextByKey("share_copied")});
    EXPECT_TRUE(service->shares.empty());  // no platform share, and no reward
    frames(15);
    EXPECT_EQ(player()->getCoins(), 0);

    // Offline: the toast, and nothing sent or copied.
    useHost(true);
    // The online share above left a copy; without removing it, the last check could not show that
    // the offline call made none.
    std::remove(sdcardCopy().c_str());
    PlatformUtil::nativeShare();
    EXPECT_TRUE(bridge->commands("share").empty());
    // useHost made a new recording bridge, so the count covers the offline call alone.
    EXPECT_EQ(bridge->calls.size(), 1u);  // the no-network toast
    // `toasts` still holds the message of the online share, hence the look at the last entry.
    EXPECT_EQ(toasts.back(), "No network. Has someone stolen it?");
    EXPECT_EQ(fileBytes(sdcardCopy()), "");
}

// The desktop main gives the host the data dir as it was set: a relative --data-dir must still
// let the share image be copied inside it.
TEST_F(SharingTest, TheNativeShareCopiesTheImageWhenTheDataDirWasGivenRelative) {
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    // The working directory belongs to the whole process. It is moved into the test's folder so
    // that "rel" means m_dir/rel, and moved back before the checks on the copied file.
    ASSERT_EQ(::chdir(m_dir.c_str()), 0);
    eng::FileUtils::getInstance().setWritablePath("rel");
    // The assignment below destroys the host that `bridge` points to, so that host is unregistered
    // first. The recording bridge is not used again in this test; the new host is registered
    // directly.
    setJavaBridge(nullptr);
    host = std::make_unique<DesktopJavaBridge>(
        DesktopJavaBridge::Settings{"en", false, "", eng::FileUtils::getInstance().getWritablePath()});
    setJavaBridge(host.get());
    PlatformUtil::nativeShare();
    ASSERT_EQ(::chdir(cwd), 0);
    EXPECT_EQ(fileBytes(m_dir + "/rel/sdcard/default_share.jpg"), shareIcon());
    // Back to the absolute folder, because the setting is global and outlives this test.
    eng::FileUtils::getInstance().setWritablePath(m_dir);
}

TEST_F(SharingTest, TheFollowRewardComesFifteenSecondsAfterTheAccountOpensAndOnlyOnline) {
    useHost(true);
    PlatformUtil::followWechat();
    EXPECT_TRUE(opened.empty());
    // 16 s are longer than the 15 s delay, so a timer started offline would have shown its stones
    // by now.
    frames(60 * 16);
    EXPECT_EQ(player()->getStones(), 0);

    useHost(false);
    PlatformUtil::followWechat();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], kWechatAccountUrl);
    frames(60 * 15 - 6);  // 14.9 s
    EXPECT_EQ(player()->getStones(), 0);
    // The flag must not run ahead of the reward: it is still unset at 14.9 s and is set by the
    // time the 5 stones are there.
    EXPECT_FALSE(Singleton<UserDefultUtil>::getInstance()->getBoolForKey("isFollowWechat", false));
    // 21 more frames make 915 in all, or 15.25 s, just past 15 s and 0.2 s together.
    frames(6 + 15);  // 15 s, then the 0.2 s of the credit
    EXPECT_EQ(player()->getStones(), 5);
    EXPECT_TRUE(Singleton<UserDefultUtil>::getInstance()->getBoolForKey("isFollowWechat", false));
}

TEST_F(SharingTest, TheHostsPauseAndResumeHooksPauseAndResumeTheEffects) {
    CountingSound sound;
    MusicEffectUtil::setOutput(&sound);
    PlatformUtil::pause();
    EXPECT_EQ(sound.paused, 1);
    EXPECT_EQ(sound.resumed, 0);
    PlatformUtil::resume();
    EXPECT_EQ(sound.paused, 1);
    EXPECT_EQ(sound.resumed, 1);
    // `sound` is a local object, so the global output is cleared before it goes out of scope.
    MusicEffectUtil::setOutput(nullptr);
}

// The desktop's WeChat share is the text and link on the system clipboard: it pays only when the
// copy happened, and says so in the player's language.
TEST_F(SharingTest, TheDesktopWechatSharePutsTheTextOnTheClipboardAndPaysOnlyForACopy) {
    struct Case {
        const char* language;
        bool clipboardWorks;
        const char* notice;
        int coins;
    } cases[] = {
        {"en", true, "share_copied_wechat", 30},      {"zh-Hans", true, "share_copied_wechat", 30},
        {"zh-Hant", true, "share_copied_wechat", 30}, {"en", false, "share_failed", 0},
        {"zh-Hans", false, "share_failed", 0},
    };
    setRemote("share_url = https://glimmerdash.example/play\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.clipboardWorks ? " copy" : " no copy"));
        useHost(false, c.language);
        // useHost registered the recording bridge; this replaces it for the case while `host`
        // remains the owner.
        setJavaBridge(host.get());  // the desktop host itself, as the game has it
        // Set after useHost, which makes a new host with its own clipboard hook for each case.
        // Returning false acts out a copy that did not happen.
        if (!c.clipboardWorks) host->onClipboard = [](const std::string&) { return false; };
        PlatformUtil::sharePlatformUtil()->setSocialService(nullptr);  // the desktop's own
        // A known text put there first: if the share fails, finding "before" again proves that the
        // clipboard was left alone.
        eng::setClipboardText("before");
        toasts.clear();
        player()->setCoins(0, false);
        // Both WeChat names end on the clipboard here, so a case makes two shares: two notices,
        // and after one wait 2 * 30 = 60 coins, or 0 when the copy fails.
        for (const char* platform : {"weixin_circle", "weixin"}) {
            PlatformUtil::share(platform, "我正在玩", "ui/share_icon.jpg");
            EXPECT_EQ(eng::getClipboardText(),
                      c.clipboardWorks ? "我正在玩\nhttps://glimmerdash.example/play" : "before");
        }
        frames(15);
        EXPECT_EQ(player()->getCoins(), 2 * c.coins);
        const std::string notice = getTextByKey(c.notice);
        // Rules out a match between two empty texts in the comparison below.
        EXPECT_FALSE(notice.empty());
        EXPECT_EQ(toasts, (std::vector<std::string>{notice, notice}));
    }
    // The notices are the player's language, not one language for all.
    systemUtil::setHostLanguage("en");
    useHost(false, "en");
    // Kept as a copy, since the same key is looked up again after the language has changed.
    const std::string english = getTextByKey("share_copied_wechat");
    useHost(false, "zh-Hans");
    EXPECT_NE(getTextByKey("share_copied_wechat"), english);
}

}  // namespace
