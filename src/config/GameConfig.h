// The player's settings (music, effects, whether the rating request was answered), the switches
// derived at start from remote parameters (review mode, offer wall, walkthrough button), and the
// one entry point for reading remote parameters with their defaults. Main thread only.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

class GameConfig : public eng::Ref {
public:
    // The instance, created and initialised on first use; it lives until the process ends.
    static GameConfig* shareConfig();

    virtual bool getIsInReview() { return m_inReview; }
    virtual void setIsInReview(bool b) { m_inReview = b; }
    virtual bool getIsOpenADWall() { return m_openADWall; }
    virtual void setIsOpenADWall(bool b) { m_openADWall = b; }
    virtual bool getIsOpenRaiders() { return m_openRaiders; }
    virtual void setIsOpenRaiders(bool b) { m_openRaiders = b; }
    // The three settings below are stored and flushed when set.
    virtual bool getIsCommentFinish() { return m_commentFinish; }
    virtual void setIsCommentFinish(bool b);
    virtual bool getIsEffectOn() { return m_effectOn; }
    virtual void setIsEffectOn(bool b);
    virtual bool getIsBackgroundMusicOn() { return m_backgroundMusicOn; }
    virtual void setIsBackgroundMusicOn(bool b);
    // Reads the stored settings and evaluates the remote switches. Always true.
    virtual bool init();

    // The remote text of key, or `def` when there is none or it is empty. Valid until the value
    // of the same key is read again after the parameters changed.
    const char* getOnlineParam(const char* key, const char* def);
    // The same with the game's built-in default of key.
    const char* getOnlineParam(const char* key);
    // The remote text as a whole number ("3.9" is 3); `def` when it is not one or lies below the
    // key's least value (a price or a star requirement is at least 1, anything else at least 0).
    int getIntOnlineParam(const char* key, int def);
    int getIntOnlineParam(const char* key);

    // The shop's free-coin sources in order ("LingQu", "SuoQu" or an offer-wall name), from the
    // remote list "jifen_walls" (separated by commas or bars).
    std::vector<std::string> getJifenWalls();

    // Thin wrappers of the player's balances: n is added with the views notified; the sum
    // saturates within 0 .. INT_MAX.
    void addCoins(int n);
    void addStones(int n);
    int getCoins();
    int getStones();

    // "<channel>_1001_open": listed in a remote switch, it turns that switch on for this build.
    const std::string& getChannelTag() const { return m_channelTag; }
    static const char* getChannel();

private:
    bool m_inReview = true;
    bool m_openADWall = false;
    bool m_openRaiders = false;
    bool m_commentFinish = false;
    bool m_backgroundMusicOn = true;
    bool m_effectOn = true;
    std::string m_channelTag;
    std::unordered_map<std::string, std::string> m_returned;
};
