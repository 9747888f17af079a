-- Looks: the image of a sprite, an animation of the packs looped with a pause (delta, ms)
-- after each run, and for map decorations a pulse (scale[1] = ms of half a pulse).
-- 1-3 hero by player level; 7-10 and 43-45 monsters A-G; 11 coin; 12-15 stones;
-- 16-19 targets, one per theme; 20-39 map decorations, five per theme (sea, desert, forest,
-- snow), the first of each five also pulsing.
UIAnimationConfig = {}

local function look(name, delta, scale)
    return {
        icon_path = "ui/look/" .. name .. ".png",
        animation_name = name .. "_animation",
        delta = delta,
        scale = scale or {},
    }
end

local rows = {
    [1] = look("hero_1", 0),
    [2] = look("hero_2", 0),
    [3] = look("hero_3", 0),

    [7] = look("monster_red", 300),
    [8] = look("monster_teal", 300),
    [9] = look("monster_purple", 400),
    [10] = look("monster_yellow", 500),
    [43] = look("monster_orange", 300),
    [44] = look("monster_pink", 300),
    [45] = look("monster_white", 400),

    [11] = look("coin", 800),
    [12] = look("stone_blue", 1200),
    [13] = look("stone_green", 1200),
    [14] = look("stone_purple", 1500),
    [15] = look("stone_red", 1500),

    [16] = look("target_sea", 1000),
    [17] = look("target_desert", 1000),
    [18] = look("target_forest", 1000),
    [19] = look("target_snow", 1000),
}

for id = 20, 39 do
    local pulse = (id - 20) % 5 == 0 and { 800 } or {}
    rows[id] = look("deco_" .. id, 500 + (id % 5) * 200, pulse)
end
UIAnimationConfig.rows = rows

local function field(name)
    return function(id)
        local row = rows[id]
        if row then return row[name] end
    end
end

UIAnimationConfig.icon_path = field("icon_path")
UIAnimationConfig.animation_name = field("animation_name")
UIAnimationConfig.delta = field("delta")
UIAnimationConfig.scale = field("scale")
