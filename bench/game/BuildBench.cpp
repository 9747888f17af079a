// Building the largest shipped level: the map with its cached tile layers, the hero, every
// monster with its patrol action lists (long for big circles and arcs), pick-ups and the exit.
#include <benchmark/benchmark.h>

#include "GameBenchEnv.h"
#include "engine/app/Director.h"
#include "engine/scene/Scene.h"
#include "model/PassInfo.h"
#include "play/PassView.h"

using namespace gdbench;

namespace {

void BM_BuildLargestLevel(benchmark::State& state) {
    GameBenchEnv& env = GameBenchEnv::get();
    env.bindDirector();
    eng::Director* d = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    d->runWithScene(scene);
    PassInfo info;
    info.passId = env.largestLevel();
    for (auto _ : state) {
        PassView* view = PassView::createWith(info);
        if (view) scene->addChild(view);
        state.PauseTiming();
        if (view) scene->removeChild(view);
        d->step(0);
        state.ResumeTiming();
    }
    state.counters["level"] = env.largestLevel();
    d->reset();
}

}  // namespace

BENCHMARK(BM_BuildLargestLevel)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
