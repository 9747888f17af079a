/*
 * Runs levels in one process-wide headless host and reports how they end. setUp must succeed
 * before a runner is used; start() then clears the director, installs a report hook and puts a new
 * view on a new scene. play() and recordMonsters() both begin with start() and advance through
 * step(), so their frame numbers agree. The result arrives through the hook, which fills m_outcome
 * and sets m_finished, and that ends the loop in play(). The host, the hooks and the drawing
 * switch are shared by all runners, so one level runs at a time.
 */
#include "LevelRunner.h"

#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "action/AnimatePacker.h"
#include "config/LuaWrapper.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/resource/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/store/UserDefault.h"
#include "model/PassInfo.h"
#include "play/GameRandom.h"
#include "play/LevelSprites.h"
#include "play/PassView.h"
#include "play/PassViewHooks.h"
#include "play/ReplayDriver.h"
#include "play/ReplayScript.h"

namespace {
// Loaded by setUp and freed by tearDown from this one list, so the two stay in step.
const char* const kPacks[] = {"animation/animation.xml", "animation/sea_animation.xml",
                              "animation/snow_animation.xml", "animation/desert_animation.xml",
                              "animation/forest_animation.xml"};
constexpr float kFrame = 1.0f / 60.0f;

// Read in start(), so a change takes effect with the next level started, not with the one already
// running.
bool s_drawing = false;

std::unique_ptr<eng::Host>& host() {
    static std::unique_ptr<eng::Host> h;
    return h;
}
}  // namespace

bool LevelRunner::setUp(const std::string& assetsDir, std::string& error, int width, int height) {
    // An existing host marks the set-up as done: a later call returns true at once, and its
    // directory and window size are not used.
    if (host()) return true;
    eng::FileUtils& fu = eng::FileUtils::getInstance();
    fu.setSearchPaths({assetsDir});
    if (fu.fullPathForFilename("luaConfig/STPassConfig.lua").empty()) {
        error = "no built assets in " + assetsDir;
        return false;
    }
    // mkdtemp replaces the six X in place, so this has to be a writable array and not a pointer to
    // a literal.
    char dir[] = "/tmp/gd-levels-XXXXXX";
    if (!::mkdtemp(dir)) {
        error = "cannot make a data dir";
        return false;
    }
    fu.setWritablePath(dir);
    if (!eng::UserDefault::getInstance().open(std::string(dir) + "/store.db")) {
        error = "cannot open a store";
        return false;
    }
    host() = std::make_unique<eng::Host>();
    eng::HostOptions opts;
    opts.headless = true;
    opts.width = width;
    opts.height = height;
    if (!host()->open(opts)) {
        error = "cannot open a headless host";
        // Drops the host that failed to open, so that a later call does not take it for a finished
        // set-up.
        host().reset();
        return false;
    }
    if (!LuaWrapper::loadLuaFiles()) {
        error = "the Lua tables did not load";
        return false;
    }
    LuaWrapper::initLuaCfg();
    for (const char* pack : kPacks) AnimatePacker::getInstance()->loadAnimations(pack);
    return true;
}

void LevelRunner::tearDown() {
    eng::Director::getInstance()->reset();
    eng::Director::getInstance()->setDrawFrames(true);
    for (const char* pack : kPacks) AnimatePacker::getInstance()->freeAnimations(pack);
    // The hook from start() holds a runner's `this`. Replacing it keeps a late report from
    // reaching a runner that is gone.
    PassViewHooks::get() = PassViewHooks();
    if (host()) host()->close();
    host().reset();
}

bool LevelRunner::start(int passId) {
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    director->setRenderer(host()->getRenderer());
    director->setDrawFrames(s_drawing);
    // The same seed at each start gives the monster recording and the later plays of a level the
    // same random state to begin from.
    GameRandom::seed(1);
    m_frame = 0;
    m_finished = false;
    m_outcome = LevelOutcome();
    PassViewHooks::get() = PassViewHooks();
    // The first report wins and later ones are ignored. A report raised inside step() sees m_frame
    // before its increment, so a result in the very first step is stored as frame 0.
    PassViewHooks::get().onReport = [this](const Report& r, float elapsed, unsigned) {
        if (m_finished) return;
        m_finished = true;
        m_outcome.won = r.isWin != 0;
        m_outcome.dead = r.isWin == 0;
        m_outcome.stars = r.stars;
        m_outcome.score = r.score;
        m_outcome.frames = m_frame;
        m_outcome.elapsed = elapsed;
        m_outcome.coinsTaken = r.coins;
        m_outcome.stonesTaken = r.stones;
    };
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    director->step(kFrame);  // the scene on stage before the level arrives
    PassInfo info;
    info.passId = passId;
    m_view = PassView::createWith(info);
    if (!m_view) return false;
    scene->addChild(m_view);
    m_outcome.coinsTotal = static_cast<int>(m_view->getCoins().size());
    return true;
}

void LevelRunner::step() {
    eng::Director::getInstance()->step(kFrame);
    ++m_frame;
}

void LevelRunner::setDrawing(bool on) {
    s_drawing = on;
}

bool LevelRunner::saveScreenshot(const std::string& path) {
    return host() && host()->saveScreenshot(path);
}

LevelOutcome LevelRunner::play(int passId, const ReplayScript& script, long maxFrames, bool keepView,
                               const std::function<void(long)>& onFrame) {
    LevelOutcome none;
    if (!start(passId)) return none;
    {
        // Input is fed before the step, so that an event for frame 0 acts in the first step. The
        // inner block ends the driver before the director is reset. With maxFrames 0 the loop is
        // skipped and the level is just built.
        ReplayDriver driver(script);
        while (!m_finished && m_frame < maxFrames) {
            driver.feed(m_frame);
            step();
            if (onFrame) onFrame(m_frame - 1);
        }
        driver.release();
    }
    LevelOutcome out = m_outcome;
    // Without a result this is the number of steps played, such as 500 for a maxFrames of 500, and
    // neither won nor dead is set.
    if (!m_finished) out.frames = m_frame;
    if (keepView) return out;
    m_view = nullptr;
    eng::Director::getInstance()->reset();
    return out;
}

std::vector<std::vector<eng::Vec2>> LevelRunner::recordMonsters(int passId, long frames) {
    std::vector<std::vector<eng::Vec2>> out;
    if (!start(passId)) return out;
    m_view->hidePlayer();
    out.reserve(static_cast<size_t>(frames));
    // A finished level does not stop this loop, so the record has one row per requested frame. Row
    // 0 is the state after the first step, the same numbering onFrame gets in play().
    for (long f = 0; f < frames; ++f) {
        step();
        std::vector<eng::Vec2> at;
        for (MonsterSprite* m : m_view->getMonsters()) at.push_back(m->getPosition());
        out.push_back(std::move(at));
    }
    m_view = nullptr;
    eng::Director::getInstance()->reset();
    return out;
}
