// The device language and the font that goes with it, and the dates of the daily sign-in.
#pragma once

#include <ctime>
#include <string>

namespace systemUtil {

enum LanguageCode { kSimplifiedChinese = 300, kTraditionalChinese = 301, kEnglish = 302 };

// 300, 301 or 302, asked from the host through the Java bridge at every call. With no bridge
// installed the desktop rule applies: the choice given to setHostLanguage (--lang), else LANG.
int getCurrentLanguage();
// The desktop's language choice ("zh-Hans", "zh-Hant", "en" or a locale such as zh_TW.UTF-8);
// "" gives the decision back to LANG.
void setHostLanguage(const std::string& tag);
// zh_CN and zh_SG (or zh-Hans) read 300; zh_TW, zh_HK and zh_MO (or zh-Hant) read 301; all else 302.
int languageForLocale(const std::string& locale);

// The label font of the current language; "" means the device's default font.
std::string getFontName();
extern const char* const kGameFont;

// The local date as "%d年%d月%d日"; the day of the daily sign-in.
std::string getDateText(const std::tm& localDate);
std::string getTodayText();
// Whether the daily reward was already taken today.
bool isSigned();
// Marks today as signed in, and flushes.
void saveSignedTime();
// Marks today as signed in without flushing (the sign-in credit flushes it with its coins).
void markSignedToday();

}  // namespace systemUtil
