-- Monster motions, keyed by motion id. action_type: 1 lines, 2 circle, 3 rectangle, 4 arc,
-- 5 closed line, 6 pause, 7 combination, 8 relative lines, 9 relative lines at once.
-- Times in ms, speeds in px/s (degrees/s for turns), relative moves in units of 32 px.
MonsterActionConfig = {}

local rows = {
    -- back and forth along row 7
    [1] = { action_type = 1, delay = 0, line_arg = { 1, 9, 7, 64 } },
    -- back and forth along row 3, a little faster and a little later
    [2] = { action_type = 1, delay = 500, line_arg = { 1, 10, 3, 96 } },
    -- four units right and back
    [3] = { action_type = 8, delay = 0, lines_moveBy = { 1, 4, 0, 80 } },
    -- back and forth along row 5
    [4] = { action_type = 1, delay = 0, line_arg = { 1, 10, 5, 80 } },
    -- a short pause
    [5] = { action_type = 6, delay = 0, delay_time = 800 },
    -- motion 3, then the pause
    [6] = { action_type = 7, delay = 1000, combination_ids = { 3, 5 } },
    -- round the outer corridor: (10, 1), (10, 3), (1, 3), back to (1, 1)
    [7] = { action_type = 5, delay = 0, closedline_arg = { 0, 0, 10, 1, 80, 10, 3, 80, 1, 3, 80, 1, 1, 80 } },
    -- round the centre of tile (5, 7), clockwise
    [8] = { action_type = 2, delay = 0, circle_arg = { 5, 7, 0, 60, 0, 0, 1 } },
    -- a 3 x 2 rectangle, first leg upwards
    [9] = { action_type = 3, delay = 0, rect_arg = { 3, 2, 1, 0, 64, 64, 0, 0 } },
    -- a half turn about the centre of tile (5, 11), and back
    [10] = { action_type = 4, delay = 0, rad_arg = { 5, 11, 0, 180, 90, 1, 1 } },
    -- motion 3 twice, at the same time
    [11] = { action_type = 9, delay = 0, lines_combine_ids = { 3, 2 } },
}
MonsterActionConfig.rows = rows

local function number(name)
    return function(id)
        local row = rows[id]
        if row then return row[name] or 0 end
    end
end

local function list(name)
    return function(id)
        local row = rows[id]
        if row then return row[name] or {} end
    end
end

MonsterActionConfig.action_type = number("action_type")
MonsterActionConfig.delay = number("delay")
MonsterActionConfig.delay_time = number("delay_time")
for _, name in ipairs({ "line_arg", "circle_arg", "rect_arg", "rad_arg", "closedline_arg", "combination_ids",
    "lines_moveBy", "lines_combine_ids" }) do
    MonsterActionConfig[name] = list(name)
end
