/*
 * Shares a text by opening a platform's web page with the content in its query, or by copying it
 * to the clipboard where there is no such page. share() picks the way by platform code,
 * shareAddress() builds the address through urlEncode(), and the link comes from the stored
 * configuration, so configure() has to come before share().
 */
#include "platform/SocialService.h"

#include "config/LocalizedText.h"
#include "engine/base/Log.h"
#include "platform/UrlOpener.h"

std::string urlEncode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The bytes must be unsigned: a negative char would index outside the hex table. Encoding goes
    // byte by byte, so a space (0x20) becomes "%20" and a two-byte UTF-8 letter becomes two
    // escapes, such as "%C3%A9".
    for (unsigned char c : s) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

DesktopSocialService::DesktopSocialService(UrlOpener* opener,
                                           std::function<bool(const std::string&)> clipboard,
                                           std::function<void(const std::string&)> toast)
    : m_opener(opener), m_clipboard(std::move(clipboard)), m_toast(std::move(toast)) {}

std::string DesktopSocialService::shareAddress(int platform, const std::string& text,
                                               const std::string& image) const {
    std::string url = urlEncode(m_config.link), t = urlEncode(text);
    // Web share pages want a web image; a local file cannot be attached from here.
    std::string pic = isOpenableUrl(image) ? urlEncode(image) : "";
    switch (platform) {
        case 0:
            return "https://service.weibo.com/share/share.php?url=" + url + "&title=" + t +
                   (pic.empty() ? "" : "&pic=" + pic);
        case 4:
            return "https://sns.qzone.qq.com/cgi-bin/qzshare/cgi_qzshare_onekey?url=" + url +
                   "&summary=" + t + (pic.empty() ? "" : "&pics=" + pic);
        case 11:
            return "https://www.facebook.com/sharer/sharer.php?u=" + url + "&quote=" + t;
        default:
            return "";
    }
}

void DesktopSocialService::share(int platform, const std::string& text, const std::string& image,
                                 Callback done) {
    if (done) done(platform, 100, "");
    bool ok;
    if (platform == 1 || platform == 2) {
        // WeChat has no web share page: the text and link go to the clipboard, to be pasted
        // there. Only a copy that happened is a share.
        ok = m_clipboard && m_clipboard(text + "\n" + m_config.link);
        if (m_toast) m_toast(getTextByKey(ok ? "share_copied_wechat" : "share_failed"));
    } else {
        std::string address = shareAddress(platform, text, image);
        // Success means the opener started with the address; whether the player then posts
        // anything is not known here. A code without a share page gives an empty address and ends
        // as 500 without a toast.
        ok = !address.empty() && m_opener && m_opener->open(address);
        if (!ok && !address.empty() && m_toast) m_toast(getTextByKey("share_failed"));
    }
    if (done) done(platform, ok ? 200 : 500, ok ? "" : "share failed");
}
