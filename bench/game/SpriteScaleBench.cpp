// How a whole frame grows with the number of sprites: 250, 1,000 and 4,000 sprites made from the
// busiest level's own sprite images, spread over the 768 x 1366 frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "GameBenchEnv.h"
#include "engine/app/Director.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "model/PassInfo.h"
#include "play/PassView.h"

using namespace gdbench;

namespace {

// All that createWithTexture needs to make the same picture again, so a sprite can be copied
// without keeping its node.
struct Look {
    eng::Texture2D* texture;
    eng::Rect rect;
    bool rotated;
};

// Depth first, a parent before its children. A picture shown by several sprites is entered once
// for each of them, so the copies keep the level's own mix of pictures.
void gatherLooks(eng::Node* node, std::vector<Look>& out) {
    auto* sprite = dynamic_cast<eng::Sprite*>(node);
    // Level sprites only: small pictures, not the baked tile layers or labels.
    if (sprite && sprite->getTexture() && sprite->getTextureRect().size.width <= 128 &&
        sprite->getTextureRect().size.height <= 128)
        out.push_back({sprite->getTexture(), sprite->getTextureRect(), sprite->isTextureRectRotated()});
    for (eng::Node* child : node->getChildren()) gatherLooks(child, out);
}

void BM_FrameSprites(benchmark::State& state) {
    GameBenchEnv& env = GameBenchEnv::get();
    env.bindDirector();
    eng::Director* d = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    d->runWithScene(scene);
    std::vector<Look> looks;
    {
        PassInfo info;
        info.passId = env.busiestLevel();
        PassView* view = PassView::createWith(info);
        if (view) {
            // The view is in the scene only while its looks are gathered; it goes out again so
            // that its own nodes are not part of the timed frames.
            scene->addChild(view);
            gatherLooks(view, looks);
            scene->removeChild(view);
        }
    }
    d->step(0);
    // Also reached when the view could not be made. Going on would take a remainder by zero below.
    if (looks.empty()) {
        state.SkipWithError("the busiest level has no sprites");
        d->reset();
        return;
    }
    const int count = static_cast<int>(state.range(0));
    // A fixed start value gives the same positions in each run, so timings can be compared.
    unsigned seed = 2026;
    for (int i = 0; i < count; ++i) {
        // Looks are dealt in turn: with 300 of them, sprite 300 gets look 0 again.
        const Look& look = looks[static_cast<size_t>(i) % looks.size()];
        eng::Sprite* s = eng::Sprite::createWithTexture(look.texture, look.rect, look.rotated);
        // Unsigned arithmetic wraps here by design. The low bits of such a generator repeat
        // quickly, so the lowest eight are dropped before the remainder is taken.
        seed = seed * 1103515245u + 12345u;
        float x = static_cast<float>((seed >> 8) % kFrameW);
        seed = seed * 1103515245u + 12345u;
        float y = static_cast<float>((seed >> 8) % kFrameH);
        s->setPosition(x, y);
        scene->addChild(s);
    }
    // Untimed frames, so that work done only on the first ones stays out of the measure.
    for (int i = 0; i < 10; ++i) d->step(kFrameDt);
    for (auto _ : state) d->step(kFrameDt);
    state.counters["sprites"] = count;
    state.counters["draw_calls"] = d->getRenderer()->getDrawCalls();
    d->reset();
}

}  // namespace

BENCHMARK(BM_FrameSprites)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
