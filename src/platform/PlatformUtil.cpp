/*
 * Turns the game's requests to its host into JSON commands sent through JniUtil, and pays the
 * rewards tied to them. Coins and stones take a delayed route: defer adds the amount to a pending
 * sum, stores and flushes it, and a 0.2 s timer runs credit, which moves the sum into GameConfig.
 * Shares to a named platform go to the ISocialService, whose result returns through shareCallback
 * and, on success, can end in addCoins. The instance from sharePlatformUtil holds the pending sums
 * and the service.
 */
#include "platform/PlatformUtil.h"

#include <algorithm>
#include <cstring>

#include "config/GameConfig.h"
#include "config/LocalizedText.h"
#include "config/SystemUtil.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/resource/FileUtils.h"
#include "engine/time/Scheduler.h"
#include "model/Balance.h"
#include "model/Singleton.h"
#include "model/UserDefultUtil.h"
#include "platform/Analytics.h"
#include "platform/DesktopJavaBridge.h"
#include "platform/JniUtil.h"
#include "platform/MusicEffectUtil.h"
#include "platform/SocialService.h"

#ifndef GD_WECHAT_ACCOUNT_URL
#define GD_WECHAT_ACCOUNT_URL "https://glimmerdash.example/wechat"
#endif
// The service's key and the platforms' ids are build settings (src/CMakeLists.txt).
#if !defined(GD_ANALYTICS_APP_KEY) || !defined(GD_QQ_APP_ID) || !defined(GD_QQ_APP_KEY) || \
    !defined(GD_WECHAT_APP_ID) || !defined(GD_FACEBOOK_APP_ID)
#error "the social service's app key and app ids come from the build settings"
#endif

const char* const kWechatAccountUrl = GD_WECHAT_ACCOUNT_URL;

namespace {

constexpr const char* kFollowKey = "isFollowWechat";

// These names are the keys in the store, so changing one would strand a sum saved under the old
// name. Callers pass a Currency, which works as long as kCoins equals 0.
const char* pendingKey(int currency) {
    return currency == 0 ? "pendingCoins" : "pendingStones";
}

struct PlatformEntry {
    const char* name;
    int code;
    const char* event;  // analytics event on success, or null
};
// The code goes to the service and comes back in shareCallback, so codes must be unique and agree
// with config.platforms in share.
const PlatformEntry kPlatforms[] = {
    {"sina", 0, "weibo_share"},   {"weixin", 1, nullptr},    {"weixin_circle", 2, "weixin_share"},
    {"qzone", 4, "qqzone_share"}, {"facebook", 11, nullptr},
};

const PlatformEntry* platformByCode(int code) {
    for (auto& p : kPlatforms)
        if (p.code == code) return &p;
    return nullptr;
}

void sendCommand(const char* group, const char* func, const std::string& attr) {
    JniUtil::callJni(JniUtil::command(group, func, attr).c_str());
}

}  // namespace

// Allocated once and never deleted, so timers that hold this pointer can fire at any later time.
PlatformUtil* PlatformUtil::sharePlatformUtil() {
    static PlatformUtil* instance = new PlatformUtil();
    return instance;
}

PlatformUtil::PlatformUtil() = default;
PlatformUtil::~PlatformUtil() = default;

// Maps the host's answer to a language code: 1 to 300, 2 to 301, and the rest to 302, among them 3
// and the 0 that DesktopJavaBridge gives for a malformed command.
int PlatformUtil::systemLanguage() {
    eng::logLine("查询系统语言");
    int answer = JniUtil::callLanguage(JniUtil::command("language", "language", "").c_str());
    // A host without the method answers 300 through the bridge's fallback: simplified Chinese.
    if (answer == 1 || answer == 300) return 300;
    return answer == 2 ? 301 : 302;
}

bool PlatformUtil::isNetworkAvalidate() {
    bool on = JniUtil::isNetworkAvailable();
    if (!on) toast(getTextByKey("no_network_tip"));
    return on;
}

bool PlatformUtil::isNetworkAvalidateNoToast() {
    return JniUtil::isNetworkAvailable();
}

void PlatformUtil::toast(const char* text) {
    sendCommand("toast", "toast", JniUtil::member("message", text ? text : ""));
}

void PlatformUtil::forward(const char* url) {
    if (!isNetworkAvalidate()) return;
    sendCommand("about", "forward", JniUtil::member("url", url ? url : ""));
    eng::logLine("forward url");
}

void PlatformUtil::directForward(const char* url) {
    forward(url);
}

void PlatformUtil::feedback() {
    sendCommand("about", "feedback", "");
}

void PlatformUtil::followWechat() {
    if (!isNetworkAvalidate()) return;
    sendCommand("about", "openWechat", JniUtil::member("url", kWechatAccountUrl));
    eng::logLine("open wechat url");
    PlatformUtil* self = sharePlatformUtil();
    eng::Director::getInstance()->getScheduler()->scheduleOnce([](float) { onFollowWechat(); }, self, 15.0f,
                                                               "followWechat");
}

