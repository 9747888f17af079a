// The built sheets and sample maps read through the engine's own readers, and checked for
// what the game relies on: frames inside their textures, one size per figure, walkable mazes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <queue>
#include <set>

#include "asset_index.h"
#include "engine/resource/PropertyList.h"
#include "engine/tilemap/TmxMap.h"

namespace {

// Loads the built sheets and the sample maps with the engine's own readers and checks the geometry
// that play depends on. Sheets are found by walking the asset folder, so a new one is covered
// without being listed here. Maps are read tile by tile and flooded from one walkable cell to
// prove that the maze hangs together. PNG sizes are read from the file headers, independently of
// the engine.
const std::string kRoot = GD_TEST_ASSETS;

std::vector<std::string> builtFiles(const std::string& suffix) {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::recursive_directory_iterator(kRoot)) {
        std::string p = e.path().string();
        // The name must be longer than the suffix, which also keeps the subtraction below from
        // wrapping around.
        if (e.is_regular_file() && p.size() > suffix.size() &&
            p.compare(p.size() - suffix.size(), suffix.size(), suffix) == 0) {
            out.push_back(p);
        }
    }
    return out;
}

std::pair<int, int> pngSizeAt(const std::string& full) {
    std::string d = gdtest::readFile(full);
    // Too short to hold width and height, which end at byte 24. The zero size then fails the
    // checks of the callers.
    if (d.size() < 24) return {0, 0};
    auto be32 = [&](size_t a) {
        return int((uint32_t(uint8_t(d[a])) << 24) | (uint32_t(uint8_t(d[a + 1])) << 16) |
                   (uint32_t(uint8_t(d[a + 2])) << 8) | uint32_t(uint8_t(d[a + 3])));
    };
    return {be32(16), be32(20)};
}

}  // namespace

TEST(EngineFormats, EverySheetLoadsAndItsFramesLieInsideTheTexture) {
    auto sheets = builtFiles(".plist");
    ASSERT_FALSE(sheets.empty());
    for (const auto& path : sheets) {
        eng::SheetInfo info;
        // Fatal, because the texture path and the frames used below come from this load.
        ASSERT_TRUE(eng::loadSpriteSheet(path, info)) << path;
        auto [tw, th] = pngSizeAt(info.texturePath);
        // A texture that is missing or unreadable gives width 0 and stops here, before each of its
        // frames is reported as lying outside.
        ASSERT_GT(tw, 0) << info.texturePath;
        EXPECT_FALSE(info.frames.empty()) << path;
        for (const auto& f : info.frames) {
            EXPECT_GE(f.rect.origin.x, 0) << f.name;
            EXPECT_GE(f.rect.origin.y, 0) << f.name;
            EXPECT_LE(f.rect.origin.x + f.rect.size.width, tw) << path << " " << f.name;
            EXPECT_LE(f.rect.origin.y + f.rect.size.height, th) << path << " " << f.name;
            // A frame's full width must equal its width in the texture, so no frame has had its
            // sides trimmed off.
            EXPECT_EQ(f.originalSize.width, f.rect.size.width) << f.name;
        }
    }
}

// The hero and the monsters swap between sheet frames and single images in play; their
// collision boxes and movement probes come from the content size, so it must never change.
TEST(EngineFormats, LevelFiguresShareOneSize) {
    eng::SheetInfo figures;
    ASSERT_TRUE(eng::loadSpriteSheet(kRoot + "/animation/figures.plist", figures));
    for (const auto& f : figures.frames) {
        EXPECT_EQ(f.originalSize.width, 48) << f.name;
        EXPECT_EQ(f.originalSize.height, 48) << f.name;
    }
    // The single images are held to the same 48 by 48 as the sheet frames they swap with.
    for (const char* image : {"ui/look/hero_1.png", "ui/role_yun_1.png", "ui/look/monster_red.png",
                              "ui/look/monster_white.png"}) {
        EXPECT_EQ(pngSizeAt(kRoot + "/" + image), std::make_pair(48, 48)) << image;
    }
}

TEST(EngineFormats, SampleMapsAreClosedConnectedMazesWithKnownDecorations) {
    for (const char* theme : {"sea", "desert", "forest", "snow"}) {
        SCOPED_TRACE(theme);
        eng::TmxMap map;
        ASSERT_TRUE(map.loadFile(kRoot + "/maps/sample_" + theme + ".tmx")) << map.getError();
        EXPECT_EQ(map.getTileWidth(), 64);
        ASSERT_NE(map.layerNamed("forehead"), nullptr);
        // A tile without properties is a wall, and so is one whose property is anything but the
        // exact text "true".
        auto walkable = [&](int c, int r) {
            const eng::TmxProperties* p = map.propertiesForGid(map.gidAt("forehead", c, r));
            return p && p->getString("accessable") == "true";
        };
        // Flood from the first walkable cell: every walkable cell is reached, none touches the edge,
        // and none lies in the top four rows (outside the level's cells).
        int first = -1, total = 0;
        for (int r = 0; r < map.getHeight(); ++r) {
            for (int c = 0; c < map.getWidth(); ++c) {
                if (!walkable(c, r)) continue;
                ++total;
                // Cells are stored as one number, row times width plus column. In a map 20 wide,
                // row 5 and column 3 give 103, and 103 % 20 and 103 / 20 give them back.
                if (first < 0) first = r * map.getWidth() + c;
                // Row 4 is refused along with the four rows above it, so the first row a walkable
                // cell may use is 5.
                EXPECT_TRUE(c > 0 && r > 4 && c < map.getWidth() - 1 && r < map.getHeight() - 1)
                    << "walkable cell on the edge at " << c << "," << r;
            }
        }
        // Also guarantees that first was set and is no longer -1 when the flood starts from it.
        ASSERT_GT(total, 20);
        std::set<int> seen{first};
        std::queue<int> todo;
        todo.push(first);
        while (!todo.empty()) {
            int c = todo.front() % map.getWidth(), r = todo.front() / map.getWidth();
            todo.pop();
            const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (auto& s : steps) {
                int nc = c + s[0], nr = r + s[1];
                // insert reports false for a cell already seen, so each cell is queued once and
                // the loop ends.
                if (walkable(nc, nr) && seen.insert(nr * map.getWidth() + nc).second)
                    todo.push(nr * map.getWidth() + nc);
            }
        }
        // The flood enters walkable cells only, so equal counts mean that it reached all of them.
        EXPECT_EQ(static_cast<int>(seen.size()), total) << "the maze has unreachable parts";
        for (const char* group : {"object_down", "object_up"}) {
            const eng::TmxObjectGroup* g = map.objectGroupNamed(group);
            ASSERT_NE(g, nullptr) << group;
            for (const auto& o : g->objects) {
                // The number picks the picture: a value of 3 needs ui/look/deco_3.png.
                int look = o.properties.getInt("animation_tid");
                EXPECT_TRUE(std::filesystem::exists(kRoot + "/ui/look/deco_" + std::to_string(look) + ".png"))
                    << group << " names look " << look;
            }
        }
    }
}
