-- Sound names -> sound files. Music and effects share one folder; the file is named after the sound.
MusicEffectConfig = {}

local music = {
    "theme_music", "sea_music", "desert_music", "forest_music", "snow_music",
}

-- In the order the loading scene preloads them.
local effects = {
    "click_effect1", "click_effect2", "slow_skill_effect", "stop_skill_effect", "hide_skill_effect",
    "hero_appear_effect", "export_open_effect", "hero_over_hole_effect", "hero_into_hole_effect",
    "hit_coin_effect", "hit_stone_effect", "key_effect", "hero_die_effect", "failure_effect",
    "success_effect", "new_record_cup_hit_effect", "get_coins_effect", "get_stones_effect",
    "skill_unuseable_effect", "counter_effect", "star_hit_effect",
}

local paths = {}
for _, name in ipairs(music) do paths[name] = "sound/" .. name .. ".ogg" end
for _, name in ipairs(effects) do paths[name] = "sound/" .. name .. ".ogg" end

MusicEffectConfig.music_names = music
MusicEffectConfig.effect_names = effects

function MusicEffectConfig.path_value(name)
    return paths[name]
end
