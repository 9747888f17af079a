// The manifest reader and the source scanner, on small inputs.
#include <gtest/gtest.h>

#include "asset_index.h"
#include "manifest.h"
#include "reference_scan.h"

using namespace gdtest;

// Feeds short literal texts to the manifest parser, the plist frame reader and the quoted path
// scanner, so no asset files are needed. The manifest tests cover both the accepted forms and the
// rejected ones, and the other two mix wanted items with near misses that must be left out.
TEST(ManifestParse, ReadsEveryKindAndExpandsPatterns) {
    Manifest m = parseManifest(
        "# comment\n"
        "file ui/start.png   # trailing comment\n"
        "frame zhujiao_1.png\n"
        "anim role\n"
        "sound click_effect1 sound/click_effect1.ogg\n"
        "files ui/digit_%d.png 0 2\n"
        "files ui/free_coin_%c.png a c\n");
    ASSERT_TRUE(m.errors.empty()) << m.errors.front();
    // One file, frame, anim and sound make 4, and the two patterns add 3 each, 0 to 2 and a to c.
    // Entries keep the order of the lines, so the sound is at index 3.
    ASSERT_EQ(m.entries.size(), 10u);
    EXPECT_EQ(m.entries[3].kind, "sound");
    EXPECT_EQ(m.entries[3].path, "sound/click_effect1.ogg");
    EXPECT_TRUE(m.hasFile("ui/digit_2.png"));
    EXPECT_FALSE(m.hasFile("ui/digit_3.png"));
    EXPECT_TRUE(m.hasFile("ui/free_coin_b.png"));
    EXPECT_TRUE(m.hasFile("sound/click_effect1.ogg"));
    EXPECT_FALSE(m.hasFile("zhujiao_1.png"));  // a frame is not a file
}

TEST(ManifestParse, ReportsMalformedLines) {
    const char* bad[] = {"file",
                         "file a b",
                         "sound name",
                         "picture ui/x.png",
                         "files ui/x.png 0 3",
                         "files ui/x_%d_%d.png 0 3",
                         "files ui/x_%d.png 5 1"};
    for (const char* line : bad) {
        Manifest m = parseManifest(line);
        // Exactly one error is expected per line, so a line must not be reported twice on its way
        // through the parser.
        EXPECT_EQ(m.errors.size(), 1u) << line;
    }
}

TEST(PlistFrames, TakesTopLevelKeysOfFramesOnly) {
    const char* text =
        "<plist><dict><key>frames</key><dict>"
        "<key>a.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>"
        "<key>b.png</key><dict><key>rotated</key><false/></dict>"
        "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
        "<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>";
    std::string texture;
    auto frames = plistFrames(text, &texture);
    // The nested "frame" and "rotated" keys and those under "metadata" must not appear as frame
    // names.
    EXPECT_EQ(frames, (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_EQ(texture, "sheet.png");
}

TEST(ReferenceScan, FindsQuotedAssetPathsWithLines) {
    auto found = quotedAssetPaths(
        "local a = \"ui/start.png\"\n"
        "b = 'sound/click.ogg' -- and \"not/a/path.png\"\n"
        "c = \"ui/free_coin_%c.png\"\n"
        "d = \"ui/no_extension\"\n",
        "t.lua");
    // The other three strings fail on an unknown top folder, a percent sign and a missing
    // extension.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].path, "ui/start.png");
    EXPECT_EQ(found[0].where, "t.lua:1");
    EXPECT_EQ(found[1].path, "sound/click.ogg");
    EXPECT_EQ(found[1].where, "t.lua:2");
}
