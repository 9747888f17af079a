// The store on the save path: every change of the profile is written and flushed at once, so a
// flush (one transaction, synced) sits in the frame that made the change. Target: a few ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/store/UserDefault.h"

namespace {

// A store in a fresh folder, removed afterwards.
template <typename Body>
void withStore(benchmark::State& state, Body body) {
    char dir[] = "/tmp/gd-bench-store-XXXXXX";
    if (!mkdtemp(dir)) {
        state.SkipWithError("no temp dir");
        return;
    }
    const std::string db = std::string(dir) + "/defaults.sqlite";
    {
        eng::UserDefault store;
        store.open(db);
        body(store);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) unlink((db + suffix).c_str());
    rmdir(dir);
}

void BM_FlushAProfileSave(benchmark::State& state) {
    withStore(state, [&](eng::UserDefault& store) {
        int n = 0;
        for (auto _ : state) {
            ++n;
            for (int k = 0; k < 10; ++k) store.setIntegerForKey("key" + std::to_string(k), n + k);
            store.flush();
        }
    });
}
BENCHMARK(BM_FlushAProfileSave)->Unit(benchmark::kMicrosecond);

void BM_ReadAKey(benchmark::State& state) {
    withStore(state, [&](eng::UserDefault& store) {
        store.setStringForKey("stones", "MTV4");
        for (auto _ : state) benchmark::DoNotOptimize(store.getStringForKey("stones"));
    });
}
BENCHMARK(BM_ReadAKey);

}  // namespace
