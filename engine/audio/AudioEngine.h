// Background music and sound effects over SDL2_mixer. Files resolve through FileUtils.
// Without an audio device (CI, headless) the engine runs silently, says so once, and still keeps
// the state callers ask about (what is playing, the volumes), so the game behaves the same.
#pragma once

#include <map>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

class AudioEngine {
public:
    static AudioEngine& getInstance();

    AudioEngine() = default;
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Opens the device; every other call does this on first use. False when running silently.
    bool init();
    // Stops everything, frees what was loaded and closes the device.
    void end();
    bool isSilent() const { return m_silent; }

    // Stops the current music, then plays the file from its start.
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // True from play to stop, also at volume 0 and while paused.
    bool isBackgroundMusicPlaying();
    // 0..1; reads back exactly what was set (after clamping).
    float getBackgroundMusicVolume() const { return m_musicVolume; }
    void setBackgroundMusicVolume(float volume);

    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    // Resumes paused effects, then plays; returns the effect's id, 0 when the file cannot be played.
    unsigned int playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned int id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    bool areEffectsPaused() const { return m_effectsPaused; }
    float getEffectsVolume() const { return m_effectsVolume; }
    // Silences music and effects while on; the volumes stay as they were set.
    void setMuted(bool muted);
    bool isMuted() const { return m_muted; }
    void setEffectsVolume(float volume);

private:
    struct Playing {
        int channel;
        Mix_Chunk* chunk;
    };

    bool ready();
    Mix_Chunk* chunkFor(const std::string& fullPath);
    void freeMusic();
    void forgetFinishedEffects();

    bool m_tried = false, m_silent = false, m_mixerOpen = false;
    Mix_Music* m_music = nullptr;
    bool m_musicPlaying = false;
    bool m_effectsPaused = false;
    bool m_muted = false;  // requested and not stopped: the state kept when silent
    float m_musicVolume = 1.0f, m_effectsVolume = 1.0f;
    std::map<std::string, Mix_Chunk*> m_chunks;  // by full path
    std::map<unsigned int, Playing> m_playing;
    unsigned int m_nextId = 1;
};

}  // namespace eng
