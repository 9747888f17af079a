// Texts and images by key in the current language, the language rule, the font rule and the
// daily sign-in date.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "ConfigTestSupport.h"
#include "config/LocalizedText.h"
#include "config/SystemUtil.h"
#include "model/Singleton.h"
#include "model/UserDefultUtil.h"
#include "platform/JavaBridge.h"

namespace {

class LocalizedTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        cfgtest::loadGameConfig();
        const char* lang = std::getenv("LANG");
        // Copied because a later setenv may invalidate the pointer from getenv. The separate flag
        // tells an unset LANG from an empty one, so TearDown can restore either state.
        m_savedLang = lang ? lang : "";
        m_hadLang = lang != nullptr;
    }
    void TearDown() override {
        // The host language is process-wide state, so a choice left in place would override LANG
        // in the tests that follow.
        systemUtil::setHostLanguage("");
        if (m_hadLang)
            ::setenv("LANG", m_savedLang.c_str(), 1);
        else
            ::unsetenv("LANG");
    }
    std::string m_savedLang;
    bool m_hadLang = false;
};

TEST_F(LocalizedTextTest, LocaleToLanguageCode) {
    // Code 300 needs zh with CN, SG or Hans, and 301 needs zh with TW, HK, MO or Hant; an encoding
    // or modifier after the region does not matter. The rest is 302, including Japanese, "C", an
    // empty locale and a bare "zh".
    struct Case {
        const char* locale;
        int code;
    } cases[] = {
        {"zh_CN.UTF-8", 300}, {"zh_SG", 300},   {"zh-Hans", 300},     {"zh_TW.UTF-8", 301}, {"zh_HK", 301},
        {"zh_MO@x", 301},     {"zh-Hant", 301}, {"ja_JP.UTF-8", 302}, {"en_US.UTF-8", 302}, {"en", 302},
        {"C", 302},           {"", 302},        {"zh", 302},
    };
    for (const auto& c : cases) EXPECT_EQ(systemUtil::languageForLocale(c.locale), c.code) << c.locale;
}

TEST_F(LocalizedTextTest, HostChoiceWinsOverLang) {
    ::setenv("LANG", "ja_JP.UTF-8", 1);
    EXPECT_EQ(systemUtil::getCurrentLanguage(), 302);
    EXPECT_STREQ(getTextByKey("start"), "Start");
    ::setenv("LANG", "zh_TW.UTF-8", 1);
    EXPECT_STREQ(getTextByKey("start"), "開始");
    // LANG still says zh_TW here, so the simplified text shows that the host's choice comes first.
    systemUtil::setHostLanguage("zh-Hans");
    EXPECT_STREQ(getTextByKey("start"), "开始");
    systemUtil::setHostLanguage("en");
    EXPECT_STREQ(getTextByKey("start"), "Start");
}

TEST_F(LocalizedTextTest, EveryLookupFollowsTheLanguage) {
    // A Traditional Chinese game gets an empty font name, while the other two languages share one
    // font. Unknown keys give an empty string in each language, not a null pointer.
    struct Case {
        const char* lang;
        const char* pass;
        const char* image;
        const char* font;
    } cases[] = {
        {"zh-Hans", "第%d关", "ui/zh-Hans/start.png", "FZY4JW--GB1-0.ttf"},
        {"zh-Hant", "第%d關", "ui/zh-Hant/start.png", ""},
        {"en", "Level %d", "ui/en/start.png", "FZY4JW--GB1-0.ttf"},
    };
    for (const auto& c : cases) {
        systemUtil::setHostLanguage(c.lang);
        EXPECT_STREQ(getTextByKey("pass"), c.pass) << c.lang;
        EXPECT_STREQ(getSpritePathByKey("start"), c.image) << c.lang;
        EXPECT_EQ(systemUtil::getFontName(), c.font) << c.lang;
        EXPECT_STREQ(getTextByKey("no_such_key"), "") << c.lang;
        EXPECT_STREQ(getSpritePathByKey("no_such_key"), "") << c.lang;
    }
}

