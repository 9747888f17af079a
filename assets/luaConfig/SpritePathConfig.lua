-- Images with lettering, by key, in each language's folder: simplified Chinese, traditional
-- Chinese, English.
SpritePathConfig = {}

local keys = {
    "game_name", "start", "open_require", "open_require_stars",
    "pass_success", "show_off", "new_record_cup", "reward_coin",
    "pass_failure", "label_die_1", "label_die_2", "label_die_3",
    "I_know", "gonglue", "gonglue_pressed", "provider_title",
    "skill_slow_title", "skill_stop_title", "skill_hide_title",
    "set_sound_on", "set_sound_off",
}
SpritePathConfig.keys = keys

local known = {}
for _, key in ipairs(keys) do known[key] = true end

local function language(folder)
    return function(key)
        if known[key] then return "ui/" .. folder .. "/" .. key .. ".png" end
    end
end

SpritePathConfig.simplified_chinese_path = language("zh-Hans")
SpritePathConfig.traditional_chinese_path = language("zh-Hant")
SpritePathConfig.English_path = language("en")
