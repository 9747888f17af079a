-- Moving decorations: rest, travel out, rest at the far point, travel back, with an animation
-- for each leg. come_delta / back_delta: rest ms, dx and dy in 32 px units, speed px/s.
UIMoveAnimationConfig = {}

local function mover(name, come, back)
    return {
        static_animation_name = name .. "_static",
        come_animation_name = name .. "_come",
        des_static_animation_name = name .. "_des_static",
        back_animation_name = name .. "_back",
        come_delta = come,
        back_delta = back,
    }
end

local rows = {
    [1] = mover("fish", { 1000, 8, 0, 64 }, { 1000, -8, 0, 64 }),
    [2] = mover("camel", { 2000, 6, 0, 40 }, { 2000, -6, 0, 40 }),
    [3] = mover("bird", { 1500, 0, 6, 80 }, { 1500, 0, -6, 80 }),
    [4] = mover("penguin", { 1200, 5, 0, 48 }, { 1200, -5, 0, 48 }),
}
UIMoveAnimationConfig.rows = rows

local function field(name)
    return function(id)
        local row = rows[id]
        if row then return row[name] end
    end
end

for _, name in ipairs({ "static_animation_name", "come_animation_name", "des_static_animation_name",
    "back_animation_name", "come_delta", "back_delta" }) do
    UIMoveAnimationConfig[name] = field(name)
end
