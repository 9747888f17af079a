#include "app/KeyShortcuts.h"

#include "engine/app/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/input/Keys.h"
#include "ui/FocusRing.h"

namespace {

// M silences music and effects and M again brings them back; the switches in the settings keep
// their values, so the player's choice of music or effects survives.
class MuteKey : public eng::KeyboardListener {
public:
    bool onKey(int key, bool down) override {
        if (key != eng::keys::kMute) return false;
        if (!down) return true;
        eng::AudioEngine& audio = eng::AudioEngine::getInstance();
        audio.setMuted(!audio.isMuted());
        eng::logLine("sound %s", audio.isMuted() ? "muted (M brings it back)" : "on again");
        return true;
    }
};

}  // namespace

void installKeyShortcuts() {
    static MuteKey mute;
    eng::KeyboardDispatcher* keys = eng::Director::getInstance()->getKeyboardDispatcher();
    ui::FocusRing::instance().install();
    keys->removeListener(&mute);
    keys->addListener(&mute);
}
