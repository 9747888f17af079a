-- Two-byte characters that the typewriter text keeps whole as one token (a full stop
-- is always kept whole as well). Read through specialText_cfg.getAllSpecialTextIds.
SpecialTextConfig = {}

local rows = {
    [1] = "×",
    [2] = "·",
    [3] = "°",
    [4] = "é",
    [5] = "±",
}
SpecialTextConfig.rows = rows

function SpecialTextConfig.content(id)
    return rows[id]
end
