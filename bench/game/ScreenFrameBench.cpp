// A whole frame of the title screen and of the level map at 768 x 1366, as the main scene
// shows them at start (the title over the map) and after the title is gone.
#include <benchmark/benchmark.h>

#include "GameBenchEnv.h"
#include "app/MainScene.h"
#include "app/StartLayer.h"
#include "engine/app/Director.h"
#if __has_include("screens/ScreenInstall.h")
#include "screens/ScreenInstall.h"
#define GD_BENCH_HAVE_SCREENS 1
#endif

using namespace gdbench;

namespace {

MainScene* startMainScene() {
    GameBenchEnv& env = GameBenchEnv::get();
#ifdef GD_BENCH_HAVE_SCREENS
    static bool installed = (installScreens(), true);
    (void)installed;
#endif
    env.bindDirector();
    MainScene* main = MainScene::create();
    if (main) eng::Director::getInstance()->runWithScene(main);
    return main;
}

void frames(benchmark::State& state, bool withTitle) {
    MainScene* main = startMainScene();
    if (!main) {
        state.SkipWithError("the main scene could not be built");
        return;
    }
    eng::Director* d = eng::Director::getInstance();
    if (!withTitle) {
        for (eng::Node* child : main->getChildren())
            if (auto* title = dynamic_cast<StartLayer*>(child)) {
                main->removeChild(title);
                break;
            }
    }
    // Past the opening moves, into the screen as it stays.
    for (int i = 0; i < 120; ++i) d->step(kFrameDt);
    for (auto _ : state) d->step(kFrameDt);
    state.counters["nodes"] = countNodes(main);
    state.counters["draw_calls"] = d->getRenderer()->getDrawCalls();
    d->reset();
}

void BM_FrameTitle(benchmark::State& state) {
    frames(state, true);
}
void BM_FrameMap(benchmark::State& state) {
    frames(state, false);
}

}  // namespace

BENCHMARK(BM_FrameTitle)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameMap)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
