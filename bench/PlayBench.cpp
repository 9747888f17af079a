// Level play costs: building a level view (map, hero, 40 monsters with their patrols, pick-ups)
// and one frame of play with those 40 monsters moving, with and without drawing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>

#include "action/AnimatePacker.h"
#include "config/LuaWrapper.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/lua/LuaEngine.h"
#include "engine/platform/Host.h"
#include "engine/resource/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/store/UserDefault.h"
#include "engine/time/Scheduler.h"
#include "play/GameRandom.h"
#include "play/PassView.h"

namespace {

// This must match the row the Lua chunk in PlaySetup writes, STPassConfig.rows[2]; change one
// alone and the benchmarks build a different level.
constexpr int kLevel = 2;

// The constructor's order matters: the search paths are set before the Lua files load, and the
// tables must exist before the chunk assigns rows into them. The chunk packs m as flat triples of
// column, row and motion id: i = 13 gives column 4 + 3 = 7, row 2 and motion 9102. Within a group
// of ten, i and i + 5 share a cell but differ in parity, so the 40 monsters fill 20 cells, each
// with one of either motion.
struct PlaySetup {
    eng::Host host;
    PlaySetup() {
        eng::HostOptions o;
        o.headless = true;
        o.width = 640;
        o.height = 1366;
        host.open(o);
        eng::setLogSink([](const std::string&) {});
        eng::FileUtils& fu = eng::FileUtils::getInstance();
        fu.setSearchPaths({std::string(GD_SOURCE_DIR) + "/tests/fixtures/play", GD_TEST_ASSETS});
        // mkdtemp replaces the X's in place, so this has to be a writable array. On failure it
        // returns null, and both the writable path and the store are left unset here.
        char dir[] = "/tmp/gd-play-bench-XXXXXX";
        if (const char* made = ::mkdtemp(dir)) {
            fu.setWritablePath(made);
            eng::UserDefault::getInstance().open(std::string(made) + "/store.db");
        }
        LuaWrapper::loadLuaFiles();
        LuaWrapper::initLuaCfg();
        // The bench level: 40 monsters pacing the test map's corridors.
        eng::LuaEngine::getInstance().executeString(R"(
            local m = {}
            for i = 0, 39 do
                local col = 4 + (i % 5)
                local row = ({ 1, 2, 5, 6 })[1 + math.floor(i / 10)]
                m[#m + 1] = col; m[#m + 1] = row; m[#m + 1] = 9101 + (i % 2)
            end
            STPassConfig.rows[2] = { map_path = "level.tmx", monster_config_id = 9100, best_time = 5000, exp = 1 }
            PassMonsterConfig.rows[9100] = { start_position = { 1, 3 }, des_target = { 0, 9, 2 },
                monster_typeA = m, coins = { 5, 1, 5, 2, 7, 5, 8, 6 }, targets = { 16, 3, 2 } }
            MonsterActionConfig.rows[9101] = { action_type = 8, delay = 0, lines_moveBy = { 1, 2, 0, 64 } }
            MonsterActionConfig.rows[9102] = { action_type = 8, delay = 0, lines_moveBy = { 1, 0, 1, 32, -1, 0, 32 } }
        )",
                                                    "bench rows");
        for (const char* pack : {"animation/animation.xml", "animation/sea_animation.xml"})
            AnimatePacker::getInstance()->loadAnimations(pack);
        // The fixed seed starts every run from the same random state, which keeps results
        // comparable.
        GameRandom::seed(1);
    }
};

// The static is built on the first call, which each benchmark makes before its loop, so the
// loading is not timed.
PlaySetup& setup() {
    static PlaySetup s;
    return s;
}

PassView* buildOnStage(eng::Scene* scene) {
    PassInfo info;
    info.passId = kLevel;
    PassView* view = PassView::createWith(info);
    scene->addChild(view);
    return view;
}

void BM_BuildLevel40Monsters(benchmark::State& state) {
    setup();
    eng::Director* d = eng::Director::getInstance();
    d->setRenderer(setup().host.getRenderer());
    eng::Scene* scene = eng::Scene::create();
    d->runWithScene(scene);
    for (auto _ : state) {
        PassView* view = buildOnStage(scene);
        benchmark::DoNotOptimize(view);
        // Only the build and addChild are timed. Removing the view here also keeps the next
        // iteration from building beside the old one.
        state.PauseTiming();
        scene->removeChild(view);
        d->step(0);  // drain the autorelease pool
        state.ResumeTiming();
    }
    d->reset();
}
BENCHMARK(BM_BuildLevel40Monsters)->Unit(benchmark::kMicrosecond);

// A shipped level as the tables give it: the sea sample map (12 x 27 tiles of 64 px), 4 monsters.
void BM_BuildShippedLevel3(benchmark::State& state) {
    setup();
    eng::Director* d = eng::Director::getInstance();
    d->setRenderer(setup().host.getRenderer());
    eng::Scene* scene = eng::Scene::create();
    d->runWithScene(scene);
    PassInfo info;
    // The chunk in PlaySetup replaces pass row 2 only, so row 3 is still the one loaded from the
    // tables.
    info.passId = 3;
    for (auto _ : state) {
        PassView* view = PassView::createWith(info);
        scene->addChild(view);
        state.PauseTiming();
        scene->removeChild(view);
        d->step(0);
        state.ResumeTiming();
    }
    d->reset();
}
BENCHMARK(BM_BuildShippedLevel3)->Unit(benchmark::kMicrosecond);

// One frame of play: the private clock moving 40 monsters, the collision test against all of
// them (the hero stands clear of their paths) and the hero's standing step.
void BM_PlayLoop40Monsters(benchmark::State& state) {
    setup();
    eng::Director* d = eng::Director::getInstance();
    d->setRenderer(setup().host.getRenderer());
    eng::Scene* scene = eng::Scene::create();
    d->runWithScene(scene);
    PassView* view = buildOnStage(scene);
    // Sixty steps of 1/60 s put the level one second into play before timing starts.
    for (int i = 0; i < 60; ++i) d->step(1.0f / 60);
    // An ended level would no longer measure play; after this call the timed loop below runs no
    // iterations.
    if (view->isEnded()) state.SkipWithError("the hero was caught");
    for (auto _ : state) {
        // The clock is stepped by hand and the director is not, which leaves drawing out. It goes
        // first so that update tests the positions of this frame.
        view->getPrivateScheduler()->update(1.0f / 60);
        view->update(1.0f / 60);
    }
    state.counters["monsters"] = static_cast<double>(view->getMonsters().size());
    d->reset();
}
BENCHMARK(BM_PlayLoop40Monsters)->Unit(benchmark::kMicrosecond);

// The whole frame as the director runs it, drawing included.
void BM_PlayFrameDrawn40Monsters(benchmark::State& state) {
    setup();
    eng::Director* d = eng::Director::getInstance();
    d->setRenderer(setup().host.getRenderer());
    eng::Scene* scene = eng::Scene::create();
    d->runWithScene(scene);
    buildOnStage(scene);
    for (int i = 0; i < 60; ++i) d->step(1.0f / 60);
    for (auto _ : state) d->step(1.0f / 60);
    d->reset();
}
BENCHMARK(BM_PlayFrameDrawn40Monsters)->Unit(benchmark::kMicrosecond);

}  // namespace