TEST_F(LocalizedTextTest, BufferIsReusedAndCutAt299Bytes) {
    systemUtil::setHostLanguage("en");
    const char* first = getTextByKey("start");
    const char* second = getTextByKey("skip");
    // Both calls return the same buffer, so the second overwrites what `first` points to. A caller
    // that needs two texts at once must copy the first.
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "Skip");
    // The image lookup has a buffer of its own.
    const char* image = getSpritePathByKey("start");
    EXPECT_NE(image, first);
    EXPECT_STREQ(first, "Skip");

    // The third entry of the list is the English text, the language chosen above. Its 400 bytes
    // must come back as 299.
    cfgtest::runLua("StringConfig.texts.test_long = { '', '', string.rep('x', 400) }");
    EXPECT_EQ(std::strlen(getTextByKey("test_long")), 299u);
    // A long Chinese text is cut before the character that would not fit whole.
    cfgtest::runLua("StringConfig.texts.test_long_cjk = { '', '', 'x' .. string.rep('关', 150) }");
    std::string cut = getTextByKey("test_long_cjk");
    // The source text is 1 + 3 * 150 = 451 bytes. After the x, 99 characters reach byte 298, and a
    // hundredth would need 301, so the cut falls at 298 and not in the middle of a character at
    // 299.
    EXPECT_EQ(cut.size(), 1u + 3u * 99u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "关");
}

TEST_F(LocalizedTextTest, DailySignIn) {
    cfgtest::openFreshStore();
    std::tm d{};
    // std::tm counts years from 1900 and months from 0, so month 0 appears as 1 in the text. Month
    // and day are written without leading zeros.
    d.tm_year = 2026 - 1900;
    d.tm_mon = 0;
    d.tm_mday = 5;
    EXPECT_EQ(systemUtil::getDateText(d), "2026年1月5日");
    EXPECT_FALSE(systemUtil::isSigned());
    systemUtil::saveSignedTime();
    EXPECT_TRUE(systemUtil::isSigned());
    // A sign-in stored on another day no longer counts.
    Singleton<UserDefultUtil>::getInstance()->setStringForKey("time", "2000年1月1日");
    EXPECT_FALSE(systemUtil::isSigned());
}

}  // namespace

namespace {

// A host that answers the language question with a fixed number, or lacks the method.
struct FakeHost : IJavaBridge {
    int answer = 0;
    bool hasLanguage = true;
    std::string lastCommand;
    // Only callLanguage can exist on this host; a query for any other method is answered with
    // false.
    bool hasStaticMethod(const char* name, const char*) override {
        return hasLanguage && std::strcmp(name, "callLanguage") == 0;
    }
    void callVoid(const char*, const char*) override {}
    int callInt(const char*, const char* argument) override {
        lastCommand = argument;
        return answer;
    }
    bool callBool(const char*) override { return true; }
};

TEST_F(LocalizedTextTest, TheHostAnswersThroughTheJavaBridge) {
    // The bridge keeps a pointer to this local object, so it has to be reset before the test
    // returns.
    FakeHost host;
    setJavaBridge(&host);
    systemUtil::setHostLanguage("en");  // the bridge wins over the desktop rule
    // Answer 1 selects 300 and 2 selects 301, while 3 and 0 both give 302. When the method is
    // missing the result is 300, even though the host language was set to "en".
    struct Case {
        int answer;
        bool hasMethod;
        int code;
        const char* start;
    } cases[] = {{1, true, 300, "开始"},
                 {2, true, 301, "開始"},
                 {3, true, 302, "Start"},
                 {0, true, 302, "Start"},
                 {0, false, 300, "开始"}};
    for (const auto& c : cases) {
        host.answer = c.answer;
        host.hasLanguage = c.hasMethod;
        EXPECT_EQ(systemUtil::getCurrentLanguage(), c.code) << c.answer;
        EXPECT_STREQ(getTextByKey("start"), c.start) << c.answer;
    }
    // The last case lacks the method, so this relies on the command recorded by callInt in the
    // earlier cases.
    EXPECT_NE(host.lastCommand.find("\"language\""), std::string::npos) << host.lastCommand;
    setJavaBridge(nullptr);
}

}  // namespace
