// The persistent store wrapper: Base64 with the marker, typed values, defaults, lenient decoding.
#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "config/Base64.h"
#include "engine/store/UserDefault.h"
#include "model/Singleton.h"
#include "model/UserDefultUtil.h"

namespace {

TEST(Base64, StandardVectorsAndLenientDecoding) {
    struct Case {
        const char* plain;
        const char* encoded;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(base64::encode(c.plain), c.encoded);
        EXPECT_EQ(base64::decode(c.encoded), c.plain);
    }
    // Bytes above 127 must be treated as unsigned. Their bits split into 63, 63 and 56, which the
    // alphabet writes as "/", "/" and "4".
    EXPECT_EQ(base64::encode("\xff\xfe"), "//4=");
    // Decoding stops at the first character outside the alphabet, keeping what it has.
    EXPECT_EQ(base64::decode("Zm9v!Ymar"), "foo");
    // A lone fifth character carries 6 bits, too few for a byte, so it is dropped. The two
    // characters below carry 12 bits: one byte, with 4 bits left over.
    EXPECT_EQ(base64::decode("Zm9vY"), "foo");
    EXPECT_EQ(base64::decode("Zm"), "f");
}

class UserDefultUtilTest : public ::testing::Test {
protected:
    // The store and the wrapper are both singletons, so each test opens a fresh store to keep
    // values of earlier tests out.
    void SetUp() override { m_dir = cfgtest::openFreshStore(); }
    UserDefultUtil* util() { return Singleton<UserDefultUtil>::getInstance(); }
    // Reads the store directly, past the wrapper, and so returns the encoded text.
    std::string raw(const char* key) { return eng::UserDefault::getInstance().getStringForKey(key); }
    std::string m_dir;
};

// Counts how often it is built; no other test uses it, so its singleton is first asked for here.
struct SingletonProbe {
    SingletonProbe() { ++built; }
    static int built;
    int value = 0;
};
int SingletonProbe::built = 0;
struct OtherSingletonProbe {
    int value = 0;
};

TEST(SingletonTest, BuildsOneInstanceOnFirstUseAndKeepsIt) {
    EXPECT_EQ(SingletonProbe::built, 0);  // nothing is built before the first use
    SingletonProbe* first = Singleton<SingletonProbe>::getInstance();
    EXPECT_EQ(SingletonProbe::built, 1);
    first->value = 7;
    EXPECT_EQ(Singleton<SingletonProbe>::getInstance(), first);
    EXPECT_EQ(Singleton<SingletonProbe>::getInstance()->value, 7);
    EXPECT_EQ(SingletonProbe::built, 1);
    // each class has an instance of its own
    Singleton<OtherSingletonProbe>::getInstance()->value = 3;
    EXPECT_EQ(first->value, 7);
    EXPECT_NE(static_cast<void*>(Singleton<OtherSingletonProbe>::getInstance()), static_cast<void*>(first));
}

TEST_F(UserDefultUtilTest, StoredFormIsBase64OfTextAndMarker) {
    EXPECT_EQ(std::string(UserDefultUtil::kMarker).size(), 16u);
    util()->setIntegerForKey("stones", 15);
    EXPECT_EQ(raw("stones"), base64::encode(std::string("15") + UserDefultUtil::kMarker));
    EXPECT_EQ(UserDefultUtil::parseData(raw("stones")), "15");
    util()->setStringForKey("skills", "");
    // An empty string is stored as the marker alone and not as nothing. That is how the read below
    // can tell it from an absent key and return "" instead of the fallback.
    EXPECT_EQ(raw("skills"), base64::encode(UserDefultUtil::kMarker));
    EXPECT_EQ(util()->getStringForKey("skills", "fallback"), "");
}

TEST_F(UserDefultUtilTest, TypedValuesReadBack) {
    EXPECT_EQ(util()->getIntegerForKey("stones", 10), 10);
    util()->setIntegerForKey("stones", 15);
    EXPECT_EQ(util()->getIntegerForKey("stones", 10), 15);
    util()->setBoolForKey("flag", true);
    EXPECT_TRUE(util()->getBoolForKey("flag"));
    util()->setBoolForKey("flag", false);
    // The default is the opposite of the stored value, so false can only come from the store.
    EXPECT_FALSE(util()->getBoolForKey("flag", true));
    util()->setFloatForKey("f", 2.5f);
    EXPECT_FLOAT_EQ(util()->getFloatForKey("f"), 2.5f);
    util()->setDoubleForKey("d", -0.125);
    // Both this number and 2.5 are exact in binary and need at most three decimals, so a text form
    // loses nothing.
    EXPECT_DOUBLE_EQ(util()->getDoubleForKey("d"), -0.125);
    util()->setStringForKey("time", "2026年12月23日");
    EXPECT_EQ(util()->getStringForKey("time"), "2026年12月23日");
}

TEST_F(UserDefultUtilTest, DefaultsForAbsentEmptyAndUnparsableValues) {
    EXPECT_FALSE(util()->getBoolForKey("none"));
    EXPECT_EQ(util()->getIntegerForKey("none"), 0);
    EXPECT_EQ(util()->getStringForKey("none"), "");
    // This writes an empty text past the wrapper. Without even a marker it counts as absent, and
    // the defaults apply.
    eng::UserDefault::getInstance().setStringForKey("empty", "");
    EXPECT_EQ(util()->getIntegerForKey("empty", 10), 10);
    EXPECT_TRUE(util()->getBoolForKey("empty", true));
    // A stored "TRUE" is not true; a value without the marker is read as it is.
    eng::UserDefault::getInstance().setStringForKey(
        "caps", base64::encode(std::string("TRUE") + UserDefultUtil::kMarker));
    // The value is present, so the default does not apply even though the text is not the exact
    // "true".
    EXPECT_FALSE(util()->getBoolForKey("caps", true));
    eng::UserDefault::getInstance().setStringForKey("bare", base64::encode("42"));
    EXPECT_EQ(util()->getIntegerForKey("bare"), 42);
    eng::UserDefault::getInstance().setStringForKey("junk", "%%%not base64");
    // The first character is outside the alphabet, so nothing is decoded. The key still holds a
    // value, and the result is therefore 0, the number read from empty text, and not the default
    // 7.
    EXPECT_EQ(util()->getIntegerForKey("junk", 7), 0);
}

TEST_F(UserDefultUtilTest, FlushMakesValuesDurable) {
    // A second reader of the file, as the next run after a kill would be, while the store stays open.
    auto onDisk = [&](const char* key) {
        eng::UserDefault reader;
        EXPECT_TRUE(reader.open(m_dir + "/store.db"));
        return reader.hasKey(key) ? UserDefultUtil::parseData(reader.getStringForKey(key)) : "(none)";
    };
    util()->setIntegerForKey("coins", 321);
    EXPECT_EQ(onDisk("coins"), "(none)");
    UserDefultUtil::flush();
    EXPECT_EQ(onDisk("coins"), "321");
    util()->setIntegerForKey("coins", 5);
    UserDefultUtil::flush();
    EXPECT_EQ(onDisk("coins"), "5");
    EXPECT_EQ(util()->getIntegerForKey("coins"), 5);
}

}  // namespace
