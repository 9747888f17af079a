// One frame of the busiest shipped level at 768 x 1366: the play loop's logic alone (private
// clock, skill timers, collisions, hero movement), the whole frame as the director runs it, and
// the same sprites drawn with plain SDL2 calls and no scene graph as the baseline.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "GameBenchEnv.h"
#include "engine/app/Director.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/TMXTiledMapLayer.h"
#include "engine/time/Scheduler.h"
#include "model/PassInfo.h"
#include "play/PassView.h"
#include "play/PlayerSprite.h"

using namespace gdbench;

namespace {

// Where no patrol reaches: the hero waits off the maze, so every timed frame is a frame of play
// with all the collision tests and no end.
const eng::Vec2 kOutOfReach(-2000, -2000);

// The busiest level on a scene of its own, a second into play.
PassView* startBusiest(eng::Scene*& scene) {
    GameBenchEnv& env = GameBenchEnv::get();
    env.bindDirector();
    eng::Director* d = eng::Director::getInstance();
    scene = eng::Scene::create();
    d->runWithScene(scene);
    PassInfo info;
    info.passId = env.busiestLevel();
    PassView* view = PassView::createWith(info);
    if (!view) return nullptr;
    scene->addChild(view);
    for (int i = 0; i < 60; ++i) {
        view->getHero()->setPosition(kOutOfReach);
        d->step(kFrameDt);
    }
    return view;
}

void BM_PlayLoopLogic(benchmark::State& state) {
    eng::Scene* scene = nullptr;
    PassView* view = startBusiest(scene);
    if (!view) {
        state.SkipWithError("the busiest level could not be built");
        return;
    }
    for (auto _ : state) {
        view->getPrivateScheduler()->update(kFrameDt);
        view->update(kFrameDt);
    }
    if (view->isEnded()) state.SkipWithError("the level ended while timed");
    state.counters["level"] = GameBenchEnv::get().busiestLevel();
    state.counters["monsters"] = static_cast<double>(view->getMonsters().size());
    eng::Director::getInstance()->reset();
}
BENCHMARK(BM_PlayLoopLogic)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FrameLevel(benchmark::State& state) {
    eng::Scene* scene = nullptr;
    PassView* view = startBusiest(scene);
    if (!view) {
        state.SkipWithError("the busiest level could not be built");
        return;
    }
    eng::Director* d = eng::Director::getInstance();
    for (auto _ : state) {
        d->step(kFrameDt);
    }
    if (view->isEnded()) state.SkipWithError("the level ended while timed");
    state.counters["level"] = GameBenchEnv::get().busiestLevel();
    state.counters["nodes"] = countNodes(scene);
    state.counters["draw_calls"] = d->getRenderer()->getDrawCalls();
    d->reset();
}
BENCHMARK(BM_FrameLevel)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What the scene graph would draw, as plain copies: the cached tile layers and every visible
// sprite's texture rectangle over its world bounds.
struct PlainCopy {
    SDL_Texture* texture;
    SDL_Rect src;
    SDL_FRect dst;
    Uint8 alpha;
};

void collect(eng::Node* node, std::vector<PlainCopy>& out) {
    if (!node->isVisible()) return;
    eng::Texture2D* tex = nullptr;
    eng::Rect src, local;
    if (auto* layer = dynamic_cast<eng::TMXLayer*>(node)) {
        tex = layer->getCachedTexture();
        if (tex) {
            eng::Size s = tex->getContentSize();
            src = local = eng::Rect(0, 0, s.width, s.height);
        }
    } else if (auto* sprite = dynamic_cast<eng::Sprite*>(node)) {
        tex = sprite->getTexture();
        src = sprite->getTextureRect();
        local = sprite->getQuadRect();
    }
    if (tex && tex->getSdlTexture()) {
        eng::Affine w = node->nodeToWorldTransform();
        eng::Vec2 a = w.apply({local.origin.x, local.origin.y});
        eng::Vec2 b = w.apply({local.origin.x + local.size.width, local.origin.y + local.size.height});
        float x0 = a.x < b.x ? a.x : b.x, x1 = a.x < b.x ? b.x : a.x;
        float y0 = a.y < b.y ? a.y : b.y, y1 = a.y < b.y ? b.y : a.y;
        SDL_Rect s{static_cast<int>(src.origin.x), static_cast<int>(src.origin.y),
                   static_cast<int>(src.size.width), static_cast<int>(src.size.height)};
        out.push_back({tex->getSdlTexture(), s, {x0, kFrameH - y1, x1 - x0, y1 - y0}, 255});
    }
    for (eng::Node* child : node->getChildren()) collect(child, out);
}

void BM_FrameLevelPlainSdl(benchmark::State& state) {
    eng::Scene* scene = nullptr;
    if (!startBusiest(scene)) {
        state.SkipWithError("the busiest level could not be built");
        return;
    }
    std::vector<PlainCopy> copies;
    collect(scene, copies);
    SDL_Renderer* r = GameBenchEnv::get().sdl();
    for (PlainCopy& c : copies) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const PlainCopy& c : copies) SDL_RenderCopyF(r, c.texture, &c.src, &c.dst);
        SDL_RenderFlush(r);
    }
    state.counters["copies"] = static_cast<double>(copies.size());
    eng::Director::getInstance()->reset();
}
BENCHMARK(BM_FrameLevelPlainSdl)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
