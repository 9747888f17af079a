// The game benchmarks' entry point. `--startup-once` and `--ten-levels DIR` are the runs that
// need a process of their own (the start-up benchmark starts the first one itself); without
// them the benchmarks run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

#include "StartupRun.h"

namespace {
// Taken as early as the process allows, so start-up counts everything before the first frame.
const auto kProcessStart = std::chrono::steady_clock::now();
}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--startup-once") == 0) {
        double before =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart)
                .count();
        return gdbench::runStartupOnce(before);
    }
    if (argc >= 3 && std::strcmp(argv[1], "--ten-levels") == 0) return gdbench::runTenLevels(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
