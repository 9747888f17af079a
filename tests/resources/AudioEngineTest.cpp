/*
 * Drives the audio engine through music, effects and a missing device, and compares its answers
 * with what SDL_mixer itself reports. The fixture writes two small sounds into a scratch folder
 * and makes that folder the only search path, so the tests refer to them by bare names. Each test
 * builds its own engine, but the mixer, the search paths and the driver variable belong to the
 * whole process, so whatever a test changes there has to be put back.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/resource/FileUtils.h"
#include "resources/TestHelpers.h"

namespace {

// A short 8-bit mono WAV, so the tests need no binary fixture.
void writeWav(const std::string& path, int samples) {
    // Both helpers copy the value's bytes in host order, which matches the little-endian WAV
    // fields on a little-endian machine.
    auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream o(path, std::ios::binary);
    o.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the fmt chunk and 8 for
    // the data header make 36, plus one byte per sample.
    u32(o, 36 + static_cast<uint32_t>(samples));
    o.write("WAVEfmt ", 8);
    u32(o, 16);
    u16(o, 1);
    u16(o, 1);
    u32(o, 22050);
    // Bytes per second equal the sample rate because one mono 8-bit frame is a single byte.
    u32(o, 22050);
    u16(o, 1);
    u16(o, 8);
    o.write("data", 4);
    u32(o, static_cast<uint32_t>(samples));
    // 8-bit WAV samples are unsigned around 128, so this is a square wave: 20 samples at 88, then
    // 20 at 168.
    for (int i = 0; i < samples; ++i) o.put(static_cast<char>(128 + ((i / 20) % 2 ? 40 : -40)));
}

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = eng::FileUtils::getInstance().getSearchPaths();
        eng::FileUtils::getInstance().setSearchPaths({dir.path()});
        // Five seconds of music and a tenth of a second of click at 22050 samples per second.
        writeWav(dir.file("music.wav"), 22050 * 5);
        writeWav(dir.file("click.wav"), 2205);
    }
    // The search paths live in a singleton, so leaving the scratch folder there would affect later
    // tests.
    void TearDown() override { eng::FileUtils::getInstance().setSearchPaths(saved); }
    testres::TempDir dir;
    std::vector<std::string> saved;
};

TEST_F(AudioEngineTest, MusicStaysPlayingAtVolumeZeroAndVolumesReadBackAsSet) {
    eng::AudioEngine audio;
    ASSERT_TRUE(audio.init()) << "the tests run with the dummy audio driver";
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("music.wav", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.setBackgroundMusicVolume(0);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    // -1 asks for the mixer's volume without changing it. Volume 0 must reach the mixer while the
    // track still counts as playing.
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    audio.pauseBackgroundMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(Mix_PausedMusic());

    for (float v : {0.8f, 0.0f, 1.0f, 0.33f}) {
        audio.setBackgroundMusicVolume(v);
        // Exact equality needs the engine to keep the float it was given. The mixer has only whole
        // steps up to 128, so 0.33 read back from it would be 42 / 128, about 0.328.
        EXPECT_EQ(audio.getBackgroundMusicVolume(), v);
        audio.setEffectsVolume(v);
        EXPECT_EQ(audio.getEffectsVolume(), v);
    }
    // Values outside 0 to 1 are clamped to the nearer end.
    audio.setBackgroundMusicVolume(1.7f);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 1.0f);
    audio.setEffectsVolume(-0.5f);
    EXPECT_EQ(audio.getEffectsVolume(), 0.0f);

    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, MissingMusicStopsTheOldTrackAndNamesTheFile) {
    eng::AudioEngine audio;
    audio.playBackgroundMusic("music.wav", true);
    // Capturing starts after the first track, so the file name can only come from the failing
    // call. That call must also leave the old music stopped.
    testres::LogCapture log;
    audio.playBackgroundMusic("sound/nowhere.ogg", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(log.contains("sound/nowhere.ogg")) << log.joined();
}

TEST_F(AudioEngineTest, EffectsPauseResumeAndStopByTheirIds) {
    eng::AudioEngine audio;
    ASSERT_TRUE(audio.init());
    audio.preloadEffect("click.wav");
    // Both effects loop, so the counts below do not depend on how long the click lasts. An id of 0
    // means that nothing was started.
    unsigned int a = audio.playEffect("click.wav", true);
    unsigned int b = audio.playEffect("click.wav", true);
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(Mix_Playing(-1), 2);

    // The mixer stamps a pause with the SDL clock, which still reads 0 in the first millisecond of a
    // process; its own count is checked only once the clock runs.
    const bool mixerCounts = SDL_GetTicks() > 0;
    audio.pauseAllEffects();
    EXPECT_TRUE(audio.areEffectsPaused());
    if (mixerCounts) {
        EXPECT_EQ(Mix_Paused(-1), 2);
    }
    audio.pauseBackgroundMusic();  // music is apart from the effects
    audio.resumeAllEffects();
    EXPECT_FALSE(audio.areEffectsPaused());
    EXPECT_EQ(Mix_Paused(-1), 0);

    audio.pauseAllEffects();
    unsigned int c = audio.playEffect("click.wav");  // playing an effect resumes the paused ones first
    EXPECT_NE(c, 0u);
    EXPECT_FALSE(audio.areEffectsPaused());
    EXPECT_EQ(Mix_Paused(-1), 0);

    audio.stopEffect(a);
    audio.stopEffect(a);    // twice is harmless
    audio.stopEffect(999);  // unknown too
    // The two still playing are b, which loops, and c, a one-shot of a tenth of a second. Keep
    // slow steps out of the stretch since c was started.
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio.stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);

    testres::LogCapture log;
    EXPECT_EQ(audio.playEffect("nothing.wav"), 0u);
    EXPECT_TRUE(log.contains("nothing.wav"));
    audio.unloadEffect("click.wav");
    EXPECT_NE(audio.playEffect("click.wav"), 0u);  // loads again on demand
}

TEST_F(AudioEngineTest, WithoutADeviceItRunsSilentlyKeepsStateAndSaysSoOnce) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied before setenv, which may invalidate the text getenv returned. Afterwards the pointer
    // only tells whether the variable was set at all.
    std::string saved = before ? before : "";
    // Must come before the engine is used: SDL reads the variable when it starts audio, and an
    // unknown driver name makes that fail.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testres::LogCapture log;
    {
        eng::AudioEngine audio;
        audio.playBackgroundMusic("music.wav", true);
        EXPECT_TRUE(audio.isSilent());
        EXPECT_TRUE(audio.isBackgroundMusicPlaying());
        audio.setBackgroundMusicVolume(0);
        EXPECT_TRUE(audio.isBackgroundMusicPlaying());
        // Silent mode still looks for the file: an existing effect gets a real id, a missing one
        // gives 0.
        EXPECT_NE(audio.playEffect("click.wav"), 0u);
        EXPECT_EQ(audio.playEffect("absent.wav"), 0u);
        audio.pauseAllEffects();
        EXPECT_TRUE(audio.areEffectsPaused());
        audio.resumeAllEffects();
        audio.setEffectsVolume(0.8f);
        EXPECT_EQ(audio.getEffectsVolume(), 0.8f);
        audio.stopBackgroundMusic();
        EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    }
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    // The engine is gone by now, so lines from its destruction are counted too. Each match adds 1,
    // and other messages, such as one for the absent effect, do not matter.
    int silentLines = 0;
    for (auto& l : log.lines()) silentLines += l.find("running silently") != std::string::npos;
    EXPECT_EQ(silentLines, 1) << log.joined();
}

}  // namespace
