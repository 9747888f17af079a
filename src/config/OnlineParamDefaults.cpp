/*
 * Answers two lookups by key from constant tables: the text that stands in for a remote value, and
 * the floor for a numeric one. Both scan in order, take the first match and return "" or 0 for a
 * null or unlisted key. A new price needs a row in both tables, because a key without a floor
 * accepts 0.
 */
#include "config/OnlineParamDefaults.h"

#include <cstring>

// The share texts in the table of defaults spell the address out themselves, so a change here does
// not reach them.
const char* const kPublisherSite = "https://glimmerdash.example/";

namespace {

struct Default {
    const char* key;
    const char* value;
};

// The least value of a numeric parameter: prices and star requirements are at least 1 (a 0 from a
// typo on the server would make reviving or skipping free); rewards and frequencies may be 0
// (no reward, never).
struct Minimum {
    const char* key;
    int least;
};
const Minimum kMinimums[] = {
    {"desert_unlock_require", 1}, {"forest_unlock_require", 1}, {"snow_unlock_require", 1},
    {"openShaMoStones", 1},       {"openSenlinStones", 1},      {"openSnowStones", 1},
    {"openHideStones", 1},        {"reliveStones", 1},          {"skipStones", 1},
};

// Numbers are stored as text, like the remote values they replace. Keep the default of a key with
// a minimum at or above it, because the integer read returns its default unchecked.
const Default kDefaults[] = {
    {"desert_unlock_require", "35"},
    {"forest_unlock_require", "60"},
    {"snow_unlock_require", "100"},
    {"openShaMoStones", "10"},
    {"openSenlinStones", "10"},
    {"openSnowStones", "10"},
    {"openHideStones", "5"},
    {"reliveStones", "2"},
    {"skipStones", "1"},
    {"signScore", "100"},
    {"jifen_walls", "LingQu,SuoQu"},
    {"shareScore", "30"},
    {"comment_frequency", "7"},
    {"shareAppImg", "ui/share_icon.jpg"},
    {"channel_vision_inreview", ""},
    {"ADWall_channel_vision", ""},
    {"channel_vision_raiders", ""},
    {"LocalNotification_text", "你有三天没有玩《蓝橙了》，是不是怕了？来挑战就在送你100金币！"},
    {"share_url", "https://glimmerdash.example/"},
    {"shareAppText_weixinCircle", "我正在玩《蓝橙》，就喜欢碰你，不碰不开森！https://glimmerdash.example/"},
    {"shareAppText_qqzone", "我正在玩《蓝橙》，就喜欢碰你，不碰不开森！https://glimmerdash.example/"},
    {"shareAppText_weibo", "我正在玩《蓝橙》，就喜欢碰你，不碰不开森！https://glimmerdash.example/"},
    {"shareAppText_global",
     "I am playing <Glimmer Dash>, it's so exciting that I can not stop！https://glimmerdash.example/"},
    {"shareAppTextSuoqu", "您的好友在《蓝橙》中可怜兮兮的向您索取金币,点击一下满足TA吧！"},
};

}  // namespace

const char* onlineParamDefault(const char* key) {
    if (!key) return "";
    for (const auto& d : kDefaults)
        if (std::strcmp(d.key, key) == 0) return d.value;
    return "";
}

int onlineParamMinimum(const char* key) {
    if (!key) return 0;
    for (const auto& m : kMinimums)
        if (std::strcmp(m.key, key) == 0) return m.least;
    return 0;
}
