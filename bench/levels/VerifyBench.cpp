// The level tool loop: proving one level winnable (monsters recorded, route planned and played
// back with the real game, no drawing). A designer waits this long after each change.
#include <benchmark/benchmark.h>

#include <string>

#include "LevelVerifier.h"
#include "engine/base/Log.h"

namespace {

bool setUpOnce() {
    static bool ok = [] {
        eng::setLogSink([](const std::string&) {});
        std::string error;
        return LevelRunner::setUp(GD_TEST_ASSETS, error);
    }();
    return ok;
}

void BM_VerifyLevel(benchmark::State& state) {
    if (!setUpOnce()) {
        state.SkipWithError("no built assets");
        return;
    }
    LevelRunner runner;
    int id = static_cast<int>(state.range(0));
    bool won = true;
    for (auto _ : state) won = verifyLevel(runner, id).outcome.won && won;
    if (!won) state.SkipWithError("the level was not won");
    state.counters["level"] = id;
}

}  // namespace

// A level of each theme, the last ones (the busiest) included.
BENCHMARK(BM_VerifyLevel)
    ->Arg(1)
    ->Arg(15)
    ->Arg(30)
    ->Arg(45)
    ->Arg(60)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