// The stored flag makes the 5 stones a one-time reward: a later visit finds it set and returns
// before addStones.
void PlatformUtil::onFollowWechat() {
    UserDefultUtil* store = Singleton<UserDefultUtil>::getInstance();
    if (store->getBoolForKey(kFollowKey, false)) return;
    // The flag goes into the same flush as the pending stones: a kill loses neither alone.
    store->setBoolForKey(kFollowKey, true);
    addStones(5);
}

void PlatformUtil::addSignInCoins(int n) {
    systemUtil::markSignedToday();
    addCoins(n);
}

void PlatformUtil::addCoins(int n) {
    sharePlatformUtil()->defer(kCoins, n);
}

void PlatformUtil::addStones(int n) {
    sharePlatformUtil()->defer(kStones, n);
}

// Amounts add up while a timer is pending: 30 and then 20 within 0.2 s leave 50, and credit takes
// the whole sum when it fires, so a further timer would find 0.
void PlatformUtil::defer(Currency currency, int n) {
    int& pending = currency == kCoins ? m_pendingCoins : m_pendingStones;
    pending = addToBalance(pending, n);
    // Kept in the store until credited, so a kill before the timer fires loses nothing.
    Singleton<UserDefultUtil>::getInstance()->setIntegerForKey(pendingKey(currency), pending);
    UserDefultUtil::flush();
    scheduleCredit(currency);
}

void PlatformUtil::scheduleCredit(Currency currency) {
    const bool coins = currency == kCoins;
    eng::Director::getInstance()->getScheduler()->scheduleOnce([this, currency](float) { credit(currency); },
                                                               this, 0.2f, coins ? "addCoins" : "addStones");
}

void PlatformUtil::credit(Currency currency) {
    int& pending = currency == kCoins ? m_pendingCoins : m_pendingStones;
    const int amount = pending;
    // Zeroed before the GameConfig call: an amount deferred from inside that call would then start
    // a new sum instead of being wiped with this one.
    pending = 0;
    // Cleared in the same flush that saves the new balance.
    Singleton<UserDefultUtil>::getInstance()->setIntegerForKey(pendingKey(currency), 0);
    if (currency == kCoins)
        GameConfig::shareConfig()->addCoins(amount);
    else
        GameConfig::shareConfig()->addStones(amount);
    UserDefultUtil::flush();
}

// Has to run before the first defer of a run, because defer writes the sum in memory over the
// stored one: with 30 stored and 0 in memory, deferring 5 first would leave 5. The stored value
// stays in place until credit clears it.
void PlatformUtil::resumePendingCredits() {
    PlatformUtil* self = sharePlatformUtil();
    UserDefultUtil* store = Singleton<UserDefultUtil>::getInstance();
    for (Currency currency : {kCoins, kStones}) {
        int& pending = currency == kCoins ? self->m_pendingCoins : self->m_pendingStones;
        pending = std::max(0, store->getIntegerForKey(pendingKey(currency), 0));
        if (pending > 0) {
            eng::logLine("crediting %d %s left pending by the last run", pending,
                         currency == kCoins ? "coins" : "stones");
            self->scheduleCredit(currency);
        }
    }
}

void PlatformUtil::pause() {
    MusicEffectUtil::pauseAllSounds();
}
void PlatformUtil::resume() {
    MusicEffectUtil::resumeAllSounds();
}
void PlatformUtil::registeLocalNotification(const char*, int) {
    eng::logLine("注册本地推送");
}
void PlatformUtil::comment() {
    eng::logLine("安卓不需要实现");
}
void PlatformUtil::pleaseComment() {
    eng::logLine("安卓不需要实现");
}
void PlatformUtil::openStrategy(const char*) {
    eng::logLine("open capture");
}

void PlatformUtil::setIsSoundOn(bool on) {
    if (on) {
        MusicEffectUtil::turnOnBackgroudMusic();
        MusicEffectUtil::turnOnEffect();
    } else {
        MusicEffectUtil::turnOffBackgroundMusic();
        MusicEffectUtil::turnOffEffect();
    }
}

void PlatformUtil::requestAd(int type) {
    char attr[32];
    snprintf(attr, sizeof attr, "\"type\":\"%d\"", type);
    sendCommand("ad", "openInterstitialAd", attr);
}
void PlatformUtil::openStartLayerAd() {
    sendCommand("ad", "openBanner", "");
}
void PlatformUtil::closeStartLayerAd() {
    sendCommand("ad", "closeBanner", "");
}
void PlatformUtil::checkAdWallScore() {
    sendCommand("ad", "checkAdWallScore", "");
}
void PlatformUtil::openJFQ(int index) {
    char attr[32];
    snprintf(attr, sizeof attr, "\"index\":\"%d\"", index);
    sendCommand("ad", "openJFQ", attr);
}

// ---- sharing ----

