/*
 * Feeds a replay script to the game, records its input, or both, against one frame counter that
 * starts when the main scene is first seen running. beforeFrame() does the work of each frame and
 * logs level changes with their frame numbers; finish() ends the run and saves the recording.
 */
#include "GameInput.h"

#include "app/MainScene.h"
#include "engine/base/Log.h"
#include "play/PassView.h"

GameInput::GameInput() = default;
GameInput::~GameInput() = default;

bool GameInput::useReplay(const std::string& path, std::string& error) {
    ReplayScript script;
    if (!script.load(path, error)) return false;
    m_lastEventFrame = script.events().empty() ? 0 : script.events().back().frame;
    m_replay = std::make_unique<ReplayDriver>(script);
    return true;
}

void GameInput::recordTo(const std::string& path) {
    m_recordPath = path;
    m_recorder = std::make_unique<ReplayRecorder>();
    // The watcher keeps the address of m_frame and a pointer to the recorder, so both must outlive
    // it.
    m_taps = std::make_unique<ReplayTapWatcher>(m_recorder.get(), &m_frame, true);
}

void GameInput::beforeFrame() {
    if (m_frame < 0) {
        MainScene* scene = MainScene::s_theScene;
        if (!scene || !scene->isRunning()) return;
        m_frame = 0;
    }
    // Where each level starts, ends and goes on after a revival, for whoever writes or mends a
    // script.
    PassView* view = PassView::getRunning();
    if (view != m_levelOnStage.get()) {
        m_levelOnStage = view;
        m_levelEnded = false;
        if (view) eng::logLine("input: level %d on stage at frame %ld", view->getPassId(), m_frame);
    }
    if (view && view->isEnded() != m_levelEnded) {
        m_levelEnded = view->isEnded();
        eng::logLine("input: level %d %s at frame %ld", view->getPassId(), m_levelEnded ? "ended" : "goes on",
                     m_frame);
    }
    // The replay goes first, so the recorder samples after this frame's scripted input, under the
    // same frame number.
    if (m_replay) m_replay->feed(m_frame);
    if (m_recorder) m_recorder->sample(m_frame);
    ++m_frame;
}

bool GameInput::done() const {
    // With the last event on frame 100 this turns true when m_frame reaches 401, after frames 0 to
    // 400 were fed. Without a replay it stays false.
    return m_replay && m_frame > m_lastEventFrame + kTailFrames;
}

void GameInput::finish() {
    m_levelOnStage = nullptr;  // before the director lets the stage go
    if (m_replay) m_replay->release();
    m_taps.reset();
    if (m_recorder && !m_recorder->script().save(m_recordPath))
        eng::logLine("--record: cannot write %s", m_recordPath.c_str());
}
