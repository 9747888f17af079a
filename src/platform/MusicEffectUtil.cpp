/*
 * Plays music and effects through one replaceable SoundOutput and handles two things for each
 * channel: the volume in the output and the switch in GameConfig. The static methods act on
 * output() and the settings. The one piece of instance state is the toggle mode, which the four
 * turnOn/turnOff methods recompute through util().init() and reverseSound reads.
 */
#include "platform/MusicEffectUtil.h"

#include "config/ConfigRows.h"
#include "config/GameConfig.h"
#include "model/Singleton.h"
#include "platform/SoundOutput.h"

namespace {

constexpr float kVolumeOn = 1.0f;
// The pause panel brings music back a little quieter than the settings page does.
constexpr float kToggleMusicVolume = 0.8f;

// Not owned: an output given to setOutput has to live until it is replaced or reset to null.
SoundOutput* s_output = nullptr;

GameConfig* settings() {
    return GameConfig::shareConfig();
}

MusicEffectUtil& util() {
    return *Singleton<MusicEffectUtil>::getInstance();
}

}  // namespace

const char* const MusicEffectUtil::kEffectNames[] = {
    "click_effect1",         "click_effect2",      "slow_skill_effect",      "stop_skill_effect",
    "hide_skill_effect",     "hero_appear_effect", "export_open_effect",     "hero_over_hole_effect",
    "hero_into_hole_effect", "hit_coin_effect",    "hit_stone_effect",       "key_effect",
    "hero_die_effect",       "failure_effect",     "success_effect",         "new_record_cup_hit_effect",
    "get_coins_effect",      "get_stones_effect",  "skill_unuseable_effect", "counter_effect",
    "star_hit_effect",
};
const int MusicEffectUtil::kEffectCount = sizeof(kEffectNames) / sizeof(kEffectNames[0]);

MusicEffectUtil::MusicEffectUtil() {
    init();
}

void MusicEffectUtil::setOutput(SoundOutput* output) {
    s_output = output;
}

SoundOutput& MusicEffectUtil::output() {
    static EngineSoundOutput s_engine;
    return s_output ? *s_output : s_engine;
}

// Picks the channel that is on when just one is: music on and effects off gives kToggleMusic.
// Equal settings give kToggleBoth.
void MusicEffectUtil::init() {
    bool music = settings()->getIsBackgroundMusicOn();
    bool effects = settings()->getIsEffectOn();
    if (music == effects)
        m_mode = kToggleBoth;
    else
        m_mode = effects ? kToggleEffects : kToggleMusic;
}

void MusicEffectUtil::playBackgroundMusic(const char* name, bool loop) {
    std::string path = cfg::soundPath(name);
    output().stopBackgroundMusic();
    output().playBackgroundMusic(path, loop);
}

// Effects are resumed first, so a request after pauseAllSounds also ends that pause.
void MusicEffectUtil::playEffect(const char* name, bool loop) {
    output().resumeAllEffects();
    output().playEffect(cfg::soundPath(name), loop);
}

void MusicEffectUtil::preloadSounds() {
    for (int i = 0; i < kEffectCount; ++i) output().preloadEffect(cfg::soundPath(kEffectNames[i]));
}

// Works downwards only: a channel that is switched on keeps whatever volume it has.
void MusicEffectUtil::resetSound() {
    if (!settings()->getIsBackgroundMusicOn()) output().setBackgroundMusicVolume(0);
    if (!settings()->getIsEffectOn()) output().setEffectsVolume(0);
}

bool MusicEffectUtil::getIsSoundOn() {
    return output().getBackgroundMusicVolume() > 0 || output().getEffectsVolume() > 0;
}

// init() must not run here. With music alone on, a press turns it off and both settings are then
// off; a recomputed mode would be kToggleBoth, and the next press would switch effects on too.
void MusicEffectUtil::reverseSound() {
    auto setMusic = [](bool on) {
        output().setBackgroundMusicVolume(on ? kToggleMusicVolume : 0);
        settings()->setIsBackgroundMusicOn(on);
    };
    auto setEffects = [](bool on) {
        output().setEffectsVolume(on ? kVolumeOn : 0);
        settings()->setIsEffectOn(on);
    };
    switch (m_mode) {
        case kToggleMusic:
            setMusic(!settings()->getIsBackgroundMusicOn());
            break;
        case kToggleEffects:
            setEffects(!settings()->getIsEffectOn());
            break;
        default: {
            // Decided by the volumes, not the settings: with music at 1.0 and effects at 0 the
            // sound counts as on, so both go off; the next press brings them to 0.8 and 1.0.
            bool on = !getIsSoundOn();
            setMusic(on);
            setEffects(on);
            break;
        }
    }
}

// When the setting is already on nothing happens, and a volume of 0.8 left by reverseSound stays.
// init() comes last because it reads the setting just stored.
void MusicEffectUtil::turnOnBackgroudMusic() {
    if (settings()->getIsBackgroundMusicOn()) return;
    output().setBackgroundMusicVolume(kVolumeOn);
    settings()->setIsBackgroundMusicOn(true);
    util().init();
}

void MusicEffectUtil::turnOffBackgroundMusic() {
    if (!settings()->getIsBackgroundMusicOn()) return;
    output().setBackgroundMusicVolume(0);
    settings()->setIsBackgroundMusicOn(false);
    util().init();
}

void MusicEffectUtil::turnOnEffect() {
    if (settings()->getIsEffectOn()) return;
    output().setEffectsVolume(kVolumeOn);
    settings()->setIsEffectOn(true);
    util().init();
}

void MusicEffectUtil::turnOffEffect() {
    if (!settings()->getIsEffectOn()) return;
    output().setEffectsVolume(0);
    settings()->setIsEffectOn(false);
    util().init();
}

bool MusicEffectUtil::isBackgroundMusicPlaying() {
    return output().isBackgroundMusicPlaying();
}

void MusicEffectUtil::pauseAllSounds() {
    output().pauseAllEffects();
}

void MusicEffectUtil::resumeAllSounds() {
    output().resumeAllEffects();
}

void MusicEffectUtil::pauseBackgroundMusic() {
    output().pauseBackgroundMusic();
}

void MusicEffectUtil::resumeBackgroundMusic() {
    output().resumeBackgroundMusic();
}
