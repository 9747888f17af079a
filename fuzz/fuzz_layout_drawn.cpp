// Layout files with the shipped images and fonts at hand: any bytes build a widget tree that is
// searched, drawn once and freed, or none with a log line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzCommon.h"
#include "engine/app/Director.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Host.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/resource/FileUtils.h"
#include "engine/scene/Scene.h"
#include "ui/Layout.h"

namespace {
eng::Host* s_host = nullptr;
eng::Scene* s_scene = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quietFuzzLogs();
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    s_host = new eng::Host();  // kept for the whole run: widgets draw into its renderer
    eng::HostOptions opts;
    opts.headless = true;
    opts.width = 640;
    opts.height = 1366;
    if (!s_host->open(opts)) std::abort();
    eng::FileUtils::getInstance().setSearchPaths({GD_FUZZ_ASSETS});
    s_scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(s_scene);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    {
        eng::RefPtr<ui::Layout> layout(new ui::Layout());
        layout->release();
        if (layout->initWithText(text, "fuzz.xml")) {
            (void)layout->getChildById(2);
            (void)layout->getChildById(100);
            s_scene->addChild(layout.get());
            eng::Director::getInstance()->step(1.0f / 60.0f);  // and drawn once
            layout->removeFromParent();
        }
    }
    eng::AutoreleasePool::shared().drain();
    eng::TextureCache::getInstance().removeUnusedTextures();
    return 0;
}
