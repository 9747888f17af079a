// The level maps as a level maker opens them in Tiled, straight from the source tree: every
// tileset and its image is found beside the maps, the image is the size its .tsx says, and the
// committed image is the one the asset build makes (refresh the copies with `make tilesets`).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "engine/tilemap/TmxMap.h"

namespace fs = std::filesystem;

namespace {

const std::string kSourceMaps = std::string(GD_SOURCE_DIR) + "/assets/maps";
const std::string kBuiltMaps = std::string(GD_TEST_ASSETS) + "/maps";

// Decoded RGBA pixels, so two encodings of one picture compare equal.
struct Pixels {
    int w = 0, h = 0;
    std::string rgba;
    bool ok = false;
};

Pixels pixelsOf(const std::string& path) {
    Pixels p;
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return p;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return p;
    p.w = s->w;
    p.h = s->h;
    for (int y = 0; y < s->h; ++y)
        p.rgba.append(static_cast<const char*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                      static_cast<size_t>(s->w) * 4);
    SDL_FreeSurface(s);
    p.ok = true;
    return p;
}

std::vector<std::string> sourceMaps() {
    std::vector<std::string> maps;
    for (auto& e : fs::directory_iterator(kSourceMaps))
        if (e.path().extension() == ".tmx") maps.push_back(e.path().string());
    std::sort(maps.begin(), maps.end());
    return maps;
}

}  // namespace

TEST(SourceTilesets, EveryMapFindsItsTileImagesBesideItInTheSourceTree) {
    const std::vector<std::string> maps = sourceMaps();
    ASSERT_GE(maps.size(), 60u);
    std::set<std::string> images;
    for (const std::string& path : maps) {
        eng::TmxMap map;
        ASSERT_TRUE(map.loadFile(path)) << map.getError();
        ASSERT_FALSE(map.getTilesets().empty()) << path;
        for (const eng::TmxTileset& ts : map.getTilesets()) {
            const std::string image = fs::weakly_canonical(ts.imagePath).string();
            EXPECT_EQ(image.rfind(kSourceMaps + "/", 0), 0u) << path << ": " << ts.imagePath;
            Pixels p = pixelsOf(image);
            ASSERT_TRUE(p.ok) << path << ": tileset \"" << ts.name << "\" image " << image
                              << " cannot be read (" << IMG_GetError() << ")";
            EXPECT_EQ(p.w, ts.imageWidth) << image;
            EXPECT_EQ(p.h, ts.imageHeight) << image;
            EXPECT_EQ(ts.tileCount, ts.columns * (p.h / ts.tileHeight)) << image;
            images.insert(image);
        }
    }
    EXPECT_EQ(images.size(), 4u);  // one tileset per theme
}

TEST(SourceTilesets, CommittedImagesAreTheOnesTheBuildMakes) {
    int compared = 0;
    for (auto& e : fs::directory_iterator(kSourceMaps)) {
        if (e.path().extension() != ".png") continue;
        const std::string name = e.path().filename().string();
        Pixels committed = pixelsOf(e.path().string());
        Pixels built = pixelsOf(kBuiltMaps + "/" + name);
        ASSERT_TRUE(committed.ok) << name;
        ASSERT_TRUE(built.ok) << "assets/maps/" << name << " is committed, but the build makes no such image";
        EXPECT_TRUE(committed.w == built.w && committed.h == built.h && committed.rgba == built.rgba)
            << "assets/maps/" << name << " is stale: the build draws it differently now; run `make tilesets`";
        ++compared;
    }
    EXPECT_EQ(compared, 4);
}
