// Helpers of the shell tests: one headless host for the binary with the real assets and
// configuration, and a fixture that starts every test on an empty store with fresh models,
// records the sounds, toasts, log lines and retry tips the shell asks for.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/DesktopJavaBridge.h"
#include "platform/SoundOutput.h"
#include "support/EngineFixture.h"
#include "support/Models.h"

class MainScene;

namespace shelltest {

class RecordingSound : public SoundOutput {
public:
    void playBackgroundMusic(const std::string& path, bool) override {
        music.push_back(path);
        playing = true;
    }
    void stopBackgroundMusic() override { playing = false; }
    bool isBackgroundMusicPlaying() const override { return playing; }
    float getBackgroundMusicVolume() const override { return musicVolume; }
    void setBackgroundMusicVolume(float v) override { musicVolume = v; }
    void preloadEffect(const std::string&) override {}
    void playEffect(const std::string& path, bool) override { effects.push_back(path); }
    void pauseBackgroundMusic() override { pauses.push_back("pause music"); }
    void resumeBackgroundMusic() override { pauses.push_back("resume music"); }
    void pauseAllEffects() override { pauses.push_back("pause effects"); }
    void resumeAllEffects() override { pauses.push_back("resume effects"); }
    float getEffectsVolume() const override { return effectsVolume; }
    void setEffectsVolume(float v) override { effectsVolume = v; }

    std::vector<std::string> music, effects;
    std::vector<std::string> pauses;  // pauses and resumes of the music and the effects, in order
    bool playing = false;
    float musicVolume = 1.0f, effectsVolume = 1.0f;
};

class ShellTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The main scene as the running scene, entered (one frame stepped).
    MainScene* startMainScene();
    int countLog(const std::string& part) const;
    // The host's language from now on: "en", "zh-Hans" or "zh-Hant".
    void setLanguage(const std::string& lang);
    // Writes the last drawn frame to <build>/screenshots/shell/<name>.png.
    static bool saveScreenshot(const std::string& name);
    // The music file of a sound name, as the recorder sees it.
    static std::string musicFile(const char* name);

    RecordingSound sound;
    std::vector<std::string> toasts;
    std::vector<std::string> logLines;
    int retryTipsMade = 0;

    std::unique_ptr<DesktopJavaBridge> m_offlineBridge;

private:
    std::unique_ptr<DesktopJavaBridge> m_bridge;
};

}  // namespace shelltest
