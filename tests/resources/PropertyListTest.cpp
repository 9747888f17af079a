/*
 * Tests the path from property list text to sprite frames. A buffer is parsed into a tree of typed
 * values, strings in braces are turned into rects and vectors, and the sheet reader combines both
 * into a texture path and a list of frames. Faults are fed in at each stage, and the checks look
 * for a false result together with a log line that names the file. Some sheets are built inline
 * and others come from fixture files, which go through the file loader.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/resource/PropertyList.h"
#include "resources/TestHelpers.h"

namespace {

// Returns the first frame with that name, or null. The pointer leads into the sheet's own list, so
// the sheet has to outlive it and stay unchanged.
const eng::SpriteFrameDef* frameNamed(const eng::SheetInfo& s, const std::string& name) {
    for (auto& f : s.frames)
        if (f.name == name) return &f;
    return nullptr;
}

TEST(PropertyList, ReadsEveryValueKindInFileOrder) {
    const std::string doc =
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
        "<key>s</key><string>文字</string><key>i</key><integer>-12</integer>"
        "<key>r</key><real>2.5</real><key>t</key><true/><key>f</key><false/>"
        "<key>a</key><array><integer>1</integer><dict><key>k</key><string/></dict><array/></array>"
        "<key>d</key><date>2026-12-23T07:00:00Z</date></dict></plist>";
    eng::PlistValue v;
    ASSERT_TRUE(eng::parsePropertyListBuffer(doc.data(), doc.size(), "t.plist", v));
    ASSERT_EQ(v.type, eng::PlistValue::Type::Dict);
    // Entries are kept as a list of pairs, so position 0 is the first key of the file while get
    // searches by name.
    ASSERT_EQ(v.dict.size(), 7u);
    EXPECT_EQ(v.dict[0].first, "s");
    EXPECT_EQ(v.get("s")->text, "文字");
    EXPECT_EQ(v.get("i")->integer, -12);
    EXPECT_EQ(v.get("r")->real, 2.5);
    EXPECT_TRUE(v.get("t")->boolean);
    // Passing true shows that the stored false wins over the argument.
    EXPECT_FALSE(v.get("f")->asBool(true));
    const eng::PlistValue* a = v.get("a");
    ASSERT_EQ(a->array.size(), 3u);
    EXPECT_EQ(a->array[0].integer, 1);
    // A self-closing string element still counts as a string value, not as a missing one.
    EXPECT_EQ(a->array[1].get("k")->type, eng::PlistValue::Type::String);
    EXPECT_EQ(a->array[2].type, eng::PlistValue::Type::Array);
    // Dates are not interpreted; their text is kept as written.
    EXPECT_EQ(v.get("d")->text, "2026-12-23T07:00:00Z");

    const std::string huge = "<plist><array><real>2e98</real><real>-2e98</real></array></plist>";
    // Reuses v on purpose: the new array must replace the old dict.
    ASSERT_TRUE(eng::parsePropertyListBuffer(huge.data(), huge.size(), "h.plist", v));
    EXPECT_EQ(v.array[0].real, 2e98);
    // A real also fills the integer field. 2e98 is far beyond 64 bits, and a plain cast of such a
    // value would be undefined, so it stops at the nearest limit.
    EXPECT_EQ(v.array[0].integer, LLONG_MAX);  // saturates
    EXPECT_EQ(v.array[1].integer, LLONG_MIN);
    // The root is an array now, and asking it for a key gives null.
    EXPECT_EQ(v.get("missing"), nullptr);
}

// Each document is well-formed XML with a wrong structure, apart from the truncated last one. All
// of them must be refused as a whole.
TEST(PropertyList, StructuralFaultsAreRejectedWithALogLine) {
    const char* docs[] = {
        "<plist><dict><key>a</key></dict></plist>",             // key without value
        "<plist><dict><string>x</string></dict></plist>",       // value without key
        "<plist><array><key>a</key><string/></array></plist>",  // key in an array
        "<plist><dict/><dict/></plist>",                        // two roots
        "<plist><integer>12x</integer></plist>",                // not a number
        "<plist><real></real></plist>",                         // empty number
        "<plist><dict><key>a</key><blob/></dict></plist>",      // unknown element
        "<plist><string><string>x</string></string></plist>",   // nested leaf
        "<plist></plist>",                                      // no value
        "<plist><dict><key>a</key><string>x</string>",          // truncated
    };
    for (const char* d : docs) {
        // A new value and capture for each document, so an earlier failure's log line cannot pass
        // for this one's.
        eng::PlistValue v;
        testres::LogCapture log;
        EXPECT_FALSE(eng::parsePropertyListBuffer(d, std::string(d).size(), "bad.plist", v)) << d;
        EXPECT_TRUE(log.contains("\"bad.plist\"")) << d;
    }
}

TEST(PropertyList, BraceStringsNeedExactlyTheirNumbers) {
    eng::Rect r;
    // The numbers fill x, y, width and height in that order. A negative height is accepted here;
    // refusing negative values in a frame is left to the sheet reader.
    EXPECT_TRUE(eng::parsePlistRect("{{1,2.5},{3,-4}}", r));
    EXPECT_EQ(r, eng::Rect(1, 2.5f, 3, -4));
    eng::Vec2 v;
    EXPECT_TRUE(eng::parsePlistVec2("{ -1, 3 }", v));
    EXPECT_EQ(v, eng::Vec2(-1, 3));
    // A rect takes exactly four numbers; these hold three, five, one and a non-number, or none.
    for (const char* bad : {"{{1,2},{3}}", "{{1,2},{3,4,5}}", "{1,x}", "", "{}"}) {
        EXPECT_FALSE(eng::parsePlistRect(bad, r)) << bad;
    }
    EXPECT_FALSE(eng::parsePlistVec2("{1,2,3}", v));
}

TEST(SpriteSheet, Format2FramesKeepRectRotationOffsetAndOriginalSize) {
    eng::SheetInfo sheet;
    const std::string path = testres::fixture("sheets/hero.plist");
    ASSERT_TRUE(eng::loadSpriteSheet(path, sheet));
    // The texture path is resolved against the folder of the plist, not the working directory.
    EXPECT_EQ(sheet.texturePath, testres::fixture("sheets/hero.png"));
    ASSERT_EQ(sheet.frames.size(), 3u);
    EXPECT_EQ(sheet.frames[0].name, "zhujiao_1.png");  // file order

    const eng::SpriteFrameDef* plain = frameNamed(sheet, "zhujiao_1.png");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->rect, eng::Rect(2, 2, 40, 60));
    EXPECT_FALSE(plain->rotated);
    EXPECT_EQ(plain->originalSize, eng::Size(40, 60));

    const eng::SpriteFrameDef* turned = frameNamed(sheet, "zhujiao_2.png");
    ASSERT_NE(turned, nullptr);
    // The rect is 36 x 50 while the original is 40 x 60: the frame was trimmed, and offset and
    // originalSize are needed to place it as if it were whole. Rotation is reported by its flag
    // alone.
    EXPECT_EQ(turned->rect, eng::Rect(44, 2, 36, 50));
    EXPECT_TRUE(turned->rotated);
    EXPECT_EQ(turned->offset, eng::Vec2(-1, 3));
    EXPECT_EQ(turned->originalSize, eng::Size(40, 60));

    // Frame names may contain spaces, and offsets may be fractions.
    const eng::SpriteFrameDef* spaced = frameNamed(sheet, "Half Circle.png");
    ASSERT_NE(spaced, nullptr);
    EXPECT_EQ(spaced->offset, eng::Vec2(0.5f, -2));
    EXPECT_EQ(spaced->originalSize, eng::Size(17, 16));
}

TEST(SpriteSheet, OlderAndNewerFormatsReadTheSameFields) {
    eng::SheetInfo f3;
    ASSERT_TRUE(eng::loadSpriteSheet(testres::fixture("sheets/format3.plist"), f3));
    // The relative path is simply joined to the plist's folder; the ".." stays in the result, so a
    // comparison with a normalised path would fail.
    EXPECT_EQ(f3.texturePath, testres::fixture("sheets/../atlas/coins.png"));
    ASSERT_EQ(f3.frames.size(), 1u);
    EXPECT_EQ(f3.frames[0].rect, eng::Rect(10, 20, 30, 30));
    EXPECT_TRUE(f3.frames[0].rotated);
    EXPECT_EQ(f3.frames[0].offset, eng::Vec2(1, -1));
    EXPECT_EQ(f3.frames[0].originalSize, eng::Size(32, 32));

    eng::SheetInfo f0;
    ASSERT_TRUE(eng::loadSpriteSheet(testres::fixture("sheets/format0.plist"), f0));
    EXPECT_EQ(f0.texturePath, testres::fixture("sheets/format0.png"));  // no metadata: the plist's name
    ASSERT_EQ(f0.frames.size(), 1u);
    EXPECT_EQ(f0.frames[0].rect, eng::Rect(4, 8, 20, 10));
    // This format writes each number under its own key, such as offsetX with 1.5. The SAX parser
    // test reads the same fixture and looks for that pair, so a change to the file affects both.
    EXPECT_EQ(f0.frames[0].offset, eng::Vec2(1.5f, -0.5f));
    EXPECT_EQ(f0.frames[0].originalSize, eng::Size(24, 12));
}

TEST(SpriteSheet, BadSheetsFailWithTheFileNamed) {
    // why is a piece of the expected log line. The large numbers test range checks before
    // conversion: 1e30 fits a float but is refused as a coordinate, 2e98 does not even fit a
    // float, and a format of 1e300 must be reported as unknown rather than cast to an integer.
    struct Case {
        const char* doc;
        const char* why;
    } cases[] = {
        {"<plist><array/></plist>", "not a dict"},
        {"<plist><dict><key>metadata</key><dict/></dict></plist>", "no \"frames\""},
        {"<plist><dict><key>frames</key><dict><key>a.png</key><dict><key>offset</key><string>{0,0}</string>"
         "<key>sourceSize</key><string>{1,1}</string></dict></dict><key>metadata</key><dict><key>format</key>"
         "<integer>2</integer></dict></dict></plist>",
         "\"a.png\" has no \"frame\""},
        {"<plist><dict><key>frames</key><dict><key>a.png</key><dict><key>frame</key><string>{{0,0},{1}}"
         "</string><key>sourceSize</key><string>{1,1}</string></dict></dict></dict></plist>",
         "\"a.png\" has a bad \"frame\""},
        {"<plist><dict><key>frames</key><dict><key>a.png</key><dict><key>frame</key><string>{{-5,0},{1,1}}"
         "</string><key>sourceSize</key><string>{1,1}</string></dict></dict></dict></plist>",
         "negative"},
        {"<plist><dict><key>frames</key><dict><key>a.png</key><dict><key>frame</key><string>{{1e30,0},{1,1}}"
         "</string><key>sourceSize</key><string>{1,1}</string></dict></dict></dict></plist>",
         "has a bad \"frame\""},
        {"<plist><dict><key>frames</key><dict><key>a.png</key><dict><key>x</key><real>2e98</real><key>y</key>"
         "<real>0</real><key>width</key><real>1</real><key>height</key><real>1</real></dict></dict></dict>"
         "</plist>",
         "has a bad \"x\""},
        {"<plist><dict><key>frames</key><dict/><key>metadata</key><dict><key>format</key><real>1e300</real>"
         "</dict></dict></plist>",
         "unknown format"},
        {"<plist><dict><key>frames</key><dict/><key>metadata</key><dict><key>format</key><integer>9</integer>"
         "</dict></dict></plist>",
         "unknown format \"9\""},
    };
    for (auto& c : cases) {
        eng::PlistValue root;
        std::string doc = c.doc;
        // The documents are valid property lists, so a failure below can only come from the sheet
        // reader. Parsing uses the short name "s.plist", and the capture starts later, so the full
        // path in the log is the sheet reader's.
        ASSERT_TRUE(eng::parsePropertyListBuffer(doc.data(), doc.size(), "s.plist", root)) << doc;
        testres::LogCapture log;
        eng::SheetInfo sheet;
        EXPECT_FALSE(eng::parseSpriteSheet(root, "/a/s.plist", sheet)) << doc;
        EXPECT_TRUE(log.contains("\"/a/s.plist\"")) << log.joined();
        EXPECT_TRUE(log.contains(c.why)) << log.joined();
    }

    // One file fails while being parsed and the other while being read; the loader must give false
    // and name the path for both.
    for (const char* file : {"sheets/truncated.plist", "sheets/absent.plist"}) {
        testres::LogCapture log;
        eng::SheetInfo sheet;
        EXPECT_FALSE(eng::loadSpriteSheet(testres::fixture(file), sheet)) << file;
        EXPECT_TRUE(log.contains(file)) << log.joined();
    }
}

}  // namespace
