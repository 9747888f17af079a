/*
 * Passes every call straight to the engine's one AudioEngine and keeps no state of its own, so all
 * instances of the class act on the same music and the same volumes.
 */
#include "platform/SoundOutput.h"

#include "engine/audio/AudioEngine.h"

namespace {
// Fetched at each call instead of being stored, so creating an EngineSoundOutput does not touch
// the audio engine yet.
eng::AudioEngine& audio() {
    return eng::AudioEngine::getInstance();
}
}  // namespace

void EngineSoundOutput::playBackgroundMusic(const std::string& path, bool loop) {
    audio().playBackgroundMusic(path, loop);
}
void EngineSoundOutput::stopBackgroundMusic() {
    audio().stopBackgroundMusic();
}
// Overrides a default that answers false, so callers get the engine's real state.
bool EngineSoundOutput::isBackgroundMusicPlaying() const {
    return audio().isBackgroundMusicPlaying();
}
float EngineSoundOutput::getBackgroundMusicVolume() const {
    return audio().getBackgroundMusicVolume();
}
void EngineSoundOutput::setBackgroundMusicVolume(float volume) {
    audio().setBackgroundMusicVolume(volume);
}
// The base versions of this and resumeBackgroundMusic() do nothing; without these overrides a
// pause would not reach the engine's music.
void EngineSoundOutput::pauseBackgroundMusic() {
    audio().pauseBackgroundMusic();
}
void EngineSoundOutput::resumeBackgroundMusic() {
    audio().resumeBackgroundMusic();
}
void EngineSoundOutput::preloadEffect(const std::string& path) {
    audio().preloadEffect(path);
}
void EngineSoundOutput::playEffect(const std::string& path, bool loop) {
    audio().playEffect(path, loop);
}
void EngineSoundOutput::pauseAllEffects() {
    audio().pauseAllEffects();
}
void EngineSoundOutput::resumeAllEffects() {
    audio().resumeAllEffects();
}
float EngineSoundOutput::getEffectsVolume() const {
    return audio().getEffectsVolume();
}
void EngineSoundOutput::setEffectsVolume(float volume) {
    audio().setEffectsVolume(volume);
}
