// Where MusicEffectUtil sends its music and effects: the engine's audio by default. Kept behind
// this small interface so the sound rules can be checked without an audio device.
#pragma once

#include <string>

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    // True from a play to a stop, also at volume 0 (outputs that cannot tell say false).
    virtual bool isBackgroundMusicPlaying() const { return false; }
    virtual float getBackgroundMusicVolume() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;
    // Holds the track where it is (the app went to the background) and goes on from there.
    // Outputs that keep no track of their own (test recorders) may leave these alone.
    virtual void pauseBackgroundMusic() {}
    virtual void resumeBackgroundMusic() {}
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void playEffect(const std::string& path, bool loop) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual float getEffectsVolume() const = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

// The engine's audio (music channel and effects).
class EngineSoundOutput : public SoundOutput {
public:
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    float getBackgroundMusicVolume() const override;
    void setBackgroundMusicVolume(float volume) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void preloadEffect(const std::string& path) override;
    void playEffect(const std::string& path, bool loop) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    float getEffectsVolume() const override;
    void setEffectsVolume(float volume) override;
};
