// Checks the built asset folder against the manifest, and the sources against it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "asset_index.h"
#include "manifest.h"
#include "reference_scan.h"

using namespace gdtest;

namespace {

// Compares the built asset folder with the manifest, and the manifest with the asset paths quoted
// in the sources. The manifest and the pack index are each loaded once and shared by the tests.
// Most tests gather every offender into a list and assert that it is empty at the end, so one run
// shows all of them. Contents are checked from the raw bytes: file signatures, PNG sizes and the
// layout of a few data files.
const std::string kRoot = GD_TEST_ASSETS;
const std::string kSource = GD_SOURCE_DIR;
const std::vector<std::string> kPacks = {"animation/animation.xml", "animation/sea_animation.xml",
                                         "animation/snow_animation.xml", "animation/desert_animation.xml",
                                         "animation/forest_animation.xml"};

// Loaded on the first call and then kept, so the tests can run in any order or alone.
const Manifest& manifest() {
    static const Manifest m = loadManifest(kSource + "/assets/manifest.txt");
    return m;
}

// Problems met while indexing are kept in the result and asserted by a test of their own.
const AssetIndex& packs() {
    static const AssetIndex index = indexPacks(kRoot, kPacks);
    return index;
}

bool exists(const std::string& rel) {
    return std::filesystem::exists(kRoot + "/" + rel);
}

// Width and height of a PNG from its header; {0, 0} when it is not a PNG.
std::pair<int, int> pngSize(const std::string& rel) {
    std::string data = readFile(kRoot + "/" + rel);
    // The 24 bytes are the 8-byte signature, the first chunk's length and type at 4 bytes each,
    // then width at 16 and height at 20.
    if (data.size() < 24 || data.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    // PNG numbers have the high byte first: 00 00 02 80 is 640. Each byte goes through uint8_t
    // because a signed char of 0x80 or more would spread its sign over the higher bits.
    auto be32 = [&](size_t at) {
        return static_cast<int>((uint32_t(uint8_t(data[at])) << 24) |
                                (uint32_t(uint8_t(data[at + 1])) << 16) |
                                (uint32_t(uint8_t(data[at + 2])) << 8) | uint32_t(uint8_t(data[at + 3])));
    };
    return {be32(16), be32(20)};
}

std::string join(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "  " + l + "\n";
    return out;
}

}  // namespace

TEST(BuiltAssets, ManifestIsWellFormed) {
    EXPECT_TRUE(manifest().errors.empty()) << join(manifest().errors);
    // Catches a manifest that parses without errors but has lost most of its entries.
    EXPECT_GT(manifest().entries.size(), 50u);
}

TEST(BuiltAssets, EveryManifestEntryExists) {
    std::vector<std::string> missing;
    for (const auto& e : manifest().entries) {
        // Only the four kinds below are looked up; an entry of another kind passes. Files and
        // sounds are sought on disk, frames and animations in the packs, so a frame counts only if
        // a listed sheet holds it.
        bool ok = true;
        if (e.kind == "file") ok = exists(e.name);
        if (e.kind == "sound") ok = exists(e.path);
        if (e.kind == "frame") ok = packs().frames.count(e.name) > 0;
        if (e.kind == "anim") ok = packs().animations.count(e.name) > 0;
        if (!ok) missing.push_back(e.kind + " " + e.name + " (manifest line " + std::to_string(e.line) + ")");
    }
    EXPECT_TRUE(missing.empty()) << "missing from " << kRoot << ":\n" << join(missing);
}

TEST(BuiltAssets, PacksSheetsAndFramesAgree) {
    // Missing packs, sheets and textures show up here, and they often explain the unknown frames
    // reported further down.
    EXPECT_TRUE(packs().problems.empty()) << join(packs().problems);
    std::vector<std::string> unknown;
    for (const auto& [name, anim] : packs().animations) {
        if (anim.frames.empty()) unknown.push_back(name + " has no frames");
        for (const auto& f : anim.frames) {
            // The frame may come from a sheet of any pack, since the index keeps one set of frames
            // for all of them.
            if (!packs().frames.count(f))
                unknown.push_back(anim.pack + ": " + name + " uses unknown frame " + f);
        }
    }
    EXPECT_TRUE(unknown.empty()) << join(unknown);
}

TEST(BuiltAssets, ImagesAreRealPictures) {
    std::vector<std::string> bad;
    for (const auto& e : manifest().entries) {
        if (e.kind != "file") continue;
        const std::string& p = e.name;
        // The length test comes first because size() - 4 would wrap around for a shorter name.
        if (p.size() > 4 && p.compare(p.size() - 4, 4, ".png") == 0) {
            auto [w, h] = pngSize(p);
            if (w <= 0 || h <= 0) bad.push_back(p + " is not a PNG");
        } else if (p.size() > 4 && p.compare(p.size() - 4, 4, ".jpg") == 0) {
            std::string data = readFile(kRoot + "/" + p);
            if (data.size() < 3 || data.compare(0, 3, "\xff\xd8\xff") != 0)
                bad.push_back(p + " is not a JPEG");
        } else if (p.size() > 4 && p.compare(p.size() - 4, 4, ".ogg") == 0) {
            // An unreadable file gives an empty string, which differs from the signature and is
            // reported as well.
            if (readFile(kRoot + "/" + p).compare(0, 4, "OggS") != 0)
                bad.push_back(p + " is not an OGG file");
        }
    }
    // Sounds need their own pass: their file is in path, while name is only the name they go by.
    for (const auto& e : manifest().entries) {
        if (e.kind == "sound" && readFile(kRoot + "/" + e.path).compare(0, 4, "OggS") != 0) {
            bad.push_back(e.path + " (" + e.name + ") is not an OGG file");
        }
    }
    EXPECT_TRUE(bad.empty()) << join(bad);
}

// Images shown in place of one another must have one size, or sprites jump and
// collision boxes change when they swap.
TEST(BuiltAssets, SwappedImagesShareOneSize) {
    // These groups mix unrelated file names and are written out; the numbered families are
    // gathered from the manifest below.
    std::map<std::string, std::vector<std::string>> groups = {
        {"hero", {"ui/look/hero_1.png", "ui/role_yun_1.png"}},
        {"exit", {"ui/hole_export.png", "ui/hole_export_opened.png"}},
        {"theme cloud", {"ui/cloud_1.png", "animation/cloud_1.png"}},
    };
    for (const auto& e : manifest().entries) {
        if (e.kind != "file") continue;
        for (const char* prefix : {"ui/digit_", "ui/pass_digit_", "ui/score_digit_", "ui/passview_digit_",
                                   "animation/cloud_", "animation/ing_"}) {
            std::string pre = prefix;
            // Only the numbered members: "ui/digit_7.png", not "ui/digit_back.png".
            static const std::regex numbered(R"(\d+\.png)");
            // The prefix is compared first, then the whole remainder must match, so digits
            // followed by anything but ".png" stay out.
            if (e.name.compare(0, pre.size(), pre) == 0 &&
                std::regex_match(e.name.substr(pre.size()), numbered)) {
                groups[pre].push_back(e.name);
            }
        }
    }
    for (const auto& [group, files] : groups) {
        std::vector<std::string> odd;
        // Every group has at least one file, because a numbered group is created by its first
        // member. That file sets the size the others are held to.
        auto first = pngSize(files.front());
        for (const auto& f : files) {
            auto s = pngSize(f);
            if (s != first)
                odd.push_back(f + " is " + std::to_string(s.first) + "x" + std::to_string(s.second));
        }
        EXPECT_TRUE(odd.empty()) << group << " (" << files.front() << " is " << first.first << "x"
                                 << first.second << "):\n"
                                 << join(odd);
    }
}

TEST(BuiltAssets, ToolkitDataFilesAreWellFormed) {
    std::string texture;
    auto frames = plistFrames(readFile(kRoot + "/res/ui/ln.plist"), &texture);
    // Compared as sets, so the order of frames in the sheet is free.
    EXPECT_EQ(std::set<std::string>(frames.begin(), frames.end()),
              (std::set<std::string>{"Half Circle.png", "Lightning Segment.png"}));
    EXPECT_EQ(texture, "ln.png");

    std::string offsets = readFile(kRoot + "/res/offsets/hero_hop.bin");
    // The record count is the second byte, so a shorter file must stop the test before it is read.
    ASSERT_GE(offsets.size(), 2u);
    size_t records = static_cast<uint8_t>(offsets[1]);
    EXPECT_LE(records, 64u);
    // Two leading bytes, then 4 bytes per record: 12 records make a file of exactly 50 bytes.
    EXPECT_EQ(offsets.size(), 2 + 4 * records);
    // It goes with the title hero's animation, and must cover every one of its frames.
    ASSERT_TRUE(packs().animations.count("hero_animation"));
    EXPECT_GE(records, packs().animations.at("hero_animation").frames.size());

    // Every interval row names its frame count and at least that many delays.
    std::string table = readFile(kRoot + "/res/configure/internal_animation.xml");
    // The groups are id, res, frame count and delays. A row matches only with its attributes in
    // this order, so changing the order in the table means changing this pattern.
    const std::regex row(R"re(id="(\d+)"\s+res="([^"]*)"\s+frame_count="(\d+)"\s+delays="([^"]*)")re");
    int rows = 0;
    // The iterator refers into table, which has to stay alive and unchanged during the loop.
    for (auto it = std::sregex_iterator(table.begin(), table.end(), row); it != std::sregex_iterator();
         ++it) {
        ++rows;
        int count = std::stoi((*it)[3].str());
        std::string delays = (*it)[4].str();
        // One value more than there are commas: "3,3,4" has two commas and three values. An empty
        // list needs its own case, or it would count as one.
        int values = delays.empty() ? 0 : 1 + static_cast<int>(std::count(delays.begin(), delays.end(), ','));
        EXPECT_LE(count, values) << "interval " << (*it)[1].str();
        EXPECT_TRUE(packs().animations.count((*it)[2].str())) << "interval res " << (*it)[2].str();
    }
    // With no matching row the loop above would check nothing and still pass.
    EXPECT_GT(rows, 0);
}

// The other direction: every asset path the Lua tables or the code quote is listed. Until
// those sources exist there is nothing to check, and the test says so.
TEST(BuiltAssets, EveryReferencedAssetIsInTheManifest) {
    // Both Lua folders and the C++ sources are put into one list and scanned the same way.
    auto sources = filesUnder(kSource + "/assets/luaConfig", {".lua"});
    for (const auto& f : filesUnder(kSource + "/assets/lua", {".lua"})) sources.push_back(f);
    for (const auto& f : filesUnder(kSource + "/src", {".cpp", ".h"})) sources.push_back(f);
    std::vector<std::string> unlisted;
    size_t checked = 0;
    for (const auto& file : sources) {
        for (const auto& ref : quotedAssetPaths(readFile(file), file)) {
            // Counts every quoted path, listed or not, so that finding none leads to a skip and
            // not to an empty success.
            ++checked;
            if (!manifest().hasFile(ref.path)) unlisted.push_back(ref.path + " at " + ref.where);
        }
    }
    if (checked == 0) GTEST_SKIP() << "no asset path is quoted in assets/luaConfig, assets/lua or src yet";
    EXPECT_TRUE(unlisted.empty()) << "referenced but not in assets/manifest.txt:\n" << join(unlisted);
}
