// Helpers of the panel tests: one headless host for the binary with the built assets and
// configuration, and a fixture that starts each test on an empty store with fresh models and a
// running main scene, and records sounds, toasts, opened addresses and the clipboard.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "platform/DesktopJavaBridge.h"
#include "platform/SoundOutput.h"
#include "support/EngineFixture.h"

class MainScene;
class GamePlayer;

namespace panelstest {

class RecordingSound : public SoundOutput {
public:
    void playBackgroundMusic(const std::string& path, bool) override { music.push_back(path); }
    void stopBackgroundMusic() override {}
    float getBackgroundMusicVolume() const override { return musicVolume; }
    void setBackgroundMusicVolume(float v) override { musicVolume = v; }
    void preloadEffect(const std::string&) override {}
    void playEffect(const std::string& path, bool) override { effects.push_back(path); }
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    float getEffectsVolume() const override { return effectsVolume; }
    void setEffectsVolume(float v) override { effectsVolume = v; }

    std::vector<std::string> music, effects;
    float musicVolume = 1.0f, effectsVolume = 1.0f;
};

class PanelsTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The main scene running and entered, in the given language ("en", "zh-Hans"); the title is
    // taken off it unless withTitle.
    MainScene* startMainScene(const std::string& language = "en", bool withTitle = false);
    // Reopens the store and rebuilds the models and settings on it: a restart of the game.
    void restart();
    // Remote parameters as if the server had sent them (key = value lines).
    void setRemoteParams(const std::string& lines);
    GamePlayer* player();

    // A finger through the director's touch dispatcher.
    void tap(const eng::Vec2& world);
    // The world centre of a node.
    static eng::Vec2 centreOf(const eng::Node* node);
    // Saves the frame as GD_BINARY_DIR/name after drawing one frame.
    bool screenshot(const std::string& name);

    // Holds a node until the test ends, so that a removed panel can still be asked about.
    template <class T>
    T* keep(T* node) {
        if (node) m_kept.emplace_back(node);
        return node;
    }

    RecordingSound sound;
    std::vector<std::string> toasts, opened, clipboard, logLines;

private:
    std::unique_ptr<DesktopJavaBridge> m_bridge;
    std::vector<eng::RefPtr<eng::Node>> m_kept;
    eng::Touch m_touch;
};

}  // namespace panelstest
