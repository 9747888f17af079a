/*
 * Drives the whole game from an input script, or writes one, by counting frames from the main
 * scene's start. useReplay checks a script and hands its keys, buttons and stick to a pusher that
 * turns them into SDL events; recordTo sets up a recorder that works from the same frame counter.
 * beforeFrame then feeds and samples once per frame, done tells when a replay has run out, and
 * finish must come last, as it lifts the fingers and saves the recording.
 */
#include "GameInput.h"

#include <SDL.h>

#include <algorithm>

#include "app/MainScene.h"
#include "engine/base/Log.h"
#include "play/PassView.h"

GameInput::GameInput() = default;
GameInput::~GameInput() = default;

namespace {

// Script names carry '_' for a space, so "Left_Shift" is looked up as SDL's "Left Shift"; a name
// SDL does not know gives SDLK_UNKNOWN.
SDL_Keycode keyNamed(std::string name) {
    std::replace(name.begin(), name.end(), '_', ' ');
    return SDL_GetKeyFromName(name.c_str());
}

Uint16 modifierOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_LALT:
            return KMOD_LALT;
        case SDLK_RALT:
            return KMOD_RALT;
        case SDLK_LCTRL:
            return KMOD_LCTRL;
        case SDLK_RCTRL:
            return KMOD_RCTRL;
        case SDLK_LSHIFT:
            return KMOD_LSHIFT;
        case SDLK_RSHIFT:
            return KMOD_RSHIFT;
        default:
            return 0;
    }
}

// The script's keys, buttons and stick as the events a keyboard and a gamepad would send; the
// host reads them at the next frame's event pump, like any other.
class DevicePusher {
public:
    void push(const ReplayEvent& e) {
        if (e.kind == ReplayEvent::kStick) {
            axis(SDL_CONTROLLER_AXIS_LEFTX, e.point.x);
            axis(SDL_CONTROLLER_AXIS_LEFTY, -e.point.y);  // the script's y points up, SDL's down
            return;
        }
        // A press that is neither kUp nor kDown is a whole tap: it sends the down event, then the
        // up event, in the same call.
        if (e.press != ReplayEvent::kUp) one(e, true);
        if (e.press != ReplayEvent::kDown) one(e, false);
    }

private:
    void one(const ReplayEvent& e, bool down) {
        SDL_Event ev{};
        if (e.kind == ReplayEvent::kKey) {
            SDL_Keycode k = keyNamed(e.name);
            Uint16 mod = modifierOf(k);
            // The mask changes before the event is filled in, so a Shift press already carries its
            // own modifier, its release no longer does, and keys sent in between carry it too.
            if (mod) m_mods = down ? (m_mods | mod) : (m_mods & ~mod);
            ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            ev.key.state = down ? SDL_PRESSED : SDL_RELEASED;
            ev.key.keysym.sym = k;
            ev.key.keysym.scancode = SDL_GetScancodeFromKey(k);
            ev.key.keysym.mod = m_mods;
        } else {
            ev.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
            ev.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
            ev.cbutton.button = static_cast<Uint8>(SDL_GameControllerGetButtonFromString(e.name.c_str()));
        }
        SDL_PushEvent(&ev);
    }
    void axis(SDL_GameControllerAxis which, float v) {
        SDL_Event ev{};
        ev.type = SDL_CONTROLLERAXISMOTION;
        ev.caxis.axis = static_cast<Uint8>(which);
        // Clamping first keeps the value inside Sint16: 1.0 gives 32767 and -1.0 gives -32767,
        // while 1.5 unclamped would give 49150.
        ev.caxis.value = static_cast<Sint16>(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        SDL_PushEvent(&ev);
    }
    Uint16 m_mods = 0;
};

}  // namespace

bool GameInput::useReplay(const std::string& path, std::string& error) {
    ReplayScript script;
    if (!script.load(path, error)) return false;
    // Names are checked before the driver is made, so a misspelt key stops the run at the start
    // rather than doing nothing in mid-play.
    for (const ReplayEvent& e : script.events()) {
        bool unknown = (e.kind == ReplayEvent::kKey && keyNamed(e.name) == SDLK_UNKNOWN) ||
                       (e.kind == ReplayEvent::kPad && SDL_GameControllerGetButtonFromString(
                                                           e.name.c_str()) == SDL_CONTROLLER_BUTTON_INVALID);
        if (unknown) {
            error = path + ": frame " + std::to_string(e.frame) + ": no " +
                    (e.kind == ReplayEvent::kKey ? "key" : "gamepad button") + " is called \"" + e.name +
                    "\"";
            return false;
        }
    }
    m_lastEventFrame = script.events().empty() ? 0 : script.events().back().frame;
    m_replay = std::make_unique<ReplayDriver>(script);
    auto pusher = std::make_shared<DevicePusher>();
    m_replay->m_deviceSink = [pusher](const ReplayEvent& e) { pusher->push(e); };
    return true;
}

void GameInput::recordTo(const std::string& path) {
    m_recordPath = path;
    m_recorder = std::make_unique<ReplayRecorder>();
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
    // Compared with the last state, not just tested, because a revival turns an ended level back
    // into a running one.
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
    // With the last line at frame 100, this turns true once m_frame is 401, after 300 more frames
    // have run; without a replay it stays false.
    return m_replay && m_frame > m_lastEventFrame + kTailFrames;
}

void GameInput::finish() {
    m_levelOnStage = nullptr;  // before the director lets the stage go
    if (m_replay) m_replay->release();
    m_taps.reset();
    if (m_recorder && !m_recorder->script().save(m_recordPath))
        eng::logLine("--record: cannot write %s", m_recordPath.c_str());
}
