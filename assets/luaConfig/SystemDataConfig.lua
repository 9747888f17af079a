-- Numbers of the game's economy, by key.
SystemDataConfig = {}

local values = {
    value_of_stone = 100, -- coins that buy one stone (never 0: it divides)
}

function SystemDataConfig.value(key)
    return values[key]
end
