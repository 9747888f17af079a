/*
 * Prepares one shared environment for the game benchmarks and picks the levels they run. The first
 * get() opens the host, creates a separate software renderer, loads tables and animation packs,
 * and then builds every listed level to rank it. The ranking drives the same director the
 * benchmarks use and ends by resetting it, so bindDirector has to run again before a benchmark
 * draws.
 */
#include "GameBenchEnv.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "action/AnimatePacker.h"
#include "config/ConfigLists.h"
#include "config/LuaWrapper.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/resource/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/store/UserDefault.h"
#include "model/PassInfo.h"
#include "play/GameRandom.h"
#include "play/PassView.h"

namespace gdbench {

namespace {
const char* const kPacks[] = {"animation/animation.xml", "animation/sea_animation.xml",
                              "animation/snow_animation.xml", "animation/desert_animation.xml",
                              "animation/forest_animation.xml"};
}

int countNodes(eng::Node* root) {
    int n = 1;
    for (eng::Node* child : root->getChildren()) n += countNodes(child);
    return n;
}

// The ranking runs inside this static's initialisation, so nothing the constructor reaches may
// call get() again. Call it before a timed loop, as the first call is slow.
GameBenchEnv& GameBenchEnv::get() {
    static GameBenchEnv env;
    return env;
}

GameBenchEnv::GameBenchEnv() {
    eng::HostOptions o;
    o.headless = true;
    o.width = kFrameW;
    o.height = kFrameH;
    m_host.open(o);
    eng::setLogSink([](const std::string&) {});
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, kFrameW, kFrameH, 32, SDL_PIXELFORMAT_ARGB8888);
    m_sdl = SDL_CreateSoftwareRenderer(m_surface);
    m_renderer = std::make_unique<eng::Renderer>(m_sdl);

    eng::FileUtils& fu = eng::FileUtils::getInstance();
    fu.setSearchPaths({GD_TEST_ASSETS});
    char dir[] = "/tmp/gd-game-bench-XXXXXX";
    if (const char* made = ::mkdtemp(dir)) {
        fu.setWritablePath(made);
        eng::UserDefault::getInstance().open(std::string(made) + "/UserDefault.db");
    }
    LuaWrapper::loadLuaFiles();
    LuaWrapper::initLuaCfg();
    for (const char* pack : kPacks) AnimatePacker::getInstance()->loadAnimations(pack);
    GameRandom::seed(1);
    // This comes last because building levels needs the tables, the packs and the seeded random
    // state set up above.
    rankLevels();
}

void GameBenchEnv::bindDirector() {
    eng::Director* d = eng::Director::getInstance();
    d->setRenderer(m_renderer.get());
    d->setPresentHook([] {});
    d->setFrameSize(eng::Size(kFrameW, kFrameH));
    d->setDesignResolutionSize(kFrameW, kFrameH);
}

void GameBenchEnv::rankLevels() {
    bindDirector();
    eng::Director* d = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    d->runWithScene(scene);
    size_t bestMonsters = 0;
    // Starting at -1 lets a level with no monsters win on its node count, as bestMonsters starts
    // at 0.
    int bestNodes = -1;
    double slowest = -1;
    for (int id : pass_cfg::getAllPassIds()) {
        PassInfo info;
        info.passId = id;
        // The quickest of three builds, so a busy machine does not pick the level.
        double took = 1e9;
        PassView* view = nullptr;
        for (int i = 0; i < 3; ++i) {
            // The previous build is removed outside the timed span. The third view stays on the
            // scene, so its monsters and nodes can be counted after the loop.
            if (view) {
                scene->removeChild(view);
                d->step(0);
            }
            auto t0 = std::chrono::steady_clock::now();
            view = PassView::createWith(info);
            if (view) scene->addChild(view);
            double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            if (t < took) took = t;
        }
        if (!view) continue;
        size_t monsters = view->getMonsters().size();
        int nodes = countNodes(view);
        // With equal monsters the larger tree wins: 12 monsters and 340 nodes replace 12 and 300.
        // A full tie keeps the earlier level.
        if (monsters > bestMonsters || (monsters == bestMonsters && nodes > bestNodes)) {
            bestMonsters = monsters;
            bestNodes = nodes;
            m_busiest = id;
        }
        if (took > slowest) {
            slowest = took;
            m_largest = id;
        }
        scene->removeChild(view);
        d->step(0);
    }
    d->reset();
}

}  // namespace gdbench
