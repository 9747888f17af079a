#include "render/RenderTest.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/resource/FileUtils.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {
std::unique_ptr<Host>& host() {
    static std::unique_ptr<Host> h;
    return h;
}
}  // namespace

void RenderTest::SetUpTestSuite() {
    if (host()) return;
    host() = std::make_unique<Host>();
    HostOptions opts;
    opts.headless = true;
    opts.width = 640;
    opts.height = 1366;
    ASSERT_TRUE(host()->open(opts));
}

void RenderTest::TearDownTestSuite() {
    SpriteFrameCache::getInstance().removeAllSpriteFrames();
    AnimationCache::getInstance().removeAllAnimations();
    Director::getInstance()->reset();
    host().reset();
}

void RenderTest::SetUp() {
    EngineTest::SetUp();
    FileUtils::getInstance().setSearchPaths({fixture(""), GD_TEST_ASSETS});
    m_scene = Scene::create();
    Director::getInstance()->runWithScene(m_scene);
}

void RenderTest::TearDown() {
    EngineTest::TearDown();
    SpriteFrameCache::getInstance().removeAllSpriteFrames();
    AnimationCache::getInstance().removeAllAnimations();
    TextureCache::getInstance().removeUnusedTextures();
}

std::string RenderTest::fixture(const std::string& name) {
    return std::string(GD_TEST_FIXTURES) + "/render/" + name;
}

Color4B RenderTest::pixelAt(float x, float y) const {
    Renderer* r = Director::getInstance()->getRenderer();
    float h = r->getViewHeight();
    SDL_Rect one{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(h - y)), 1, 1};
    uint32_t p = 0;
    SDL_RenderReadPixels(r->getSdlRenderer(), &one, SDL_PIXELFORMAT_ARGB8888, &p, 4);
    return Color4B(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                   static_cast<uint8_t>(p >> 24));
}

bool RenderTest::saveScreenshot(const std::string& fileName) const {
    return host()->saveScreenshot(std::string(GD_BINARY_DIR) + "/" + fileName);
}

bool near(Color4B a, Color4B b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

::testing::AssertionResult isColour(Color4B actual, Color4B expected, int tolerance) {
    if (near(actual, expected, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
           << int(actual.a) << ") is not (" << int(expected.r) << ", " << int(expected.g) << ", "
           << int(expected.b) << ", " << int(expected.a) << ")";
}

LogLines::LogLines() {
    setLogSink([this](const std::string& l) { m_lines.push_back(l); });
}
LogLines::~LogLines() {
    setLogSink(nullptr);
}
size_t LogLines::count(const std::string& piece) const {
    size_t n = 0;
    for (auto& l : m_lines) n += l.find(piece) != std::string::npos;
    return n;
}
