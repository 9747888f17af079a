-- Runs the configuration scripts under a plain LuaJIT, in the game's load order, and checks that
-- every table function the game binds is defined. Usage: luajit check_scripts.lua ASSETS_DIR
local root = arg[1] or "assets"
local order = {
    "luaConfig/SpecialTextConfig.lua", "luaConfig/StringConfig.lua", "luaConfig/STPassConfig.lua",
    "luaConfig/PassMonsterConfig.lua", "luaConfig/MonsterActionConfig.lua", "luaConfig/UIAnimationConfig.lua",
    "luaConfig/SystemDataConfig.lua", "luaConfig/SkillConfig.lua", "luaConfig/UIMoveAnimationConfig.lua",
    "luaConfig/MusicEffectConfig.lua", "luaConfig/SpritePathConfig.lua", "lua/ConfigUtil.lua",
}
for _, path in ipairs(order) do
    local chunk, err = loadfile(root .. "/" .. path)
    if not chunk then error("cannot load " .. path .. ": " .. err) end
    chunk()
end

local expected = {
    STPassConfig = { "map_path", "monster_config_id", "retry_cost_stone", "exp", "best_time", "theme_id", "position" },
    PassMonsterConfig = { "start_position", "des_target", "monster_typeA", "monster_typeB", "monster_typeC",
        "monster_typeD", "monster_typeE", "monster_typeF", "monster_typeG", "coins", "stones", "targets" },
    MonsterActionConfig = { "action_type", "delay", "line_arg", "circle_arg", "rect_arg", "rad_arg",
        "closedline_arg", "delay_time", "combination_ids", "lines_moveBy", "lines_combine_ids" },
    UIAnimationConfig = { "icon_path", "animation_name", "delta", "scale" },
    UIMoveAnimationConfig = { "static_animation_name", "come_animation_name", "des_static_animation_name",
        "back_animation_name", "come_delta", "back_delta" },
    SkillConfig = { "getIds", "type_id", "level", "cd", "effect_time", "buy_cost_stones", "useable_icon_path",
        "unuseable_icon_path" },
    SystemDataConfig = { "value" },
    StringConfig = { "simplified_chinese", "traditional_chinese", "English" },
    SpritePathConfig = { "simplified_chinese_path", "traditional_chinese_path", "English_path" },
    SpecialTextConfig = { "content" },
    MusicEffectConfig = { "path_value" },
    STPass_cfg = { "getAllPassIds" },
    specialText_cfg = { "getAllSpecialTextIds" },
}
local missing = 0
for tableName, fields in pairs(expected) do
    local t = rawget(_G, tableName)
    for _, field in ipairs(fields) do
        if type(t) ~= "table" or type(rawget(t, field)) ~= "function" then
            io.stderr:write("missing function " .. tableName .. "." .. field .. "\n")
            missing = missing + 1
        end
    end
end
if missing > 0 then os.exit(1) end
-- Every id list must be callable as the game calls it.
assert(#STPass_cfg.getAllPassIds() > 0, "no levels")
assert(#specialText_cfg.getAllSpecialTextIds() > 0, "no special texts")
print("config scripts ok")
