-- Skills: three kinds (1 slow, 2 stop, 3 hide) at levels 1 to 3. Ids are kind * 100 + level.
SkillConfig = {}

local function skill(kind, level, cd, effect, cost)
    local names = { "slow", "stop", "hide" }
    return {
        type_id = kind,
        level = level,
        cd = cd,
        effect_time = effect,
        buy_cost_stones = cost,
        useable_icon_path = "ui/skill/" .. names[kind] .. ".png",
        unuseable_icon_path = "ui/skill/" .. names[kind] .. "_off.png",
    }
end

local rows = {
    [101] = skill(1, 1, 20, 5, 1),
    [102] = skill(1, 2, 18, 6, 1),
    [103] = skill(1, 3, 15, 8, 1),
    [201] = skill(2, 1, 25, 3, 2),
    [202] = skill(2, 2, 22, 4, 2),
    [203] = skill(2, 3, 20, 5, 2),
    [301] = skill(3, 1, 30, 3, 3),
    [302] = skill(3, 2, 27, 4, 3),
    [303] = skill(3, 3, 24, 5, 3),
}
local ids = { 101, 102, 103, 201, 202, 203, 301, 302, 303 }
SkillConfig.rows = rows

function SkillConfig.getIds()
    return ids
end

local function field(name)
    return function(id)
        local row = rows[id]
        if row then return row[name] end
    end
end

for _, name in ipairs({ "type_id", "level", "cd", "effect_time", "buy_cost_stones", "useable_icon_path",
    "unuseable_icon_path" }) do
    SkillConfig[name] = field(name)
end
