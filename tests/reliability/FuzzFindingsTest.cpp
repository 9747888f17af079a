// Inputs the fuzz targets found, kept so that each fault stays fixed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/app/Director.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Host.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/resource/FileUtils.h"
#include "engine/scene/Scene.h"
#include "ui/Layout.h"

namespace {

// A clip wider than any int (a page view 8.9e19 pixels tall in a layout file) clips nothing on the
// screen; one that is not a number clips everything.
TEST(FuzzFindings, ClipsBeyondTheIntRangeStayOnTheScreen) {
    const float huge = 8.9e19f, nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        eng::Rect clip;
        bool drawn;
    } cases[] = {
        {"inside", eng::Rect(0, 0, 64, 64), true},
        {"far wider and taller than the screen", eng::Rect(-huge, -huge, 2 * huge, 2 * huge), true},
        {"tall from the bottom edge", eng::Rect(0, 0, 64, huge), true},
        {"not a number", eng::Rect(nan, nan, nan, nan), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr);
        {
            eng::Renderer r(sdl);
            r.setViewHeight(64);
            r.clear(eng::Color4B(0, 0, 0, 255));
            r.pushClip(c.clip);
            r.drawSolidRect(eng::Affine::identity(), eng::Rect(0, 0, 64, 64), eng::Color4B(255, 0, 0, 255));
            r.popClip();
            SDL_RenderPresent(sdl);
        }
        const auto* px = static_cast<const uint8_t*>(surface->pixels) + 32 * surface->pitch + 32 * 4;
        EXPECT_EQ(px[0] == 255, c.drawn) << "red " << int(px[0]);
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
}

// A text box wider than any int (2.9e63 pixels in a layout file) is refused as too large; one that
// is not a number does not wrap.
TEST(FuzzFindings, TextBoxesBeyondTheIntRangeAreRefusedNotConverted) {
    std::vector<std::string> saved = eng::FileUtils::getInstance().getSearchPaths();
    eng::FileUtils::getInstance().setSearchPaths({GD_TEST_ASSETS});
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float width, height;
        bool made;
    } cases[] = {
        {"an ordinary box", 200, 40, true},
        {"an infinite width", inf, 40, false},
        {"an infinite height", 200, inf, false},
        {"a width beyond the int range", 2.9e30f, 0, false},
        {"a width that is not a number", nan, 40, true},
    };
    eng::TextRasterizer text;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::TextStyle style;
        style.font = "FZY4JW--GB1-0.ttf";
        style.size = 24;
        style.boxWidth = c.width;
        style.boxHeight = c.height;
        eng::RasterizedText out;
        EXPECT_EQ(text.rasterize("Drag this text.\nIt is taller than its box", style, out), c.made);
        EXPECT_EQ(out.surface != nullptr, c.made);
    }
    eng::FileUtils::getInstance().setSearchPaths(saved);
}

// The layouts the fuzzer found build and draw on the headless host.
TEST(FuzzFindings, LayoutsWithHugeWidgetsAreDrawn) {
    auto host = std::make_unique<eng::Host>();
    eng::HostOptions opts;
    opts.headless = true;
    opts.width = 640;
    opts.height = 1366;
    ASSERT_TRUE(host->open(opts));
    eng::FileUtils::getInstance().setSearchPaths({GD_TEST_ASSETS});
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    struct Case {
        const char* file;
        int id;  // the huge widget
    } cases[] = {{"layout_huge_pageview.xml", 12}, {"layout_infinite_text.xml", 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string text;
        ASSERT_TRUE(eng::FileUtils::getInstance().getFileData(
            std::string(GD_TEST_FIXTURES) + "/reliability/" + c.file, text));
        auto* layout = new ui::Layout();
        ASSERT_TRUE(layout->initWithText(text, c.file));
        scene->addChild(layout);
        layout->release();
        EXPECT_NE(layout->getChildById(c.id), nullptr);
        for (int i = 0; i < 3; ++i) director->step(1.0f / 60.0f);
        layout->removeFromParent();
    }
    director->reset();
    eng::AutoreleasePool::shared().drain();
    host.reset();
}

}  // namespace
