// Runs the Lua configuration tables and checks every image, animation, sound and map they
// name against the manifest and the built assets: the tables build most paths at run time,
// so quoting alone would not find them.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "asset_index.h"
#include "manifest.h"
#include "reference_scan.h"

using namespace gdtest;

namespace {

// Runs the Lua tables in one Lua state and asks them for asset names instead of reading their
// source. The manifest is loaded first, because the image keys and sound names found in it are
// handed to Lua as globals. The kCollect chunk then calls the table functions and returns a flat
// list of tagged lines, which the C++ loop splits and checks one by one. Faults gather in a set
// and are printed together at the end, so one run shows them all.
const std::string kRoot = GD_TEST_ASSETS;
const std::string kSource = GD_SOURCE_DIR;

// Collects "kind<TAB>value" lines for everything the tables name.
const char* kCollect = R"lua(
local out = {}
local function add(kind, v)
    if type(v) == "string" and v ~= "" then out[#out + 1] = kind .. "\t" .. v end
end
local function call(t, f, ...)
    if type(t) == "table" and type(t[f]) == "function" then return t[f](...) end
end
for id = 1, 200 do
    add("file", call(UIAnimationConfig, "icon_path", id))
    add("anim", call(UIAnimationConfig, "animation_name", id))
    for _, f in ipairs({ "static_animation_name", "come_animation_name", "des_static_animation_name",
                         "back_animation_name" }) do
        add("anim", call(UIMoveAnimationConfig, f, id))
    end
end
local skills = call(SkillConfig, "getIds") or {}
for _, id in ipairs(skills) do
    add("file", call(SkillConfig, "useable_icon_path", id))
    add("file", call(SkillConfig, "unuseable_icon_path", id))
end
local passes = call(STPass_cfg, "getAllPassIds") or {}
for _, id in ipairs(passes) do add("file", call(STPassConfig, "map_path", id)) end
for _, key in ipairs(IMAGE_KEYS) do
    for _, f in ipairs({ "simplified_chinese_path", "traditional_chinese_path", "English_path" }) do
        add("image " .. key, call(SpritePathConfig, f, key))
    end
end
for _, name in ipairs(SOUND_NAMES) do add("sound " .. name, call(MusicEffectConfig, "path_value", name)) end
return out
)lua";

// Builds a Lua array, counted from 1, and stores it as a global, leaving the stack as it was:
// lua_rawseti pops the string and lua_setglobal pops the table. An empty vector gives an empty
// table, which ipairs in kCollect walks without error.
void pushStrings(lua_State* L, const char* global, const std::vector<std::string>& values) {
    lua_newtable(L);
    for (size_t i = 0; i < values.size(); ++i) {
        lua_pushstring(L, values[i].c_str());
        lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
    lua_setglobal(L, global);
}

}  // namespace

TEST(LuaReferences, EveryAssetTheTablesNameIsListedAndBuilt) {
    auto scripts = filesUnder(kSource + "/assets/luaConfig", {".lua"});
    if (scripts.empty()) GTEST_SKIP() << "no Lua configuration tables yet";
    std::sort(scripts.begin(), scripts.end());
    // These scripts run after the sorted luaConfig ones, in whatever order the directory walk
    // gives.
    for (const auto& f : filesUnder(kSource + "/assets/lua", {".lua"})) scripts.push_back(f);

    Manifest m = loadManifest(kSource + "/assets/manifest.txt");
    std::vector<std::string> keys, sounds;
    std::set<std::string> anims;
    for (const auto& e : m.entries) {
        const std::string pre = "ui/zh-Hans/";
        if (e.kind == "file" && e.name.compare(0, pre.size(), pre) == 0) {
            // Cuts the prefix and a four-character extension: "ui/zh-Hans/game_name.png" has 24
            // characters, so 24 - 11 - 4 = 9 are kept and the key is "game_name".
            keys.push_back(e.name.substr(pre.size(), e.name.size() - pre.size() - 4));
        }
        if (e.kind == "sound") sounds.push_back(e.name);
        if (e.kind == "anim") anims.insert(e.name);
    }
    AssetIndex packs = indexPacks(
        kRoot, {"animation/animation.xml", "animation/sea_animation.xml", "animation/snow_animation.xml",
                "animation/desert_animation.xml", "animation/forest_animation.xml"});

    lua_State* L = luaL_newstate();
    ASSERT_NE(L, nullptr);
    luaL_openlibs(L);
    for (const auto& s : scripts) {
        ASSERT_EQ(luaL_dofile(L, s.c_str()), 0) << lua_tostring(L, -1);
    }
    // Both globals must exist before kCollect runs, as ipairs on nil raises an error.
    pushStrings(L, "IMAGE_KEYS", keys);
    pushStrings(L, "SOUND_NAMES", sounds);
    // On success the collected table is left on top of the stack; on failure the error message is
    // there instead.
    ASSERT_EQ(luaL_dostring(L, kCollect), 0) << lua_tostring(L, -1);

    std::set<std::string> problems;  // one line per fault, however many rows repeat it
    size_t checked = 0;
    size_t n = lua_objlen(L, -1);
    for (size_t i = 1; i <= n; ++i) {
        lua_rawgeti(L, -1, static_cast<int>(i));
        // Copied into a std::string before the pop, since Lua may free its own string afterwards.
        // The pop also brings the table back to index -1 for the next round.
        std::string line = lua_tostring(L, -1);
        lua_pop(L, 1);
        auto tab = line.find('\t');
        std::string kind = line.substr(0, tab), value = line.substr(tab + 1);
        ++checked;
        if (kind == "anim") {
            if (!anims.count(value)) problems.insert("animation " + value + " is not in the manifest");
            if (!packs.animations.count(value)) problems.insert("animation " + value + " is in no pack");
            // An animation name is no path, so the file checks below do not apply to it.
            continue;
        }
        if (kind.compare(0, 6, "sound ") == 0) {
            std::string name = kind.substr(6);
            bool same = false;
            // Name and path must match within the same entry; the right file listed under another
            // sound name still counts as a fault.
            for (const auto& e : m.entries)
                same = same || (e.kind == "sound" && e.name == name && e.path == value);
            if (!same) problems.insert("sound " + name + " plays " + value + ", the manifest says otherwise");
        } else if (!m.hasFile(value)) {
            problems.insert(kind + ": " + value + " is not in the manifest");
        }
        // Reached by sounds, icons, maps and images alike, even when the manifest check above has
        // already failed.
        if (!std::filesystem::exists(kRoot + "/" + value))
            problems.insert(kind + ": " + value + " is not built");
    }
    lua_close(L);
    // kCollect skips tables and functions it cannot find, so without this check an empty list
    // would pass.
    EXPECT_GT(checked, 0u);
    std::string all;
    for (const auto& p : problems) all += "  " + p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}