std::string PlatformUtil::prepareShareImage() {
    // Puts the packaged icon where the host can reach it: first into the writable path, then
    // through copyFileToSdcard. If the icon cannot be read, the write is skipped and a local copy
    // from an earlier call is used. The same path is returned in each case, so it does not prove
    // that the file is there.
    const char* name = "default_share.jpg";
    std::string data;
    eng::FileUtils& fu = eng::FileUtils::getInstance();
    std::string local = fu.getWritablePath() + name;
    if (fu.getFileData("ui/share_icon.jpg", data)) fu.writeFileAtomically(local, data);
    JniUtil::copyFileToSdcard(local.c_str());
    return std::string("/sdcard/") + name;
}

void PlatformUtil::nativeShare() {
    if (!isNetworkAvalidate()) return;
    eng::logLine("------open android nativeShare-------");
    // Prepared before the command is sent, since DesktopJavaBridge refuses a share whose image it
    // cannot find.
    std::string img = prepareShareImage();
    const char* text = GameConfig::shareConfig()->getOnlineParam("shareAppText_global");
    sendCommand("share", "",
                JniUtil::member("msgTitle", "蓝橙") + "," + JniUtil::member("msgText", text ? text : "") +
                    "," + JniUtil::member("imgPath", img));
    eng::logLine("开始本地分享");
}

void PlatformUtil::setSocialService(std::unique_ptr<ISocialService> service) {
    m_social = std::move(service);
}

// Built on first use, so a service set beforehand takes precedence. The opener is chosen once,
// from the bridge in use at that moment, while the clipboard function looks the bridge up on each
// call and reports false when it is not a desktop one.
ISocialService* PlatformUtil::getSocialService() {
    if (!m_social) {
        static UrlOpener fallbackOpener;
        auto* desktop = dynamic_cast<DesktopJavaBridge*>(javaBridge());
        UrlOpener* opener = desktop ? &desktop->opener() : &fallbackOpener;
        m_social = std::make_unique<DesktopSocialService>(
            opener,
            [](const std::string& text) {
                auto* d = dynamic_cast<DesktopJavaBridge*>(javaBridge());
                return d && d->onClipboard && d->onClipboard(text);
            },
            [](const std::string& text) { toast(text.c_str()); });
    }
    return m_social.get();
}

void PlatformUtil::share(const char* platform, const char* text, const char* image) {
    if (!isNetworkAvalidate()) return;
    ISocialService* service = sharePlatformUtil()->getSocialService();
    // Configured anew for each share, so the current share_url parameter is used.
    SocialConfig config;
    config.appKey = GD_ANALYTICS_APP_KEY;
    config.link = GameConfig::shareConfig()->getOnlineParam("share_url");
    config.qqAppId = GD_QQ_APP_ID;
    config.qqAppKey = GD_QQ_APP_KEY;
    config.wechatAppId = GD_WECHAT_APP_ID;
    config.facebookAppId = GD_FACEBOOK_APP_ID;
    config.log = true;
    config.platforms = {0, 4, 2, 1, 11};
    service->configure(config);
    std::string img = image ? image : "";
    // The words "null" and "NULL" ask for the default icon, while a null pointer becomes "" and is
    // passed on as no image.
    if (img == "null" || img == "NULL") img = prepareShareImage();
    const PlatformEntry* entry = nullptr;
    for (auto& p : kPlatforms)
        if (platform && std::strcmp(p.name, platform) == 0) entry = &p;
    // A null or unlisted platform name ends here, with nothing handed to the service to share.
    if (!entry) return;
    service->share(entry->code, text ? text : "", img, shareCallback);
}

// One share can report more than once: 100 is the start, 200 success, and any other value counts
// as failure. Success leads to onShareSuccess whether or not the platform has an analytics event;
// weixin (1) has none and is still rewarded.
void shareCallback(int platform, int status, const std::string&) {
    if (status == 100) {
        eng::logLine("#### HelloWorld 开始分享");
    } else if (status == 200) {
        eng::logLine("#### HelloWorld 分享成功");
        if (const PlatformEntry* p = platformByCode(platform); p && p->event)
            Analytics::getInstance()->event(p->event);
        PlatformUtil::onShareSuccess();
    } else {
        eng::logLine("#### HelloWorld 分享出错");
    }
    eng::logLine("platform num is : %d.", platform);
}

// No coins are paid while getIsInReview is true; otherwise the shareScore parameter sets the
// amount, with 30 as the default.
void PlatformUtil::onShareSuccess() {
    GameConfig* cfg = GameConfig::shareConfig();
    if (cfg->getIsInReview()) return;
    addCoins(cfg->getIntOnlineParam("shareScore", 30));
}

// Goes through share, so a success is rewarded by onShareSuccess like that of any other platform.
void PlatformUtil::getCoinByFriend() {
    eng::logLine("getCoinByFriend");
    GameConfig* cfg = GameConfig::shareConfig();
    share("weixin", cfg->getOnlineParam("shareAppTextSuoqu"), cfg->getOnlineParam("shareAppImg"));
}
