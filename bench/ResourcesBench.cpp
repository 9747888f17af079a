// Resource loading on the way into a level and onto a panel: the level's tile map, a walkability
// lookup per probe, a sprite sheet, and labels baked from text. Targets: a level map loads well
// under a frame (16 ms), a lookup costs nanoseconds, a wrapped label bakes in about a millisecond
// (text mixing Chinese and English costs the font engine most of that).
#include <benchmark/benchmark.h>

#include "engine/render/TextRasterizer.h"
#include "engine/resource/FileUtils.h"
#include "engine/resource/PropertyList.h"
#include "engine/tilemap/TmxMap.h"

namespace {

const std::string kAssets = GD_TEST_ASSETS;
const std::string kFixtures = std::string(GD_SOURCE_DIR) + "/tests/fixtures/resources";

void BM_LoadLevelMap(benchmark::State& state) {
    for (auto _ : state) {
        eng::TmxMap map;
        if (!map.loadFile(kAssets + "/maps/sample_sea.tmx")) state.SkipWithError("map did not load");
        benchmark::DoNotOptimize(map.getLayers().size());
    }
}
BENCHMARK(BM_LoadLevelMap)->Unit(benchmark::kMicrosecond);

void BM_LoadZlibMap(benchmark::State& state) {
    for (auto _ : state) {
        eng::TmxMap map;
        if (!map.loadFile(kFixtures + "/maps/level_zlib.tmx")) state.SkipWithError("map did not load");
        benchmark::DoNotOptimize(map.getLayers().size());
    }
}
BENCHMARK(BM_LoadZlibMap)->Unit(benchmark::kMicrosecond);

// The play loop asks for the tile properties of a few cells every frame.
void BM_WalkabilityLookup(benchmark::State& state) {
    eng::TmxMap map;
    if (!map.loadFile(kAssets + "/maps/sample_sea.tmx")) {
        state.SkipWithError("map did not load");
        return;
    }
    int col = 0;
    for (auto _ : state) {
        col = (col + 1) % map.getWidth();
        const eng::TmxProperties* p = map.propertiesForGid(map.gidAt("forehead", col, col % map.getHeight()));
        benchmark::DoNotOptimize(p && p->getString("accessable") == "true");
    }
}
BENCHMARK(BM_WalkabilityLookup);

void BM_LoadSpriteSheet(benchmark::State& state) {
    for (auto _ : state) {
        eng::SheetInfo sheet;
        if (!eng::loadSpriteSheet(kFixtures + "/sheets/hero.plist", sheet)) state.SkipWithError("no sheet");
        benchmark::DoNotOptimize(sheet.frames.size());
    }
}
BENCHMARK(BM_LoadSpriteSheet)->Unit(benchmark::kMicrosecond);

void BM_BakeWrappedLabel(benchmark::State& state) {
    eng::FileUtils::getInstance().setSearchPaths({kAssets});
    eng::TextRasterizer text;
    eng::TextStyle style;
    style.font = "FZY4JW--GB1-0.ttf";
    style.size = 28;
    style.boxWidth = 346;
    for (auto _ : state) {
        eng::RasterizedText out;
        text.rasterize("收集全部目标即可打开出口，碰到怪物就会失败。Collect every target to open the exit.",
                       style, out);
        benchmark::DoNotOptimize(out.surface.get());
    }
}
BENCHMARK(BM_BakeWrappedLabel)->Unit(benchmark::kMicrosecond);

void BM_WrapLines(benchmark::State& state) {
    eng::FileUtils::getInstance().setSearchPaths({kAssets});
    eng::TextRasterizer text;
    eng::TextStyle style;
    style.font = "FZY4JW--GB1-0.ttf";
    style.size = 28;
    style.boxWidth = 346;
    for (auto _ : state)
        benchmark::DoNotOptimize(text.layoutLines(
            "收集全部目标即可打开出口，碰到怪物就会失败。Collect every target to open the exit.", style));
}
BENCHMARK(BM_WrapLines)->Unit(benchmark::kMicrosecond);

}  // namespace
