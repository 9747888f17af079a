/*
 * Tests how text becomes lines and then pixels: font lookup, measuring, wrapping, alignment and
 * the finished surface. Expected widths come from the rasterizer's own measuring and heights from
 * SDL_ttf, so the tests hold no pixel sizes tied to the font. Surfaces are judged by the box
 * around their visible pixels. Each test gets its own rasterizer, and the shared search path is
 * replaced before the test and restored after it.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/render/TextRasterizer.h"
#include "engine/resource/FileUtils.h"
#include "resources/TestHelpers.h"

namespace {

using eng::TextAlign;
using eng::TextStyle;

// A bare file name, found through the search path that SetUp installs.
const char* kFont = "FZY4JW--GB1-0.ttf";

class TextRasterizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = eng::FileUtils::getInstance().getSearchPaths();
        eng::FileUtils::getInstance().setSearchPaths({GD_TEST_ASSETS});
    }
    void TearDown() override { eng::FileUtils::getInstance().setSearchPaths(saved); }

    // A width of 0 means no wrapping and a height of 0 lets the text decide, so style() alone
    // describes free text.
    TextStyle style(float boxWidth = 0, TextAlign align = TextAlign::Left, float boxHeight = 0) {
        TextStyle s;
        s.font = kFont;
        s.size = 24;
        s.boxWidth = boxWidth;
        s.boxHeight = boxHeight;
        s.align = align;
        return s;
    }
    // Uses the same font and size as style(); if the two differed, the expected widths would no
    // longer match the layout.
    int width(const std::string& t) { return text.measureWidth(t, kFont, 24); }

    // Columns and rows that hold any ink.
    struct Ink {
        // -1 means that no ink was found. The bounds are inclusive.
        int left = -1, right = -1, top = -1, bottom = -1;
    };
    static Ink inkOf(SDL_Surface* s) {
        Ink ink;
        SDL_LockSurface(s);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                // Steps by pitch, since rows may be padded, and by 4 bytes per pixel with alpha
                // last, so it needs an RGBA32 surface.
                const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
                // Leaves out faint antialiased edges, which would widen the box.
                if (p[3] < 64) continue;
                if (ink.left < 0 || x < ink.left) ink.left = x;
                if (x > ink.right) ink.right = x;
                // Rows are visited downward, so the first inked one is the top and the latest the
                // bottom; columns need a real comparison.
                if (ink.top < 0) ink.top = y;
                ink.bottom = y;
            }
        SDL_UnlockSurface(s);
        return ink;
    }

    eng::TextRasterizer text;
    std::vector<std::string> saved;
};

TEST_F(TextRasterizerTest, EmptyTextOrSizeZeroGivesAnEmptyResult) {
    eng::RasterizedText out;
    EXPECT_TRUE(text.rasterize("", style(), out));
    EXPECT_EQ(out.size, eng::Size(0, 0));
    EXPECT_EQ(out.surface, nullptr);
    TextStyle zero = style(100, TextAlign::Center, 40);
    zero.size = 0;
    // out is reused, and size zero gives an empty result even though a box of 100 x 40 was asked
    // for.
    EXPECT_TRUE(text.rasterize("开始", zero, out));
    EXPECT_EQ(out.size, eng::Size(0, 0));
    EXPECT_EQ(out.surface, nullptr);
}

TEST_F(TextRasterizerTest, OneLineIsWhiteRgbaOfTheMeasuredSize) {
    eng::RasterizedText out;
    ASSERT_TRUE(text.rasterize("Level 12 关卡", style(), out));
    ASSERT_NE(out.surface, nullptr);
    EXPECT_EQ(out.surface->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
    EXPECT_EQ(out.size.width, width("Level 12 关卡"));
    EXPECT_EQ(out.size.height, TTF_FontLineSkip(text.fontFor(kFont, 24)));
    EXPECT_EQ(out.surface->w, out.size.width);

    // The Chinese half really has glyphs: its columns carry ink.
    SDL_Surface* s = out.surface.get();
    Ink ink = inkOf(s);
    // Ink well past the end of "Level 12 " can only belong to the Chinese characters.
    EXPECT_GT(ink.right, width("Level 12 ") + 4);
    SDL_LockSurface(s);
    int inked = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            // The colour of fully transparent pixels does not matter and is not checked.
            if (p[3] == 0) continue;
            ++inked;
            // The AND of three bytes is 255 only if each of them is 255, so one comparison proves
            // white.
            EXPECT_EQ(p[0] & p[1] & p[2], 255) << x << "," << y;
        }
    SDL_UnlockSurface(s);
    EXPECT_GT(inked, 50);
}

TEST_F(TextRasterizerTest, WrapsEnglishAtSpacesAndChineseBetweenCharacters) {
    struct Case {
        std::string text;
        std::string fitsOnALine;  // the box is exactly this wide
        std::vector<std::string> lines;
    } cases[] = {
        {"tap to start the game", "tap to start", {"tap to start", "the game"}},
        {"tap to start the game", "tap to star", {"tap to", "start the", "game"}},
        {"你好世界再见", "你好世", {"你好世", "界再见"}},
        {"收集全部目标打开出口", "收集全部", {"收集全部", "目标打开", "出口"}},
        {"你好，世界。", "你好", {"你", "好，", "世", "界。"}},  // punctuation never starts a line
        {"通关 Level 12 了", "通关 Level", {"通关 Level", "12 了"}},
        {"mmmmmmmmmmmm", "mmmmm", {"mmmmm", "mmmmm", "mm"}},  // a word wider than the box
        {"one\ntwo three", "two three", {"one", "two three"}},
        {"short", "short and more", {"short"}},
    };
    // The box is as wide as fitsOnALine, so a line of that width must still fit. "tap to star" is
    // one letter too narrow for "tap to start", so "start" moves down and the line ends at "tap
    // to" without its space. In the punctuation case the comma does not fit after "你好" and may not
    // begin a line, so it takes "好" down with it.
    for (auto& c : cases) {
        auto lines = text.layoutLines(c.text, style(static_cast<float>(width(c.fitsOnALine))));
        EXPECT_EQ(lines, c.lines) << c.text;
        for (auto& l : lines) EXPECT_LE(width(l), width(c.fitsOnALine)) << l;
    }
    // Without a box only newlines break.
    EXPECT_EQ(text.layoutLines("a b\nc", style()), (std::vector<std::string>{"a b", "c"}));
}

TEST_F(TextRasterizerTest, BoxedLinesAlignAndAFixedBoxKeepsItsSizeWithTextAtTheTop) {
    const float box = 300;
    const int w = width("开始游戏");
    struct Case {
        TextAlign align;
        // Expected left edge of the text. If w were 96, centred text would start at (300 - 96) / 2
        // = 102 and right-aligned text at 204.
        int left;
    } cases[] = {{TextAlign::Left, 0}, {TextAlign::Center, (300 - w) / 2}, {TextAlign::Right, 300 - w}};
    for (auto& c : cases) {
        eng::RasterizedText out;
        ASSERT_TRUE(text.rasterize("开始游戏", style(box, c.align), out));
        EXPECT_EQ(out.size.width, box);
        Ink ink = inkOf(out.surface.get());
        // Glyphs have a little empty space at their sides, so the ink may miss the computed edge
        // by up to 4 pixels.
        EXPECT_NEAR(ink.left, c.left, 4) << static_cast<int>(c.align);
        EXPECT_NEAR(ink.right, c.left + w, 4) << static_cast<int>(c.align);
    }

    eng::RasterizedText fixed;
    ASSERT_TRUE(text.rasterize("第一行\n第二行", style(346, TextAlign::Left, 154), fixed));
    EXPECT_EQ(fixed.size, eng::Size(346, 154));
    EXPECT_EQ(fixed.surface->h, 154);
    Ink ink = inkOf(fixed.surface.get());
    const int skip = TTF_FontLineSkip(text.fontFor(kFont, 24));
    // Ink in the upper half of the first line shows that the text is not centred vertically in the
    // taller box.
    EXPECT_LT(ink.top, skip / 2);
    EXPECT_LT(ink.bottom, 2 * skip);  // two lines, the rest of the box stays empty

    // A fixed box smaller than the text clips it instead of growing.
    eng::RasterizedText small;
    ASSERT_TRUE(text.rasterize("一\n二\n三\n四", style(40, TextAlign::Left, 30), small));
    EXPECT_EQ(small.surface->h, 30);
}

TEST_F(TextRasterizerTest, EmptyOrUnknownFontNamesUseTheDefaultFontAndFontsAreShared) {
    testres::LogCapture log;
    TTF_Font* byName = text.fontFor(kFont, 24);
    TTF_Font* empty = text.fontFor("", 24);
    ASSERT_NE(byName, nullptr);
    ASSERT_NE(empty, nullptr);
    // An empty name is a normal request for the default font and logs nothing.
    EXPECT_EQ(log.lines().size(), 0u) << log.joined();
    EXPECT_EQ(text.fontFor(kFont, 24), byName);
    // The size is part of what identifies a shared font.
    EXPECT_NE(text.fontFor(kFont, 20), byName);

    TTF_Font* unknown = text.fontFor("Artial", 24);
    EXPECT_EQ(unknown, empty);  // "fonts/default.ttf" at the same size
    text.fontFor("Artial", 24);
    // Two requests for the unknown name, one line: the warning must not repeat, or text redrawn
    // often would flood the log.
    EXPECT_EQ(log.lines().size(), 1u) << log.joined();
    EXPECT_TRUE(log.contains("\"Artial\""));

    eng::RasterizedText out;
    EXPECT_TRUE(text.rasterize("中文", TextStyle{"", 20, 0, 0, TextAlign::Left}, out));
    EXPECT_GT(out.size.width, 0);
}

TEST_F(TextRasterizerTest, AFontFileThatIsNotAFontFallsBackToTheDefault) {
    testres::TempDir dir;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // font is opened.
    std::ofstream(dir.file("broken.ttf")) << "not a font";
    testres::LogCapture log;
    TTF_Font* f = text.fontFor(dir.file("broken.ttf"), 24);
    EXPECT_EQ(f, text.fontFor("", 24));
    EXPECT_TRUE(log.contains("broken.ttf")) << log.joined();
}

TEST_F(TextRasterizerTest, BrokenUtf8NeitherCrashesNorLosesTheRest) {
    // E4 BD are the first two bytes of a three-byte character, and FF never occurs in UTF-8. The
    // literal is split because "cd" would otherwise be read as more hex digits of the escape.
    const std::string bad = std::string("ab\xE4\xBD") + "cd \xFF 你好";
    auto lines = text.layoutLines(bad, style(static_cast<float>(width("ab"))));
    // The box is only as wide as "ab", so the last two characters may land on different lines;
    // joining them makes the search independent of the wrapping.
    std::string joined;
    for (auto& l : lines) joined += l;
    EXPECT_NE(joined.find("你好"), std::string::npos);
    eng::RasterizedText out;
    EXPECT_TRUE(text.rasterize(bad, style(60), out));
}

}  // namespace
