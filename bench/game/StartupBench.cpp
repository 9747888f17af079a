// Start-up to the first frame of the map: each iteration starts this binary afresh with
// --startup-once (scripts, tables, the five animation packs, the sounds, the main scene; offline)
// and takes the time the child measured from its own start.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

void BM_StartUp(benchmark::State& state) {
    // The path of this binary, resolved here: in the child's shell /proc/self/exe is the shell.
    char self[4096];
    ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        state.SkipWithError("cannot find this binary");
        return;
    }
    self[n] = 0;
    const std::string command = "'" + std::string(self) + "' --startup-once";
    for (auto _ : state) {
        double ms = -1;
        if (FILE* child = ::popen(command.c_str(), "r")) {
            char line[128];
            while (std::fgets(line, sizeof line, child))
                if (std::sscanf(line, "startup_ms %lf", &ms) == 1) break;
            ::pclose(child);
        }
        if (ms < 0) {
            state.SkipWithError("the start-up run failed");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}

}  // namespace

BENCHMARK(BM_StartUp)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
