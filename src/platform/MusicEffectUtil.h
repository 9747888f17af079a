// MusicEffectUtil: music and sound effects by name (MusicEffectConfig maps names to files) and
// the player's two sound switches (music, effects; kept in GameConfig). A switched-off channel
// only has volume 0: music and effects keep being requested and stay silent.
// Reached as Singleton<MusicEffectUtil>::getInstance(); main thread only.
#pragma once

class SoundOutput;

class MusicEffectUtil {
public:
    // What the pause panel's single sound button switches.
    enum ToggleMode { kToggleMusic = 1, kToggleEffects = 2, kToggleBoth = 3 };

    MusicEffectUtil();

    static void playBackgroundMusic(const char* name, bool loop);
    static void playEffect(const char* name, bool loop);
    // Loads every effect of the game, in a fixed order.
    static void preloadSounds();
    // Silences the channels the settings switch off.
    static void resetSound();
    // True while music or effects have a volume above 0.
    static bool getIsSoundOn();
    // Whether a track is playing (a silenced one too).
    static bool isBackgroundMusicPlaying();
    static void turnOnBackgroudMusic();
    static void turnOffBackgroundMusic();
    static void turnOnEffect();
    static void turnOffEffect();
    // Effects only; music is left alone.
    static void pauseAllSounds();
    static void resumeAllSounds();
    // The track, held and taken up again where it stopped (the app's background and foreground).
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();

    // The pause panel's sound button; the mode stays as computed by init().
    void reverseSound();
    // Computes the toggle mode from the current settings.
    void init();
    int getMode() const { return m_mode; }

    // Where the sounds go; null restores the engine's audio.
    static void setOutput(SoundOutput* output);
    static SoundOutput& output();

    static const char* const kEffectNames[];
    static const int kEffectCount;

private:
    int m_mode = kToggleBoth;
};
