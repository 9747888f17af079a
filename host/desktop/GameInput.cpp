#include "GameInput.h"

#include <climits>

#include "app/MainScene.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "play/PassView.h"
#include "play/VirtualFingers.h"

// Sees every real finger first and lets it through; taps off the direction buttons are kept.
class GameTapWatcher : public eng::TargetedTouchDelegate {
public:
    GameTapWatcher(ReplayRecorder* rec, const long* frame) : m_rec(rec), m_frame(frame) {
        eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, INT_MIN, false);
    }
    ~GameTapWatcher() override {
        eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(
            static_cast<eng::TargetedTouchDelegate*>(this));
    }
    bool onTouchBegan(eng::Touch* t) override {
        if (VirtualFingers::isVirtual(t->getID()) || *m_frame < 0) return false;
        PassView* view = PassView::getRunning();
        int r = view ? view->getTouchResult(t->getLocation()) : 0;
        bool direction = r == 1 || r == 4 || r == 5 || r == 7;
        if (!direction) m_rec->tap(*m_frame, t->getLocation());
        return false;
    }

private:
    ReplayRecorder* m_rec;
    const long* m_frame;
};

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
    m_taps = std::make_unique<GameTapWatcher>(m_recorder.get(), &m_frame);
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
    if (m_replay) m_replay->feed(m_frame);
    if (m_recorder) m_recorder->sample(m_frame);
    ++m_frame;
}

bool GameInput::done() const {
    return m_replay && m_frame > m_lastEventFrame + kTailFrames;
}

void GameInput::finish() {
    m_levelOnStage = nullptr;  // before the director lets the stage go
    if (m_replay) m_replay->release();
    m_taps.reset();
    if (m_recorder && !m_recorder->script().save(m_recordPath))
        eng::logLine("--record: cannot write %s", m_recordPath.c_str());
}
