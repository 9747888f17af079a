// A sound output that keeps what it was asked to do, for the tests of the sound rules.
#pragma once

#include <string>
#include <vector>

#include "platform/MusicEffectUtil.h"
#include "platform/SoundOutput.h"

// Installs itself as the output of MusicEffectUtil while it lives and turns each play, stop,
// pause, resume and preload into one line of text in `calls`, in order of arrival. Volume changes
// go to the two fields and leave no line.
class RecordingSound : public SoundOutput {
public:
    RecordingSound() { MusicEffectUtil::setOutput(this); }
    // Clears the output whoever set it last, so the lives of two recorders must not overlap.
    ~RecordingSound() override { MusicEffectUtil::setOutput(nullptr); }

    void playBackgroundMusic(const std::string& path, bool loop) override {
        calls.push_back("music " + path + (loop ? " loop" : ""));
    }
    void stopBackgroundMusic() override { calls.push_back("stop music"); }
    float getBackgroundMusicVolume() const override { return musicVolume; }
    void setBackgroundMusicVolume(float v) override { musicVolume = v; }
    void pauseBackgroundMusic() override { calls.push_back("pause music"); }
    void resumeBackgroundMusic() override { calls.push_back("resume music"); }
    void preloadEffect(const std::string& path) override { calls.push_back("preload " + path); }
    void playEffect(const std::string& path, bool loop) override {
        calls.push_back("effect " + path + (loop ? " loop" : ""));
    }
    void pauseAllEffects() override { calls.push_back("pause effects"); }
    void resumeAllEffects() override { calls.push_back("resume effects"); }
    float getEffectsVolume() const override { return effectsVolume; }
    void setEffectsVolume(float v) override { effectsVolume = v; }

    // Keeps the lines that start with "effect " and cuts those 7 characters: "effect a.mp3 loop"
    // comes back as "a.mp3 loop", while "preload a.mp3" and "pause effects" are passed over.
    std::vector<std::string> effects() const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.rfind("effect ", 0) == 0) out.push_back(c.substr(7));
        return out;
    }

    std::vector<std::string> calls;
    float musicVolume = 1.0f, effectsVolume = 1.0f;
};
