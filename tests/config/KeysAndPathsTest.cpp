// Every text key, image key and sound name the game's code asks for exists in all three
// languages (or in the sound table), and every file the tables name exists in the built assets.
// The scan reads src/, so it keeps checking as screens are added.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <lua.hpp>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "ConfigTestSupport.h"
#include "config/ConfigLists.h"
#include "config/ConfigRows.h"
#include "config/ConfigTables.h"
#include "config/LuaWrapper.h"
#include "engine/lua/LuaEngine.h"

namespace {

namespace fs = std::filesystem;

// Checks names against the loaded Lua tables from two sides. Regular expressions collect the
// literal keys used under src/, and each must resolve to a non-empty text or path; then the files
// and animations that the tables name are looked for in the built assets. Each test calls
// loadGameConfig() first, because the lookups go through the shared Lua state and the function
// refs bound there. A hit keeps its file and line, so a failure points at the place that uses the
// key. Asset tests skip when the folder they need has not been built.
struct Use {
    std::string name;
    std::string where;
};

// Every match of `pattern`'s first group in the sources under src/.
std::vector<Use> scanSources(const std::regex& pattern) {
    // The pattern must have a first group, since that is what gets stored, and must fit on one
    // line, since lines are matched separately. A name used in several places is listed once for
    // each use.
    std::vector<Use> uses;
    for (const auto& entry : fs::recursive_directory_iterator(std::string(GD_SOURCE_DIR) + "/src")) {
        std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            for (std::sregex_iterator it(line.begin(), line.end(), pattern), end; it != end; ++it)
                uses.push_back({(*it)[1].str(), entry.path().filename().string() + ":" + std::to_string(n)});
    }
    return uses;
}

// Calls the bound Lua function with one string argument. Returning std::string gives the caller
// its own copy and makes comparisons with "" compare text, not pointers.
std::string call(int ref, const std::string& key) {
    return LuaWrapper::fastCallLuaFunc<const char*>(StringConfigure::m_L, ref, "s", key.c_str());
}

// The strings of a Lua list global such as MusicEffectConfig.effect_names.
std::vector<std::string> luaStrings(const char* table, const char* field) {
    // Keeps the Lua stack balanced: every push below has its pop. lua_getglobal pushes a value
    // even for an unknown name, so the last pop is unconditional. A missing table or field gives
    // an empty list, which the caller has to notice.
    lua_State* L = eng::LuaEngine::getInstance().getLuaState();
    std::vector<std::string> out;
    lua_getglobal(L, table);
    if (lua_istable(L, -1)) {
        lua_getfield(L, -1, field);
        // Lua lists start at 1. The table test comes before lua_objlen and ends the loop at once
        // when the field is absent.
        for (int i = 1; lua_istable(L, -1) && i <= static_cast<int>(lua_objlen(L, -1)); ++i) {
            lua_rawgeti(L, -1, i);
            if (lua_isstring(L, -1)) out.push_back(lua_tostring(L, -1));
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return out;
}

// A path that does not exist makes stat fail and counts as false, so callers need no separate
// existence test.
bool isDir(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isFile(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

TEST(KeysUsedInCode, TextKeysExistInAllThreeLanguages) {
    cfgtest::loadGameConfig();
    // The "re" delimiter is needed because the pattern itself contains )" and would end a plain
    // raw string early. Only keys written as literals in the call are matched.
    std::regex call_re(R"re(getTextByKey\(\s*"([^"]+)")re");
    for (const auto& use : scanSources(call_re)) {
        EXPECT_NE(call(StringConfigure::m_keySimplified_Chinese, use.name), "")
            << use.name << " at " << use.where;
        EXPECT_NE(call(StringConfigure::m_keyTraditional_Chinese, use.name), "")
            << use.name << " at " << use.where;
        EXPECT_NE(call(StringConfigure::m_keyEnglish, use.name), "") << use.name << " at " << use.where;
    }
}

TEST(KeysUsedInCode, ImageKeysExistInAllThreeLanguages) {
    cfgtest::loadGameConfig();
    std::regex call_re(R"re(getSpritePathByKey\(\s*"([^"]+)")re");
    for (const auto& use : scanSources(call_re)) {
        // Two plain char pointers would be compared by address, so the expected side is a
        // std::string to force a comparison of the text.
        for (int ref :
             {SpritePathConfigure::m_keySimplified_Chinese_Path,
              SpritePathConfigure::m_keyTraditional_Chinese_Path, SpritePathConfigure::m_keyEnglish_Path})
            EXPECT_NE(LuaWrapper::fastCallLuaFunc<const char*>(SpritePathConfigure::m_L, ref, "s",
                                                               use.name.c_str()),
                      std::string())
                << use.name << " at " << use.where;
    }
}

TEST(KeysUsedInCode, SoundNamesExistInTheSoundTable) {
    cfgtest::loadGameConfig();
    // Sound names are passed to the play calls, and buttons name their click sounds; any
    // literal shaped like a sound name counts (stored setting keys, "key_...", aside).
    std::regex call_re(R"re("([a-z0-9_]+_(?:effect[0-9]*|music))")re");
    // The pattern allows digits after "effect" but not after "music". It also fits stored settings
    // such as key_b_effect, which are not sounds, hence the skip by prefix.
    for (const auto& use : scanSources(call_re)) {
        if (use.name.rfind("key_", 0) == 0) continue;
        EXPECT_NE(cfg::soundPath(use.name.c_str()), "") << use.name << " at " << use.where;
    }
}

TEST(KeysUsedInCode, TextsAreShortAndShareTheirPlaceholders) {
    cfgtest::loadGameConfig();
    lua_State* L = eng::LuaEngine::getInstance().getLuaState();
    std::vector<std::string> keys;
    lua_getglobal(L, "StringConfig");
    lua_getfield(L, -1, "texts");
    // lua_next needs the previous key left on the stack, so each round pops only the value. The
    // key's type is tested before lua_tostring, which would turn a number key into a string in
    // place and confuse the next step.
    for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1))
        if (lua_type(L, -2) == LUA_TSTRING) keys.push_back(lua_tostring(L, -2));
    // Only the two tables are left to pop, since lua_next removes the last key when it ends.
    lua_pop(L, 2);
    // Stops here if the table is nearly empty; otherwise the loop below would pass without
    // checking much.
    ASSERT_GT(keys.size(), 40u);
    std::regex placeholder("%[sd]");
    // Reduces a text to its placeholders in order, so one with a string, a number and a string
    // gives "%s%d%s". Order matters because format arguments are matched by position, and a
    // translation that swaps two would read the wrong type.
    auto placeholders = [&](const std::string& s) {
        std::string seq;
        for (std::sregex_iterator it(s.begin(), s.end(), placeholder), end; it != end; ++it) seq += it->str();
        return seq;
    };
    for (const auto& key : keys) {
        if (key.rfind("test_", 0) == 0) continue;
        std::string zh = call(StringConfigure::m_keySimplified_Chinese, key);
        std::string tw = call(StringConfigure::m_keyTraditional_Chinese, key);
        std::string en = call(StringConfigure::m_keyEnglish, key);
        for (const auto* t : {&zh, &tw, &en}) {
            EXPECT_FALSE(t->empty()) << key;
            // size() counts bytes, not characters. In UTF-8 a common Chinese character takes
            // three, so the limit is just under 100 of them.
            EXPECT_LT(t->size(), 300u) << key;
        }
        EXPECT_EQ(placeholders(zh), placeholders(en)) << key;
        EXPECT_EQ(placeholders(tw), placeholders(en)) << key;
    }
    struct Format {
        const char* key;
        const char* placeholders;
    } formats[] = {
        // challenge_tip shows the best score only: starting a level costs no stones, so it names no price.
        {"pass", "%d"},
        {"pass_tip", "%d%d"},
        {"challenge_tip", "%d"},
        {"pass_tip_one_target", "%d%d"},
        {"pass_tip_one_coin", "%d%d"},
        {"pass_tip_one_each", "%d%d"},
        {"open_theme_tip", "%d"},
        {"exchange_tip", "%d%d"},
        {"skill_not_open_stone_tip", "%s%d%s"},
        {"open_success", "%s"},
        {"upgrade_success", "%s"},
        {"open_theme_short_tip", "%d%d"}};
    // Checking English is enough, because the loop above already holds both Chinese texts to the
    // same sequence.
    for (const auto& f : formats)
        EXPECT_EQ(placeholders(call(StringConfigure::m_keyEnglish, f.key)), f.placeholders);
}

// Each family of files is checked once the built assets hold its folder, so the tables can
// name files that the art and the levels have not delivered yet without breaking the build.
TEST(PathsNamedByTables, ExistInTheBuiltAssets) {
    cfgtest::loadGameConfig();
    std::string root = GD_TEST_ASSETS;
    if (!isDir(root)) GTEST_SKIP() << "no built assets at " << root;
    // The folder only decides whether the family is checked. The file paths are relative to the
    // asset root, not to that folder.
    struct Family {
        std::string folder;
        std::vector<std::string> files;
    };
    std::vector<Family> families;

    Family looks{"ui/look", {}};
    // Tries a fixed range of ids and skips rows without an icon, so gaps in the numbering are
    // allowed. A look with an id above 200 would need a larger bound to be checked.
    for (int id = 1; id <= 200; ++id) {
        std::string icon = cfg::lookRow(id).iconPath;
        if (!icon.empty()) looks.files.push_back(icon);
    }
    families.push_back(looks);

    Family maps{"maps", {}};
    for (int id : std::vector<int>(pass_cfg::getAllPassIds())) maps.files.push_back(cfg::passRow(id).mapPath);
    families.push_back(maps);

    Family sounds{"sound", {}};
    for (const char* list : {"music_names", "effect_names"})
        for (const auto& name : luaStrings("MusicEffectConfig", list))
            sounds.files.push_back(cfg::soundPath(name.c_str()));
    families.push_back(sounds);

    std::vector<std::string> imageKeys = luaStrings("SpritePathConfig", "keys");
    struct Lang {
        const char* folder;
        int ref;
    } langs[] = {{"ui/zh-Hans", SpritePathConfigure::m_keySimplified_Chinese_Path},
                 {"ui/zh-Hant", SpritePathConfigure::m_keyTraditional_Chinese_Path},
                 {"ui/en", SpritePathConfigure::m_keyEnglish_Path}};
    // Every language is asked for the same keys, and each becomes its own family, so one
    // language's folder can be missing while the others are still checked.
    for (const auto& lang : langs) {
        Family f{lang.folder, {}};
        for (const auto& key : imageKeys)
            f.files.push_back(LuaWrapper::fastCallLuaFunc<const char*>(SpritePathConfigure::m_L, lang.ref,
                                                                       "s", key.c_str()));
        families.push_back(f);
    }

    Family skills{"ui/skill", {}};
    for (int id : cfg::skillIds()) {
        cfg::SkillRow s = cfg::skillRow(id);
        skills.files.push_back(s.useableIconPath);
        skills.files.push_back(s.unuseableIconPath);
    }
    families.push_back(skills);

    for (const auto& f : families) {
        // Runs before the folder test, so a table that yields no names fails even when its assets
        // have not been built.
        EXPECT_FALSE(f.files.empty()) << f.folder;
        if (!isDir(root + "/" + f.folder)) continue;
        for (const auto& file : f.files)
            EXPECT_TRUE(isFile(root + "/" + file)) << file << " (" << f.folder << ")";
    }
}

}  // namespace

namespace {

// Every animation a look or a moving decoration names is defined by one of the packs.
TEST(PathsNamedByTables, AnimationsExistInThePacks) {
    cfgtest::loadGameConfig();
    std::string dir = std::string(GD_TEST_ASSETS) + "/animation";
    if (!isDir(dir)) GTEST_SKIP() << "no built animation packs";
    std::set<std::string> defined;
    std::regex name_re("<name>([^<]+)</name>");
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".xml") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The match iterators point into this string, so it has to be a named variable that
        // outlives the loop.
        std::string s = text.str();
        for (std::sregex_iterator it(s.begin(), s.end(), name_re), end; it != end; ++it)
            defined.insert((*it)[1]);
    }
    // An empty set means no names were read from the packs at all; stopping here gives one clear
    // failure instead of one for every animation.
    ASSERT_FALSE(defined.empty());
    std::vector<std::string> named;
    for (int id = 1; id <= 200; ++id) named.push_back(cfg::lookRow(id).animationName);
    // A moving decoration can name up to four animations, and all of them go into the same list as
    // the looks.
    for (int id = 1; id <= 50; ++id) {
        cfg::MoveLookRow m = cfg::moveLookRow(id);
        for (const auto* n :
             {&m.staticAnimationName, &m.comeAnimationName, &m.desStaticAnimationName, &m.backAnimationName})
            named.push_back(*n);
    }
    for (const auto& name : named) {
        // An empty name means the row asks for no animation, so it is not an error.
        if (name.empty()) continue;
        EXPECT_TRUE(defined.count(name)) << name;
    }
}

}  // namespace
