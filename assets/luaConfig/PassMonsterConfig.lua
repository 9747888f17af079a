-- What each level holds, keyed by the level's monster_config_id. Positions are level cells
-- (column, row) of the level's map, whose top four rows are not counted.
-- monster_typeA..G: triples (column, row, motion id of MonsterActionConfig)
-- coins: pairs (column, row); stones and targets: triples (look id, column, row)
-- des_target: exit as (unused, column, row)
PassMonsterConfig = {}

local rows = {
    [1] = {
        start_position = { 1, 11 },
        des_target = { 0, 10, 1 },
        monster_typeA = { 2, 7, 1 },
        monster_typeB = { 1, 3, 2 },
        coins = { 3, 11, 5, 11, 7, 11, 9, 11, 4, 9, 8, 9, 3, 7, 6, 7, 9, 7, 4, 5, 8, 5, 3, 3, 7, 3, 3, 1, 6, 1 },
        stones = { 12, 10, 9 },
        targets = { 16, 8, 7, 16, 1, 5 },
    },
    [2] = {
        start_position = { 10, 11 },
        des_target = { 0, 1, 1 },
        monster_typeA = { 1, 9, 3 },
        monster_typeB = { 1, 5, 4 },
        monster_typeC = { 7, 1, 6 },
        coins = { 8, 11, 6, 11, 4, 11, 2, 11, 10, 9, 8, 9, 2, 9, 9, 7, 5, 7, 2, 7, 9, 5, 3, 5, 9, 3, 4, 3, 9, 1 },
        stones = { 13, 5, 5, 12, 10, 6 },
        targets = { 16, 10, 1, 16, 1, 7, 16, 7, 9 },
    },
    [3] = {
        start_position = { 5, 11 },
        des_target = { 0, 7, 9 },
        monster_typeA = { 1, 1, 7 },
        monster_typeB = { 4, 7, 8 },
        monster_typeC = { 7, 5, 9 },
        monster_typeD = { 4, 11, 10 },
        coins = { 2, 11, 8, 11, 10, 11, 1, 9, 3, 9, 9, 9, 1, 7, 10, 7, 2, 5, 10, 5, 4, 3, 8, 3, 2, 1, 9, 1 },
        stones = { 14, 10, 10, 15, 4, 6 },
        targets = { 16, 1, 11, 16, 10, 1, 16, 1, 5, 16, 8, 7 },
    },
}
PassMonsterConfig.rows = rows

local function field(name)
    return function(id)
        local row = rows[id]
        if row then return row[name] or {} end
    end
end

for _, name in ipairs({ "start_position", "des_target", "monster_typeA", "monster_typeB", "monster_typeC",
    "monster_typeD", "monster_typeE", "monster_typeF", "monster_typeG", "coins", "stones", "targets" }) do
    PassMonsterConfig[name] = field(name)
end
