/*
 * Keeps a fixed table of key and text pairs and answers lookups by scanning it from the top.
 * Numbers are held as text too, so the caller has to parse them. A key whose default is empty and
 * a key absent from the table both give "", so the result cannot tell the two apart.
 */
#include "config/OnlineParamDefaults.h"

#include <cstring>

const char* const kPublisherSite = "https://glimmerdash.example/";

namespace {

// Both pointers refer to string literals, so a returned default stays valid for the whole run and
// must not be freed.
struct Default {
    const char* key;
    const char* value;
};

// The share image has its default in the sharing code, which ships the file.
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

// Keys must match whole and in case; null is answered first because strcmp may not be given it.
const char* onlineParamDefault(const char* key) {
    if (!key) return "";
    for (const auto& d : kDefaults)
        if (std::strcmp(d.key, key) == 0) return d.value;
    return "";
}
