/*
 * Plays one music track and up to 16 effects at a time through the mixer. Work on the device goes
 * through ready, which opens it on first need; when that fails, just the bookkeeping goes on.
 * Effects are loaded once and kept in m_chunks by full path, while m_playing ties each id handed
 * out to a channel and its chunk. Channels are reused when a sound ends, so an id counts as live
 * just while its channel still holds the same chunk.
 */
#include "engine/audio/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

#include "engine/base/Log.h"
#include "engine/resource/FileUtils.h"

namespace eng {
namespace {

constexpr int kChannels = 16;

// Rounds to the nearest mixer step from 0 to 128: 0.3 gives 38.4 and becomes 38, 0.5 becomes 64.
// Expects a volume already clamped to 0..1.
int mixerVolume(float v) {
    return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
}

float clamp01(float v) {
    return std::min(1.0f, std::max(0.0f, v));
}

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
void ignoreAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

// ALSA prints its own lines to the terminal when it finds no card; the one line that matters is
// ours below. SDL opens the same library later and the handler stays in force for it.
void quietSoundLibrary() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    static bool done = false;
    if (done) return;
    done = true;
    // Looked up by name at run time, so a system without the library or the function simply skips
    // this step.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);  // kept open for the run
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set) set(&ignoreAlsa);
#endif
}

}  // namespace

AudioEngine& AudioEngine::getInstance() {
    static AudioEngine instance;
    return instance;
}

AudioEngine::~AudioEngine() {
    end();
}

bool AudioEngine::init() {
    // The device is tried once until end clears m_tried, so a missing one is not probed and logged
    // again on every call.
    if (m_tried) return !m_silent;
    m_tried = true;
    quietSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logLine("audio: no audio device (%s); running silently", SDL_GetError());
        m_silent = true;
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logLine("audio: no audio device (%s); running silently", Mix_GetError());
        // Undone here because end does its closing work only when m_mixerOpen is set.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_silent = true;
        return false;
    }
    m_mixerOpen = true;
    Mix_AllocateChannels(kChannels);
    // The setters store their value before calling ready, so a setter that opens the device has
    // its value applied here.
    Mix_VolumeMusic(mixerVolume(m_muted ? 0.0f : m_musicVolume));
    Mix_Volume(-1, mixerVolume(m_muted ? 0.0f : m_effectsVolume));
    return true;
}

void AudioEngine::end() {
    if (m_mixerOpen) {
        // Playback stops before the chunks are freed and the device closes, so nothing plays from
        // freed memory. The volumes, the mute and the id counter survive, and the next call that
        // needs the device opens it again.
        Mix_HaltChannel(-1);
        freeMusic();
        for (auto& [path, chunk] : m_chunks) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    m_chunks.clear();
    m_playing.clear();
    m_mixerOpen = false;
    m_musicPlaying = false;
    m_effectsPaused = false;
    m_tried = false;
    m_silent = false;
}

bool AudioEngine::ready() {
    init();
    return m_mixerOpen;
}

void AudioEngine::freeMusic() {
    if (m_music) {
        Mix_HaltMusic();
        Mix_FreeMusic(m_music);
    }
    m_music = nullptr;
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    bool device = ready();
    stopBackgroundMusic();
    std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty()) return;  // the lookup has logged the name
    if (!device) {
        // Without a device no track can end by itself, so this stays true until the music is
        // stopped or end is called, looping or not.
        m_musicPlaying = true;
        return;
    }
    m_music = Mix_LoadMUS(path.c_str());
    if (!m_music) {
        logLine("audio: cannot load music \"%s\": %s", path.c_str(), Mix_GetError());
        return;
    }
    Mix_VolumeMusic(mixerVolume(m_muted ? 0.0f : m_musicVolume));
    // Music counts plays, so 1 means once; Mix_PlayChannel in playEffect counts repeats, so there
    // 0 means once. -1 loops without end in both.
    if (Mix_PlayMusic(m_music, loop ? -1 : 1) != 0) {
        logLine("audio: cannot play music \"%s\": %s", path.c_str(), Mix_GetError());
        freeMusic();
        return;
    }
    m_musicPlaying = true;
}

void AudioEngine::stopBackgroundMusic() {
    if (ready()) freeMusic();
    m_musicPlaying = false;
}

