// The social sharing service: configured with the app key and the platforms' app ids, it shares
// a text, an image and a link to one platform and reports start (100), then success (200) or
// failure. On the desktop each platform's web share page opens in the browser; WeChat, which has
// none, gets the text and link on the clipboard, and a copy that fails is a failed share.
#pragma once

#include <functional>
#include <string>
#include <vector>

class UrlOpener;

struct SocialConfig {
    std::string appKey;
    std::string link;
    std::string qqAppId, qqAppKey, wechatAppId, facebookAppId;
    bool log = false;
    std::vector<int> platforms;
};

class ISocialService {
public:
    using Callback = std::function<void(int platform, int status, const std::string& message)>;
    virtual ~ISocialService() = default;
    virtual void configure(const SocialConfig& config) = 0;
    virtual void share(int platform, const std::string& text, const std::string& image, Callback done) = 0;
};

class DesktopSocialService : public ISocialService {
public:
    // clipboard: true when the text is on it; toast: a notice for the player, already localized.
    DesktopSocialService(UrlOpener* opener, std::function<bool(const std::string&)> clipboard,
                         std::function<void(const std::string&)> toast);
    void configure(const SocialConfig& config) override { m_config = config; }
    void share(int platform, const std::string& text, const std::string& image, Callback done) override;
    // The web share address of a platform code, or "" when it has none.
    std::string shareAddress(int platform, const std::string& text, const std::string& image) const;

private:
    UrlOpener* m_opener;
    std::function<bool(const std::string&)> m_clipboard;
    std::function<void(const std::string&)> m_toast;
    SocialConfig m_config;
};

std::string urlEncode(const std::string& s);
