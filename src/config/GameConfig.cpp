/*
 * Turns stored settings and remote texts into the flags and numbers the game reads. The first
 * shareConfig() call builds the instance and runs init(), which loads the settings, then compares
 * the channel tag with three remote lists; a list that changes afterwards moves no flag until
 * init() runs again. Each setter of a stored setting updates the member, writes the store and
 * flushes it. Integer reads go through the text read and fall back to the default when the text
 * fails the parser or the key's minimum.
 */
#include "config/GameConfig.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "config/OnlineParamDefaults.h"
#include "config/TextUtil.h"
#include "engine/base/Log.h"
#include "model/Balance.h"
#include "model/GamePlayer.h"
#include "model/Singleton.h"
#include "model/UserDefultUtil.h"
#include "platform/RemoteParameters.h"

#ifndef GD_CHANNEL
// Used when the build defines no channel of its own. A replacement must be a quoted string, since
// getChannel() returns it as it is.
#define GD_CHANNEL "desktop"
#endif

namespace {

// Renaming a key makes init() miss the player's saved choice and take the default instead.
const char* const kKeyCommentFinish = "key_CommentFinish";
const char* const kKeyBackgroundMusic = "key_b_background_music";
const char* const kKeyEffect = "key_b_effect";

const char* yesNo(bool b) {
    return b ? "true" : "false";
}

UserDefultUtil* store() {
    return Singleton<UserDefultUtil>::getInstance();
}

// A switch lists tags separated by "|", ";", "," or spaces; only a whole entry counts, so
// "a360_1001_open" does not switch on the channel "360".
bool listsTag(const std::string& list, const std::string& tag) {
    for (const std::string& entry : split(list, "|;, \t"))
        if (entry == tag) return true;
    return false;
}

// A whole decimal number, perhaps with a fractional part that is dropped ("3.9" is 3); false for
// anything else ("", "lots", "2x", out of the int range).
bool wholeNumber(const char* text, int& out) {
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    // Kept before the sign so that the conversion sees it, while the digit count below leaves it
    // out.
    const char* start = p;
    if (*p == '+' || *p == '-') ++p;
    const char* digits = p;
    while (*p >= '0' && *p <= '9') ++p;
    // A digit must come before any point, so ".5" and a lone "-" are refused.
    if (p == digits) return false;
    const char* end = p;
    if (*p == '.')
        for (++p; *p >= '0' && *p <= '9';) ++p;
    while (*p == ' ' || *p == '\t') ++p;
    // Ten digits hold any int and cannot overflow long long, so the range test sees the true
    // value: 2147483648 passes here and is refused there. Leading zeros count towards the ten.
    if (*p || end - digits > 10) return false;
    long long v = std::strtoll(start, nullptr, 10);
    if (v > INT_MAX || v < INT_MIN) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

GameConfig* GameConfig::shareConfig() {
    static GameConfig* s_config = nullptr;
    if (!s_config) {
        // Assigned before init() runs, so a call to shareConfig() from inside init() would get
        // this instance instead of building another.
        s_config = new GameConfig();
        s_config->init();
    }
    return s_config;
}

const char* GameConfig::getChannel() {
    return GD_CHANNEL;
}

bool GameConfig::init() {
    m_commentFinish = store()->getBoolForKey(kKeyCommentFinish, false);

    char tag[128];
    // Gives "desktop_1001_open" for the default channel. The three comparisons below need it, so
    // it has to be built first.
    std::snprintf(tag, sizeof tag, "%s_%d_%s", getChannel(), 1001, "open");
    m_channelTag = tag;

    std::string review = getOnlineParam("channel_vision_inreview", "");
    // Inverted, unlike the two switches below: a listed tag takes the build out of review mode, so
    // an empty list leaves it in, while the other two stay off without a list.
    m_inReview = !listsTag(review, m_channelTag);
    eng::logLine("InReview配置:%s，当前状态：%s，是否处于审核状态:%s", review.c_str(), m_channelTag.c_str(),
                 yesNo(m_inReview));

    std::string wall = getOnlineParam("ADWall_channel_vision", "");
    m_openADWall = listsTag(wall, m_channelTag);
    eng::logLine("积分墙开关配置:%s，当前状态：%s，是否处于打开状态:%s", wall.c_str(), m_channelTag.c_str(),
                 yesNo(m_openADWall));

    std::string raiders = getOnlineParam("channel_vision_raiders", "");
    m_openRaiders = listsTag(raiders, m_channelTag);
    eng::logLine("攻略开关配置:%s，当前状态：%s，是否处于打开状态:%s", raiders.c_str(), m_channelTag.c_str(),
                 yesNo(m_openRaiders));

    m_backgroundMusicOn = store()->getBoolForKey(kKeyBackgroundMusic, true);
    m_effectOn = store()->getBoolForKey(kKeyEffect, true);
    return true;
}

void GameConfig::setIsCommentFinish(bool b) {
    m_commentFinish = b;
    store()->setBoolForKey(kKeyCommentFinish, b);
    UserDefultUtil::flush();
}

void GameConfig::setIsEffectOn(bool b) {
    m_effectOn = b;
    store()->setBoolForKey(kKeyEffect, b);
    UserDefultUtil::flush();
}

void GameConfig::setIsBackgroundMusicOn(bool b) {
    m_backgroundMusicOn = b;
    store()->setBoolForKey(kKeyBackgroundMusic, b);
    UserDefultUtil::flush();
}

const char* GameConfig::getOnlineParam(const char* key, const char* def) {
    const char* k = key ? key : "";
    const char* d = def ? def : "";
    eng::logLine("获取在线参数开始,key:%s,defaultValue:%s", k, d);
    std::string value = RemoteParameters::getInstance().getConfigParams(k);
    if (value.empty()) value = d;
    // The caller gets a bare pointer, so the text is kept here per key. Map entries do not move
    // when other keys are added, which lets a caller hold the texts of two keys at once.
    std::string& kept = m_returned[k];
    kept = value;
    eng::logLine("获取在线参数：key:%s, value:%s", k, kept.c_str());
    return kept.c_str();
}

const char* GameConfig::getOnlineParam(const char* key) {
    return getOnlineParam(key, onlineParamDefault(key));
}

int GameConfig::getIntOnlineParam(const char* key, int def) {
    char text[32];
    // The default travels as text, so a key without a remote value parses straight back to def.
    std::snprintf(text, sizeof text, "%d", def);
    const char* value = getOnlineParam(key, text);
    const int least = onlineParamMinimum(key);
    int n = 0;
    // For reliveStones with a default of 2, a remote "0" parses but lies below the minimum of 1,
    // so 2 is returned. The default itself is not held to the minimum.
    if (wholeNumber(value, n) && n >= least) return n;
    eng::logLine("remote parameter %s: \"%s\" is not a whole number of at least %d; using %d", key ? key : "",
                 value, least, def);
    return def;
}

int GameConfig::getIntOnlineParam(const char* key) {
    return getIntOnlineParam(key, getIntegerValue(onlineParamDefault(key)));
}

void GameConfig::addCoins(int n) {
    GamePlayer* p = Singleton<GamePlayer>::getInstance();
    p->setCoins(addToBalance(p->getCoins(), n), true);
}

void GameConfig::addStones(int n) {
    GamePlayer* p = Singleton<GamePlayer>::getInstance();
    p->setStones(addToBalance(p->getStones(), n), true);
}

int GameConfig::getCoins() {
    return Singleton<GamePlayer>::getInstance()->getCoins();
}
int GameConfig::getStones() {
    return Singleton<GamePlayer>::getInstance()->getStones();
}

std::vector<std::string> GameConfig::getJifenWalls() {
    // The pieces are copies, so the list outlives the text it was cut from. Without a remote value
    // it is LingQu, then SuoQu.
    return split(getOnlineParam("jifen_walls"), ",|");
}