void AudioEngine::pauseBackgroundMusic() {
    if (ready() && m_music) Mix_PauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    if (ready() && m_music) Mix_ResumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() {
    if (!ready()) return m_musicPlaying;
    // A track played once ends by itself; the mixer knows when.
    if (m_musicPlaying && !Mix_PlayingMusic()) m_musicPlaying = false;
    return m_musicPlaying;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    m_musicVolume = clamp01(volume);
    if (ready()) Mix_VolumeMusic(mixerVolume(m_muted ? 0.0f : m_musicVolume));
}

Mix_Chunk* AudioEngine::chunkFor(const std::string& fullPath) {
    auto it = m_chunks.find(fullPath);
    if (it != m_chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(fullPath.c_str());
    if (!chunk) {
        // A failed load is not stored, so the next use tries the file again.
        logLine("audio: cannot load effect \"%s\": %s", fullPath.c_str(), Mix_GetError());
        return nullptr;
    }
    m_chunks[fullPath] = chunk;
    return chunk;
}

void AudioEngine::preloadEffect(const std::string& file) {
    std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (!path.empty() && ready()) chunkFor(path);
}

void AudioEngine::unloadEffect(const std::string& file) {
    std::string path = FileUtils::getInstance().findFullPath(file);
    auto it = m_chunks.find(path);
    if (it == m_chunks.end()) return;
    // Several channels may share this chunk, and each must stop before its samples are freed.
    for (int ch = 0; ch < kChannels; ++ch)
        if (Mix_GetChunk(ch) == it->second) Mix_HaltChannel(ch);
    Mix_FreeChunk(it->second);
    m_chunks.erase(it);
    forgetFinishedEffects();
}

void AudioEngine::forgetFinishedEffects() {
    for (auto it = m_playing.begin(); it != m_playing.end();) {
        // A paused effect still counts as playing, so its id survives a pause.
        bool alive = m_mixerOpen && Mix_Playing(it->second.channel) &&
                     Mix_GetChunk(it->second.channel) == it->second.chunk;
        it = alive ? std::next(it) : m_playing.erase(it);
    }
}

unsigned int AudioEngine::playEffect(const std::string& file, bool loop) {
    bool device = ready();
    // Comes before the lookup, so even a missing file lifts the pause.
    resumeAllEffects();
    std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty()) return 0;
    // Silent running hands out fresh ids but records nothing, so stopping one later has no effect.
    if (!device) return m_nextId++;
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) return 0;
    forgetFinishedEffects();
    // -1 takes any free channel; with all 16 busy the call fails and the new effect is dropped,
    // leaving the others playing.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        logDebug("audio: no free channel for \"%s\"", path.c_str());
        return 0;
    }
    Mix_Volume(channel, mixerVolume(m_muted ? 0.0f : m_effectsVolume));
    unsigned int id = m_nextId++;
    m_playing[id] = {channel, chunk};
    return id;
}

void AudioEngine::stopEffect(unsigned int id) {
    auto it = m_playing.find(id);
    // Covers 0, effects already forgotten and ids handed out while silent.
    if (it == m_playing.end()) return;
    // The channel may have moved on to another effect since.
    if (m_mixerOpen && Mix_GetChunk(it->second.channel) == it->second.chunk)
        Mix_HaltChannel(it->second.channel);
    m_playing.erase(it);
}

void AudioEngine::stopAllEffects() {
    if (ready()) Mix_HaltChannel(-1);
    m_playing.clear();
}

void AudioEngine::pauseAllEffects() {
    if (ready()) Mix_Pause(-1);
    m_effectsPaused = true;
}

void AudioEngine::resumeAllEffects() {
    if (ready()) Mix_Resume(-1);
    m_effectsPaused = false;
}

void AudioEngine::setMuted(bool muted) {
    m_muted = muted;
    if (!ready()) return;
    Mix_VolumeMusic(mixerVolume(m_muted ? 0.0f : m_musicVolume));
    // With the effects volume at 0.5, muting sends 0 and unmuting sends 64 again, to channels
    // already playing as well.
    Mix_Volume(-1, mixerVolume(m_muted ? 0.0f : m_effectsVolume));
}

void AudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = clamp01(volume);
    if (ready()) Mix_Volume(-1, mixerVolume(m_muted ? 0.0f : m_effectsVolume));
}

}  // namespace eng
