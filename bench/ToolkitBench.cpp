// The toolkit under load on the headless 640 x 1366 frame: generating and drawing a branched
// lightning flash (one additive batch), a scrolled list of 200 items clipped to its box, and
// building the gallery's layout from its file.
#include <benchmark/benchmark.h>

#include <string>

#include "effects/LightningNode.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/resource/FileUtils.h"
#include "engine/scene/Scene.h"
#include "ui/BorderNode.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

namespace {

struct ToolkitSetup {
    eng::Host host;
    ToolkitSetup() {
        // The host closes through these caches at exit, so they must outlive it.
        eng::TextureCache::getInstance();
        eng::SpriteFrameCache::getInstance();
        eng::AnimationCache::getInstance();
        eng::HostOptions o;
        o.headless = true;
        o.width = 640;
        o.height = 1366;
        host.open(o);
        eng::setLogSink([](const std::string&) {});
        eng::FileUtils::getInstance().setSearchPaths({GD_TEST_ASSETS});
    }
};

eng::Scene* stage() {
    static ToolkitSetup s;
    eng::Director* d = eng::Director::getInstance();
    d->setRenderer(s.host.getRenderer());
    eng::Scene* scene = eng::Scene::create();
    d->runWithScene(scene);
    d->step(0);
    return scene;
}

void BM_LightningBranchGeneration(benchmark::State& state) {
    stage();
    for (auto _ : state) {
        BranchLightning b(eng::Vec2(320, 1250), eng::Vec2(320, 250), 3);
        benchmark::DoNotOptimize(b.bolts().size());
    }
    eng::Director::getInstance()->reset();
}
BENCHMARK(BM_LightningBranchGeneration)->Unit(benchmark::kMicrosecond);

// A frame with a fresh 1000-point branched flash: its lines fade while the batch draws them.
void BM_LightningFlashFrameDrawn(benchmark::State& state) {
    eng::Scene* scene = stage();
    eng::Director* d = eng::Director::getInstance();
    size_t sprites = 0;
    unsigned calls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LightningNode* n =
            LightningNode::create(eng::Vec2(320, 1250), eng::Vec2(320, 250), 3, LightningNode::kBranched);
        scene->addChild(n);
        n->startAction();
        sprites = n->getBatch()->getChildrenCount();
        d->getRenderer()->resetDrawCalls();
        state.ResumeTiming();
        d->step(1.0f / 60);
        state.PauseTiming();
        calls = d->getRenderer()->getDrawCalls();
        n->removeFromParent();
        d->step(0);
        state.ResumeTiming();
    }
    state.counters["sprites"] = static_cast<double>(sprites);
    state.counters["draw calls"] = calls;
    d->reset();
}
BENCHMARK(BM_LightningFlashFrameDrawn)->Unit(benchmark::kMicrosecond);

// A frame of a 200-item two-column list being dragged: layout-free moves, clipping, drawing.
void BM_ListViewScrollFrame(benchmark::State& state) {
    eng::Scene* scene = stage();
    ListView* list = ListView::create(eng::Size(600, 1000), 2, ListView::kVertical, true, 8);
    for (int i = 0; i < 200; ++i)
        if (BorderNode* item = BorderNode::borderWithImage(290, 60, "ui/border_none.png"))
            list->addItem(item);
    list->setPosition(20, 180);
    scene->addChild(list);
    eng::Director* d = eng::Director::getInstance();
    float dy = 3;
    for (auto _ : state) {
        eng::Vec2 p = list->getContent()->getPosition();
        if (p.y > 13000 || p.y < 1000) dy = -dy;
        list->getContent()->setPosition(p.x, p.y + dy);
        d->step(1.0f / 60);
    }
    d->reset();
}
BENCHMARK(BM_ListViewScrollFrame)->Unit(benchmark::kMicrosecond);

void BM_GalleryLayoutBuild(benchmark::State& state) {
    stage();
    eng::Director* d = eng::Director::getInstance();
    for (auto _ : state) {
        ui::Layout* l = ui::Layout::create("res/layout/gallery.xml");
        benchmark::DoNotOptimize(l);
        state.PauseTiming();
        d->step(0);  // drain the autorelease pool
        state.ResumeTiming();
    }
    d->reset();
}
BENCHMARK(BM_GalleryLayoutBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
