/*
 * Checks the rules that join the sound settings, the mode and the output volumes. The mode is
 * worked out from the settings and decides what the pause button's toggle may switch, while the
 * settings page changes one kind of sound at a time and works the mode out anew. A recording
 * output stands in for the real one, so the tests read volumes and calls from it. The
 * configuration and the utility are shared by the whole test binary, which is why each test ends
 * by putting them back.
 */
#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "model/Singleton.h"
#include "platform/MusicEffectUtil.h"
#include "ui/RecordingSound.h"
#include "ui/UiFixture.h"

namespace {

class MusicEffectUtilTest : public UiTest {
protected:
    // The mode is only worked out again by init, so changing the settings alone would leave the
    // one from the test before.
    void setSettings(bool music, bool effects) {
        GameConfig::shareConfig()->setIsBackgroundMusicOn(music);
        GameConfig::shareConfig()->setIsEffectOn(effects);
        util()->init();
    }
    static MusicEffectUtil* util() { return Singleton<MusicEffectUtil>::getInstance(); }
    // Turns both kinds on again for the tests that follow. The recording output is a member and is
    // destroyed later, so it is still in place here.
    void TearDown() override {
        setSettings(true, true);
        UiTest::TearDown();
    }
    RecordingSound sound;
};

TEST_F(MusicEffectUtilTest, PauseButtonTogglesWhatTheStartSettingsChose) {
    struct Step {
        float music, effects;
        bool musicOn, effectsOn;
    };
    struct Case {
        const char* name;
        bool music, effects;
        int mode;
        Step afterReset, afterFirst, afterSecond;
    };
    // Mode 1 is music only, 2 effects only, and 3 both. With both off the mode is 3 as well, so
    // the first toggle has something to turn on. The toggle brings music back at 0.8, not at 1,
    // and effects at 1.
    const Case cases[] = {
        {"music only", true, false, 1, {1, 0, true, false}, {0, 0, false, false}, {0.8f, 0, true, false}},
        {"effects only", false, true, 2, {0, 1, false, true}, {0, 0, false, false}, {0, 1, false, true}},
        {"both off", false, false, 3, {0, 0, false, false}, {0.8f, 1, true, true}, {0, 0, false, false}},
        {"both on", true, true, 3, {1, 1, true, true}, {0, 0, false, false}, {0.8f, 1, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before leaves its own volumes behind, so each one starts from full.
        sound.musicVolume = sound.effectsVolume = 1.0f;
        setSettings(c.music, c.effects);
        EXPECT_EQ(util()->getMode(), c.mode);
        MusicEffectUtil::resetSound();
        // Each turn checks a state and then toggles into the next. In the effects-only case that
        // gives 0/1, 0/0 and 0/1: the music stays silent. The third toggle is followed only by the
        // check of the mode.
        for (const Step* s : {&c.afterReset, &c.afterFirst, &c.afterSecond}) {
            EXPECT_FLOAT_EQ(sound.musicVolume, s->music);
            EXPECT_FLOAT_EQ(sound.effectsVolume, s->effects);
            EXPECT_EQ(GameConfig::shareConfig()->getIsBackgroundMusicOn(), s->musicOn);
            EXPECT_EQ(GameConfig::shareConfig()->getIsEffectOn(), s->effectsOn);
            EXPECT_EQ(MusicEffectUtil::getIsSoundOn(), s->music > 0 || s->effects > 0);
            util()->reverseSound();
        }
        EXPECT_EQ(util()->getMode(), c.mode);  // the toggle never changes the mode
    }
}

TEST_F(MusicEffectUtilTest, SettingsPageSwitchesAtFullVolumeAndRecomputesTheMode) {
    setSettings(false, true);
    sound.musicVolume = 0;
    MusicEffectUtil::turnOnBackgroudMusic();
    // Full volume here, where the pause toggle would give 0.8.
    EXPECT_FLOAT_EQ(sound.musicVolume, 1.0f);
    EXPECT_TRUE(GameConfig::shareConfig()->getIsBackgroundMusicOn());
    EXPECT_EQ(util()->getMode(), 3);

    // A value that no switch sets, so it shows if the second call writes the volume again.
    sound.musicVolume = 0.5f;
    MusicEffectUtil::turnOnBackgroudMusic();  // already on: nothing changes
    EXPECT_FLOAT_EQ(sound.musicVolume, 0.5f);

    MusicEffectUtil::turnOffEffect();
    EXPECT_FLOAT_EQ(sound.effectsVolume, 0);
    EXPECT_FALSE(GameConfig::shareConfig()->getIsEffectOn());
    EXPECT_EQ(util()->getMode(), 1);
    MusicEffectUtil::turnOnEffect();
    EXPECT_FLOAT_EQ(sound.effectsVolume, 1.0f);
    MusicEffectUtil::turnOffBackgroundMusic();
    EXPECT_FLOAT_EQ(sound.musicVolume, 0);
    EXPECT_EQ(util()->getMode(), 2);
}

TEST_F(MusicEffectUtilTest, SoundsPlayByNameThroughTheConfiguration) {
    MusicEffectUtil::playBackgroundMusic("sea_music", true);
    MusicEffectUtil::playBackgroundMusic("sea_music", true);  // the same music starts over
    MusicEffectUtil::playEffect("hit_coin_effect", false);
    MusicEffectUtil::playEffect("no_such_sound", false);  // unknown: an empty path, nothing plays
    MusicEffectUtil::pauseAllSounds();
    MusicEffectUtil::resumeAllSounds();
    // Music is stopped before each start, and effects are resumed before each one plays. The
    // unknown name still reaches the output, as an entry with nothing after "effect ".
    const std::vector<std::string> expected = {"stop music",     "music sound/sea_music.ogg loop",
                                               "stop music",     "music sound/sea_music.ogg loop",
                                               "resume effects", "effect sound/hit_coin_effect.ogg",
                                               "resume effects", "effect ",
                                               "pause effects",  "resume effects"};
    EXPECT_EQ(sound.calls, expected);

    // Drops the earlier entries so that only the preloads are counted.
    sound.calls.clear();
    MusicEffectUtil::preloadSounds();
    // A fatal check, because front and back need a list that is not empty.
    ASSERT_EQ(sound.calls.size(), 21u);
    EXPECT_EQ(sound.calls.front(), "preload sound/click_effect1.ogg");
    EXPECT_EQ(sound.calls.back(), "preload sound/star_hit_effect.ogg");
}

}  // namespace
