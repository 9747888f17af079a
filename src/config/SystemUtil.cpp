/*
 * Picks the language from the first source that has one, and derives the font from it at each
 * call. The daily sign-in rests on one stored string: marking writes today's date text, and
 * isSigned() compares it with a freshly made one.
 */
#include "config/SystemUtil.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"
#include "model/Singleton.h"
#include "model/UserDefultUtil.h"
#include "platform/JavaBridge.h"
#include "platform/PlatformUtil.h"

namespace systemUtil {
namespace {

// Held inside a function so that the string is constructed on first use, even during static
// initialisation.
std::string& hostLanguage() {
    static std::string s_tag;
    return s_tag;
}

bool startsWith(const std::string& s, const char* prefix) {
    return s.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

}  // namespace

const char* const kGameFont = "FZY4JW--GB1-0.ttf";

int languageForLocale(const std::string& locale) {
    // Drops the encoding and modifier, then unifies separators: "zh-Hant-TW" becomes "zh_Hant_TW"
    // and reads 301. Matching is case-sensitive, and a bare "zh" reads 302.
    std::string tag = locale.substr(0, locale.find_first_of(".@"));
    for (char& c : tag)
        if (c == '-') c = '_';
    if (tag == "zh_CN" || tag == "zh_SG" || startsWith(tag, "zh_Hans")) return kSimplifiedChinese;
    if (tag == "zh_TW" || tag == "zh_HK" || tag == "zh_MO" || startsWith(tag, "zh_Hant"))
        return kTraditionalChinese;
    return kEnglish;
}

void setHostLanguage(const std::string& tag) {
    hostLanguage() = tag;
}

int getCurrentLanguage() {
    if (javaBridge()) return PlatformUtil::systemLanguage();
    if (!hostLanguage().empty()) return languageForLocale(hostLanguage());
    const char* lang = std::getenv("LANG");
    return languageForLocale(lang ? lang : "");
}

std::string getFontName() {
    return getCurrentLanguage() == kTraditionalChinese ? "" : kGameFont;
}

std::string getDateText(const std::tm& d) {
    char buf[64];
    // A tm counts years from 1900 and months from 0.
    std::snprintf(buf, sizeof buf, "%d年%d月%d日", d.tm_year + 1900, d.tm_mon + 1, d.tm_mday);
    return buf;
}

std::string getTodayText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::string text = getDateText(local);
    eng::logDebug("%s", text.c_str());
    return text;
}

bool isSigned() {
    // Only an exact match counts, so changing the date format would make a reward taken earlier
    // today look untaken.
    return Singleton<UserDefultUtil>::getInstance()->getStringForKey("time") == getTodayText();
}

void saveSignedTime() {
    markSignedToday();
    UserDefultUtil::flush();
}

void markSignedToday() {
    Singleton<UserDefultUtil>::getInstance()->setStringForKey("time", getTodayText());
}

}  // namespace systemUtil
