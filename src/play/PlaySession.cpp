/*
 * Runs a level without the usual screens and turns its end into one line of text and an exit code.
 * After prepare, start builds the level or watch just listens; then beforeFrame runs each frame
 * until done is true, and finish prints the outcome. Results and Back presses arrive through the
 * shared PassViewHooks. recordTo has to come before start or watch, because the recorder is
 * created there only if a path is set.
 */
#include "play/PlaySession.h"

#include <cstdio>

#include "action/AnimatePacker.h"
#include "config/ConfigLists.h"
#include "config/LuaWrapper.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/resource/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/store/UserDefault.h"
#include "model/GamePassManager.h"
#include "model/PassViewFactory.h"
#include "model/Singleton.h"
#include "play/PassView.h"
#include "play/PassViewHooks.h"

namespace {
const char* const kPacks[] = {"animation/animation.xml", "animation/sea_animation.xml",
                              "animation/snow_animation.xml", "animation/desert_animation.xml",
                              "animation/forest_animation.xml"};
}  // namespace

PlaySession::PlaySession() = default;

// The hooks outlive this object and their callbacks hold its address, so they are cleared here.
PlaySession::~PlaySession() {
    PassViewHooks::get().onReport = nullptr;
    PassViewHooks::get().keyBackSeen = nullptr;
}

bool PlaySession::prepare() {
    eng::UserDefault& store = eng::UserDefault::getInstance();
    // Not the game's own store file: levels played by bots and tools leave the profile alone.
    if (!store.isOpen()) store.open(eng::FileUtils::getInstance().getWritablePath() + "UserDefault.db");
    LuaWrapper::loadLuaFiles();
    LuaWrapper::initLuaCfg();
    for (const char* pack : kPacks) AnimatePacker::getInstance()->loadAnimations(pack);
    return !pass_cfg::getAllPassIds().empty();
}

bool PlaySession::start(int passId) {
    GamePassManager* roster = Singleton<GamePassManager>::getInstance();
    if (!roster->getPassModel(passId)) {
        eng::logLine("--play %d: there is no such level", passId);
        return false;
    }
    PassView::registerFactory();
    PassViewFactory::setPresenter([](IPassView* view, bool) {
        // Crosses from the view interface to the scene node; a view that is not a node is not
        // shown.
        auto* node = dynamic_cast<eng::Node*>(view);
        if (!node) return;
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(node);
        eng::Director* d = eng::Director::getInstance();
        if (d->getRunningScene()) {
            d->replaceScene(scene);
        } else {
            d->runWithScene(scene);
        }
    });
    // The hooks go in before the level starts, so nothing it reports is missed.
    watch();
    roster->challengePass(passId);
    if (!PassView::getRunning() && !eng::Director::getInstance()->getRunningScene()) {
        eng::logLine("--play %d: the level could not be built", passId);
        return false;
    }
    return true;
}

void PlaySession::watch() {
    PassViewHooks::get().onReport = [this](const Report& r, float, unsigned) {
        // Only the first result counts; one that follows a relive is ignored. Its frame is the one
        // beforeFrame last set.
        if (m_haveReport) return;
        m_haveReport = true;
        m_report = r;
        m_reportFrame = m_frame;
    };
    PassViewHooks::get().keyBackSeen = [this] {
        if (m_recorder) m_recorder->back(m_frame);
    };
    if (!m_recordPath.empty()) {
        m_recorder = std::make_unique<ReplayRecorder>();
        // The watcher is given the recorder and the address of m_frame, so this object must stay
        // where it is.
        m_taps = std::make_unique<ReplayTapWatcher>(m_recorder.get(), &m_frame, false);
    }
}

bool PlaySession::useReplay(const std::string& path, std::string& error) {
    ReplayScript script;
    if (!script.load(path, error)) return false;
    // Takes the last entry as the latest, which relies on the script being in frame order.
    m_lastEventFrame = script.events().empty() ? 0 : script.events().back().frame;
    m_replay = std::make_unique<ReplayDriver>(script);
    return true;
}

void PlaySession::beforeFrame(long frame) {
    m_frame = frame;
    if (m_replay) m_replay->feed(frame);
    if (m_recorder) m_recorder->sample(frame);
}

bool PlaySession::done(long frame) const {
    if (m_haveReport) return true;
    // With a last event at frame 500 the run gives up after frame 4100. Without a replay only a
    // result ends it.
    return m_replay && frame > m_lastEventFrame + kGraceFrames;
}

std::string PlaySession::outcomeLine(long frame) const {
    char buf[160];
    if (!m_haveReport) {
        std::snprintf(buf, sizeof buf, "unfinished score 0 stars 0 coins 0 frames %ld", frame);
    } else {
        std::snprintf(buf, sizeof buf, "%s score %d stars %d coins %d frames %ld",
                      m_report.isWin ? "won" : "lost", m_report.score, m_report.stars, m_report.coins,
                      m_reportFrame);
    }
    return buf;
}

// A recording that cannot be written is logged but leaves the exit code alone. With no result, a
// replay gives kError, while a session without one gives kWon.
int PlaySession::finish(long frame) {
    if (m_replay) m_replay->release();
    if (m_recorder && !m_recordPath.empty() && !m_recorder->script().save(m_recordPath))
        eng::logLine("--record: cannot write %s", m_recordPath.c_str());
    std::printf("%s\n", outcomeLine(frame).c_str());
    std::fflush(stdout);
    if (!m_haveReport) return m_replay ? kError : kWon;
    return m_report.isWin ? kWon : kLost;
}
