#include "toolkit/ToolkitTest.h"

#include <SDL.h>

#include <cmath>
#include <memory>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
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

void ToolkitTest::SetUpTestSuite() {
    if (host()) return;
    host() = std::make_unique<Host>();
    HostOptions opts;
    opts.headless = true;
    opts.width = 640;
    opts.height = 1366;
    ASSERT_TRUE(host()->open(opts));
}

void ToolkitTest::TearDownTestSuite() {
    SpriteFrameCache::getInstance().removeAllSpriteFrames();
    AnimationCache::getInstance().removeAllAnimations();
    Director::getInstance()->reset();
    host().reset();
}

void ToolkitTest::SetUp() {
    EngineTest::SetUp();
    FileUtils::getInstance().setSearchPaths({fixture(""), GD_TEST_ASSETS});
    m_scene = Scene::create();
    Director::getInstance()->runWithScene(m_scene);
    frames(1);
}

void ToolkitTest::TearDown() {
    for (Touch* t : m_touches) t->release();
    m_touches.clear();
    EngineTest::TearDown();
    SpriteFrameCache::getInstance().removeAllSpriteFrames();
    TextureCache::getInstance().removeUnusedTextures();
}

std::string ToolkitTest::fixture(const std::string& name) {
    return std::string(GD_TEST_FIXTURES) + "/toolkit/" + name;
}

Touch* ToolkitTest::finger(int id) {
    for (Touch* t : m_touches)
        if (t->id == id) return t;
    Touch* t = new Touch();
    t->id = id;
    m_touches.push_back(t);
    return t;
}

void ToolkitTest::touchDown(Vec2 p, int id) {
    Touch* t = finger(id);
    t->start = t->previous = t->location = p;
    Director::getInstance()->getTouchDispatcher()->touchesBegan({t});
}

void ToolkitTest::touchMove(Vec2 p, int id) {
    Touch* t = finger(id);
    t->previous = t->location;
    t->location = p;
    Director::getInstance()->getTouchDispatcher()->touchesMoved({t});
}

void ToolkitTest::touchUp(Vec2 p, int id) {
    Touch* t = finger(id);
    t->previous = t->location;
    t->location = p;
    Director::getInstance()->getTouchDispatcher()->touchesEnded({t});
}

void ToolkitTest::drag(Vec2 from, Vec2 to, int steps) {
    touchDown(from);
    for (int i = 1; i <= steps; ++i) touchMove(from + (to - from) * (static_cast<float>(i) / steps));
    touchUp(to);
}

Color4B ToolkitTest::pixelAt(float x, float y) const {
    Renderer* r = Director::getInstance()->getRenderer();
    float h = r->getViewHeight();
    SDL_Rect one{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(h - y)), 1, 1};
    uint32_t p = 0;
    SDL_RenderReadPixels(r->getSdlRenderer(), &one, SDL_PIXELFORMAT_ARGB8888, &p, 4);
    return Color4B(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                   static_cast<uint8_t>(p >> 24));
}

bool ToolkitTest::saveScreenshot(const std::string& fileName) const {
    return host()->saveScreenshot(std::string(GD_BINARY_DIR) + "/" + fileName);
}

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
