// The game's service for everything the phone provides: language, network, toasts, links,
// sharing, deferred credits, sound pause, and the promotion requests. All calls run on the
// main thread; credits that arrive from outside are applied 0.2 s later by the scheduler.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"

class ISocialService;

class PlatformUtil : public eng::Ref {
public:
    static PlatformUtil* sharePlatformUtil();

    static int systemLanguage();
    static bool isNetworkAvalidate();
    static bool isNetworkAvalidateNoToast();
    static void toast(const char* text);
    static void forward(const char* url);
    static void directForward(const char* url);
    static void feedback();
    static void followWechat();
    static void onFollowWechat();
    // Deferred credits, landing 0.2 s later: amounts given before the timer fires add up. The
    // pending amount is stored at once and cleared in the flush that credits it, so a kill in
    // between loses nothing; the next start credits it (resumePendingCredits).
    static void addCoins(int n);
    static void addStones(int n);
    // The daily sign-in: today's date and the pending coins are stored in one flush.
    static void addSignInCoins(int n);
    // Takes up the pending amounts of the store (left by a run that ended before they landed).
    static void resumePendingCredits();
    static void pause();
    static void resume();
    static void registeLocalNotification(const char* text, int delay);
    static void comment();
    static void pleaseComment();
    static void openStrategy(const char* url);
    static void setIsSoundOn(bool on);

    // Promotion requests: the game relies on no result of them.
    static void requestAd(int type);
    static void openStartLayerAd();
    static void closeStartLayerAd();
    static void checkAdWallScore();
    static void openJFQ(int index);

    // Sharing.
    static void nativeShare();
    static void share(const char* platform, const char* text, const char* image);
    static void onShareSuccess();
    static void getCoinByFriend();
    // The external-storage path of the prepared share image ("/sdcard/default_share.jpg").
    static std::string prepareShareImage();

    // The social service used for platform shares (the desktop one by default).
    void setSocialService(std::unique_ptr<ISocialService> service);
    ISocialService* getSocialService();
    int getPendingCoins() const { return m_pendingCoins; }
    int getPendingStones() const { return m_pendingStones; }

private:
    enum Currency { kCoins = 0, kStones = 1 };
    PlatformUtil();
    ~PlatformUtil() override;
    void defer(Currency currency, int n);
    void scheduleCredit(Currency currency);
    void credit(Currency currency);
    int m_pendingCoins = 0;
    int m_pendingStones = 0;
    std::unique_ptr<ISocialService> m_social;
};

void shareCallback(int platform, int status, const std::string& message);

// The address of the game's WeChat account page and the publisher's site: settings.
extern const char* const kWechatAccountUrl;
