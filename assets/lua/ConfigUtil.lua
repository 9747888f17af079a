-- Id lists over the configuration tables; loaded after every table script.
STPass_cfg = {}
specialText_cfg = {}

local function sortedIds(rows)
    local ids = {}
    for id in pairs(rows or {}) do
        if type(id) == "number" then ids[#ids + 1] = id end
    end
    table.sort(ids)
    return ids
end

function STPass_cfg.getAllPassIds()
    return sortedIds(STPassConfig and STPassConfig.rows)
end

function specialText_cfg.getAllSpecialTextIds()
    return sortedIds(SpecialTextConfig and SpecialTextConfig.rows)
end
