/*
 * Keeps one headless host open per test suite and gives each test a new running scene on it, whose
 * drawn pixels can be read back. Suite tear-down empties the caches and the director before the
 * host goes, and test tear-down drops the frames and textures a test loaded. The log collector
 * here works separately, through the engine's global log sink.
 */
#include "support/HostSceneTest.h"

#include <SDL.h>

#include <cmath>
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
#include "support/HeadlessHost.h"

using namespace eng;

namespace {
// Held by pointer so that the suite can destroy the host at a chosen moment, not at program exit.
std::unique_ptr<Host>& host() {
    static std::unique_ptr<Host> h;
    return h;
}
}  // namespace

void HostSceneTest::SetUpTestSuite() {
    if (host()) return;
    host() = std::make_unique<Host>();
    ASSERT_TRUE(openHeadless(*host()));
}

void HostSceneTest::TearDownTestSuite() {
    // Cached frames, animations and the scene can hold textures, so they are released while the
    // renderer still exists.
    SpriteFrameCache::getInstance().removeAllSpriteFrames();
    AnimationCache::getInstance().removeAllAnimations();
    Director::getInstance()->reset();
    host().reset();
}

void HostSceneTest::SetUp() {
    EngineTest::SetUp();
    FileUtils::getInstance().setSearchPaths({m_fixtures, GD_TEST_ASSETS});
    m_scene = Scene::create();
    Director::getInstance()->runWithScene(m_scene);
}

void HostSceneTest::TearDown() {
    EngineTest::TearDown();
    // Frames go first, so that a texture held by them alone counts as unused in the next call.
    SpriteFrameCache::getInstance().removeAllSpriteFrames();
    TextureCache::getInstance().removeUnusedTextures();
}

Color4B HostSceneTest::pixelAt(float x, float y) const {
    Renderer* r = Director::getInstance()->getRenderer();
    float h = r->getViewHeight();
    // SDL rows run downwards from the top: with a view height of 1366, y = 100.5 gives row 1265.
    SDL_Rect one{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(h - y)), 1, 1};
    // Stays 0, a transparent black, if the read fails.
    uint32_t p = 0;
    SDL_RenderReadPixels(r->getSdlRenderer(), &one, SDL_PIXELFORMAT_ARGB8888, &p, 4);
    return Color4B(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                   static_cast<uint8_t>(p >> 24));
}

bool HostSceneTest::saveScreenshot(const std::string& fileName) const {
    return host()->saveScreenshot(std::string(GD_BINARY_DIR) + "/" + fileName);
}

// The sink is global and the destructor clears it without restoring an earlier one, so two
// collectors must not overlap.
CapturedLog::CapturedLog() {
    setLogSink([this](const std::string& l) { m_lines.push_back(l); });
}
CapturedLog::~CapturedLog() {
    setLogSink(nullptr);
}
size_t CapturedLog::count(const std::string& piece) const {
    size_t n = 0;
    for (auto& l : m_lines) n += l.find(piece) != std::string::npos;
    return n;
}
