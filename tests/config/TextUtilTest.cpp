// Text helpers: splitting, leading numbers, erasing, and the stored text forms.
#include <gtest/gtest.h>

#include "config/TextUtil.h"

namespace {

// The delimiter text is a set of single characters and not one separator: with ",:" the text
// "a:b,c" is cut at both signs. Leading, trailing and doubled delimiters leave no empty pieces.
TEST(TextUtil, SplitDropsEmptyPieces) {
    struct Case {
        const char* text;
        const char* delimiters;
        std::vector<std::string> pieces;
    } cases[] = {
        {"101,,201", ",", {"101", "201"}},
        {"", ",", {}},
        {"a:b,c", ",:", {"a", "b", "c"}},
        {",,,", ",", {}},
        {"one", ",", {"one"}},
        {",lead,trail,", ",", {"lead", "trail"}},
    };
    for (const auto& c : cases) EXPECT_EQ(split(c.text, c.delimiters), c.pieces) << c.text;
}

// The integer and real readers stop at different places: "1e3" is 1 as an integer and 1000 as a
// real. Hexadecimal, "inf" and "nan" give 0, although strtod would accept them, and integers too
// large for an int are clamped.
TEST(TextUtil, LeadingNumbers) {
    struct Case {
        const char* text;
        int integer;
        double real;
    } cases[] = {
        {"3.9", 3, 3.9},
        {"-7xyz", -7, -7.0},
        {"abc", 0, 0.0},
        {"", 0, 0.0},
        {"  42 ", 42, 42.0},
        {"0x1A", 0, 0.0},
        {"inf", 0, 0.0},
        {"nan", 0, 0.0},
        {".5", 0, 0.5},
        {"1e3", 1, 1000.0},
        {"99999999999", INT32_MAX, 99999999999.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getIntegerValue(c.text), c.integer) << c.text;
        EXPECT_DOUBLE_EQ(getDoubleValue(c.text), c.real) << c.text;
        EXPECT_FLOAT_EQ(getFloatValue(c.text), static_cast<float>(c.real)) << c.text;
    }
    EXPECT_EQ(getIntegerValue(nullptr), 0);
}

TEST(TextUtil, ContainAndErase) {
    EXPECT_TRUE(str_contain("a_desktop_1001_open,b", "desktop_1001_open"));
    EXPECT_FALSE(str_contain("desktop_1001", "desktop_1001_open"));
    std::string s = "xxabxxabab";
    // The result is the number of pieces removed, here three. An empty pattern removes nothing and
    // returns 0.
    EXPECT_EQ(str_erase(s, "ab"), 3);
    EXPECT_EQ(s, "xxxx");
    std::string none = "text";
    EXPECT_EQ(str_erase(none, ""), 0);
    EXPECT_EQ(none, "text");
}

TEST(TextUtil, StoredTextForms) {
    EXPECT_EQ(getStringByBoolean(true), "true");
    EXPECT_EQ(getStringByBoolean(false), "false");
    EXPECT_EQ(getStringByInteger(-15), "-15");
    EXPECT_EQ(getStringByFloat(1.5f), "1.500000");
    EXPECT_EQ(getStringByDouble(2.25), "2.250000");
    // The number is written out in full, without an exponent, which takes over 300 characters.
    // Only the start is compared, since the later digits are not all zeros.
    EXPECT_EQ(getStringByDouble(1e300).substr(0, 4), "1000");
}

}  // namespace
