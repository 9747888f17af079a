// Configuration reads on the hot paths: a level is built from many bridge calls, and every
// label looks its text up by key.
#include <benchmark/benchmark.h>

#include "config/ConfigRows.h"
#include "config/LocalizedText.h"
#include "config/LuaWrapper.h"
#include "config/SystemUtil.h"
#include "engine/base/Log.h"
#include "engine/resource/FileUtils.h"

namespace {

void loadConfigOnce() {
    static bool s_loaded = false;
    if (s_loaded) return;
    s_loaded = true;
    eng::FileUtils::getInstance().setSearchPaths({std::string(GD_SOURCE_DIR) + "/assets"});
    LuaWrapper::loadLuaFiles();
    LuaWrapper::initLuaCfg();
}

// Everything a level view reads for one level: its row, its content and every motion.
void BM_ReadWholeLevel(benchmark::State& state) {
    loadConfigOnce();
    for (auto _ : state) {
        cfg::PassRow row = cfg::passRow(3);
        cfg::PassContent content = cfg::passContent(row.monsterConfigId);
        for (const auto& kind : content.monsters)
            for (size_t i = 2; i < kind.size(); i += 3) benchmark::DoNotOptimize(cfg::motionRow(kind[i]));
        benchmark::DoNotOptimize(content);
    }
}
BENCHMARK(BM_ReadWholeLevel);

void BM_TextByKey(benchmark::State& state) {
    loadConfigOnce();
    systemUtil::setHostLanguage("en");
    int saved = g_logLevel;
    g_logLevel = 0;  // the lookup's log line would dominate
    for (auto _ : state) benchmark::DoNotOptimize(getTextByKey("challenge_tip"));
    g_logLevel = saved;
}
BENCHMARK(BM_TextByKey);

}  // namespace
