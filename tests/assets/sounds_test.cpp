// The sounds decode. Music tracks loop: the step from the last sample back to the first must be
// no bigger than the steps inside the track, or the loop point clicks. Effects are short and heard.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "manifest.h"

namespace {

const std::string kRoot = GD_TEST_ASSETS;

struct Steps {
    double mean = 0;  // average sample-to-sample step over the track
    int wrap = 0;     // step from the last frame to the first, per channel, the larger
    size_t frames = 0;
};

Steps measure(const Mix_Chunk* chunk) {
    const int16_t* s = reinterpret_cast<const int16_t*>(chunk->abuf);
    size_t frames = chunk->alen / 4;  // 16-bit stereo
    Steps out;
    out.frames = frames;
    double sum = 0;
    for (size_t i = 1; i < frames; ++i) {
        sum += std::abs(s[2 * i] - s[2 * i - 2]) + std::abs(s[2 * i + 1] - s[2 * i - 1]);
    }
    out.mean = frames > 1 ? sum / (2.0 * double(frames - 1)) : 0;
    out.wrap = std::max(std::abs(s[0] - s[2 * frames - 2]), std::abs(s[1] - s[2 * frames - 1]));
    return out;
}

}  // namespace

TEST(MusicLoop, EveryTrackJoinsItsEndToItsStartWithoutAClick) {
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    Mix_Init(MIX_INIT_OGG);
    for (const char* name : {"theme_music", "sea_music", "desert_music", "forest_music", "snow_music"}) {
        std::string path = kRoot + "/sound/" + name + ".ogg";
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        ASSERT_NE(chunk, nullptr) << path << ": " << Mix_GetError();
        Steps st = measure(chunk);
        EXPECT_GT(st.frames, 44100u * 20) << name << " is shorter than 20 s";
        EXPECT_GT(st.mean, 20.0) << name << " is nearly silent";
        // A click is a jump far beyond the music's own motion between neighbouring samples.
        EXPECT_LE(st.wrap, std::max(4.0 * st.mean, 200.0))
            << name << ": wrap step " << st.wrap << ", mean " << st.mean;
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

TEST(SoundEffects, EveryEffectDecodesIsShortAndAudible) {
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    Mix_Init(MIX_INIT_OGG);
    gdtest::Manifest m = gdtest::loadManifest(std::string(GD_SOURCE_DIR) + "/assets/manifest.txt");
    int effects = 0;
    for (const auto& e : m.entries) {
        if (e.kind != "sound" || e.name.find("_music") != std::string::npos) continue;
        ++effects;
        Mix_Chunk* chunk = Mix_LoadWAV((kRoot + "/" + e.path).c_str());
        ASSERT_NE(chunk, nullptr) << e.path << ": " << Mix_GetError();
        const int16_t* s = reinterpret_cast<const int16_t*>(chunk->abuf);
        size_t samples = chunk->alen / 2;
        int peak = 0;
        for (size_t i = 0; i < samples; ++i) peak = std::max(peak, std::abs(int(s[i])));
        EXPECT_LT(samples / 2, 44100u * 2) << e.name << " lasts 2 s or more";
        EXPECT_GT(peak, 8000) << e.name << " is too quiet";
        Mix_FreeChunk(chunk);
    }
    EXPECT_EQ(effects, 21);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}
