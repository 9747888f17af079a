-- Levels, keyed by level id (1 up without gaps, fifteen per theme).
-- position: offset in pixels of the level's icon from the centre of the level-select map.
-- The first levels share the sea sample map until each level has a map of its own.
STPassConfig = {}

local rows = {
    [1] = { map_path = "maps/sample_sea.tmx", monster_config_id = 1, retry_cost_stone = 1, exp = 10,
        best_time = 30000, theme_id = 1, position = { -220, -3594 } },
    [2] = { map_path = "maps/sample_sea.tmx", monster_config_id = 2, retry_cost_stone = 1, exp = 12,
        best_time = 35000, theme_id = 1, position = { 0, -3534 } },
    [3] = { map_path = "maps/sample_sea.tmx", monster_config_id = 3, retry_cost_stone = 1, exp = 14,
        best_time = 40000, theme_id = 1, position = { 220, -3474 } },
}
STPassConfig.rows = rows

local function field(name)
    return function(id)
        local row = rows[id]
        if row then return row[name] end
    end
end

for _, name in ipairs({ "map_path", "monster_config_id", "retry_cost_stone", "exp", "best_time", "theme_id",
    "position" }) do
    STPassConfig[name] = field(name)
end
