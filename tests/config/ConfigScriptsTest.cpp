// The shipped configuration scripts: they run under plain LuaJIT, every function the game binds
// exists, and their rows hold together (ids without gaps, rows that name existing rows).
#include <gtest/gtest.h>
#include <lua.hpp>

#include <cstdio>
#include <set>
#include <string>

#include "ConfigTestSupport.h"
#include "config/ConfigLists.h"
#include "config/ConfigRows.h"
#include "config/ConfigTables.h"
#include "config/LuaWrapper.h"
#include "engine/lua/LuaEngine.h"

namespace {

// Runs a shell command and returns all it prints to standard output. `status` receives what pclose
// reports, which is a wait status and not a plain exit code: exit code 1 reads as 256 on Linux, so
// only a comparison with 0 is meaningful. When the pipe cannot be opened, `status` is -1 and the
// text is empty.
std::string runCommand(const std::string& cmd, int& status) {
    std::string out;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) {
        status = -1;
        return out;
    }
    // fgets hands over at most 511 characters at a time, so a longer line arrives in pieces and
    // the appends join it again. Reading goes on to the end of the output before pclose waits for
    // the command.
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    status = ::pclose(p);
    return out;
}

TEST(ConfigScripts, RunUnderPlainLuaJIT) {
    std::string src = GD_SOURCE_DIR;
    int status = 0;
    // popen captures standard output only. The 2>&1 at the end of the command folds Lua's error
    // messages into `out`, so a failing run prints its cause with the expectation.
    std::string out =
        runCommand("luajit " + src + "/tests/config/check_scripts.lua " + src + "/assets 2>&1", status);
    EXPECT_EQ(status, 0) << out;
    // Exit code 0 alone would also come from a script that stopped early without an error, so the
    // closing message must appear too.
    EXPECT_NE(out.find("config scripts ok"), std::string::npos) << out;
}

// The table copies the static reference numbers when it is initialised, so the scripts have to be
// loaded and bound before it. A function newly bound in C++ is checked only once it has a row
// here.
TEST(ConfigScripts, EveryBoundFunctionExists) {
    cfgtest::loadGameConfig();
    struct Bound {
        // Serves only as the label of a failure. The check reads `ref` and does not look the
        // function up by this name.
        const char* name;
        int ref;
    } refs[] = {
        {"map_path", STPassConfigure::m_keyMap_Path},
        {"monster_config_id", STPassConfigure::m_keyMonster_Config_Id},
        {"retry_cost_stone", STPassConfigure::m_keyRetry_Cost_Stone},
        {"exp", STPassConfigure::m_keyExp},
        {"best_time", STPassConfigure::m_keyBest_Time},
        {"theme_id", STPassConfigure::m_keyTheme_Id},
        {"position", STPassConfigure::m_keyPosition},
        {"start_position", PassMonsterConfigure::m_keyStart_Position},
        {"des_target", PassMonsterConfigure::m_keyDes_Target},
        {"monster_typeA", PassMonsterConfigure::m_keyMonster_Typea},
        {"monster_typeB", PassMonsterConfigure::m_keyMonster_Typeb},
        {"monster_typeC", PassMonsterConfigure::m_keyMonster_Typec},
        {"monster_typeD", PassMonsterConfigure::m_keyMonster_Typed},
        {"monster_typeE", PassMonsterConfigure::m_keyMonster_Typee},
        {"monster_typeF", PassMonsterConfigure::m_keyMonster_Typef},
        {"monster_typeG", PassMonsterConfigure::m_keyMonster_Typeg},
        {"coins", PassMonsterConfigure::m_keyCoins},
        {"stones", PassMonsterConfigure::m_keyStones},
        {"targets", PassMonsterConfigure::m_keyTargets},
        {"action_type", MonsterActionConfigure::m_keyAction_Type},
        {"delay", MonsterActionConfigure::m_keyDelay},
        {"line_arg", MonsterActionConfigure::m_keyLine_Arg},
        {"circle_arg", MonsterActionConfigure::m_keyCircle_Arg},
        {"rect_arg", MonsterActionConfigure::m_keyRect_Arg},
        {"rad_arg", MonsterActionConfigure::m_keyRad_Arg},
        {"closedline_arg", MonsterActionConfigure::m_keyClosedline_Arg},
        {"delay_time", MonsterActionConfigure::m_keyDelay_Time},
        {"combination_ids", MonsterActionConfigure::m_keyCombination_Ids},
        {"lines_moveBy", MonsterActionConfigure::m_keyLines_Moveby},
        {"lines_combine_ids", MonsterActionConfigure::m_keyLines_Combine_Ids},
        {"icon_path", UIAnimationConfigure::m_keyIcon_Path},
        {"animation_name", UIAnimationConfigure::m_keyAnimation_Name},
        {"delta", UIAnimationConfigure::m_keyDelta},
        {"scale", UIAnimationConfigure::m_keyScale},
        {"static_animation_name", UIMoveAnimationConfigure::m_keyStatic_Animation_Name},
        {"come_animation_name", UIMoveAnimationConfigure::m_keyCome_Animation_Name},
        {"des_static_animation_name", UIMoveAnimationConfigure::m_keyDes_Static_Animation_Name},
        {"back_animation_name", UIMoveAnimationConfigure::m_keyBack_Animation_Name},
        {"come_delta", UIMoveAnimationConfigure::m_keyCome_Delta},
        {"back_delta", UIMoveAnimationConfigure::m_keyBack_Delta},
        {"getIds", SkillConfigure::m_keyGetids},
        {"type_id", SkillConfigure::m_keyType_Id},
        {"level", SkillConfigure::m_keyLevel},
        {"cd", SkillConfigure::m_keyCd},
        {"effect_time", SkillConfigure::m_keyEffect_Time},
        {"buy_cost_stones", SkillConfigure::m_keyBuy_Cost_Stones},
        {"useable_icon_path", SkillConfigure::m_keyUseable_Icon_Path},
        {"unuseable_icon_path", SkillConfigure::m_keyUnuseable_Icon_Path},
        {"value", SystemDataConfigure::m_keyValue},
        {"simplified_chinese", StringConfigure::m_keySimplified_Chinese},
        {"traditional_chinese", StringConfigure::m_keyTraditional_Chinese},
        {"English", StringConfigure::m_keyEnglish},
        {"simplified_chinese_path", SpritePathConfigure::m_keySimplified_Chinese_Path},
        {"traditional_chinese_path", SpritePathConfigure::m_keyTraditional_Chinese_Path},
        {"English_path", SpritePathConfigure::m_keyEnglish_Path},
        {"content", SpecialTextConfigure::m_keyContent},
        {"path_value", MusicEffectConfigure::m_keyPath_Value},
    };
    // -1 equals LUA_REFNIL, the reference luaL_ref returns when the value to store is nil.
    for (const auto& b : refs) EXPECT_NE(b.ref, -1) << b.name;
    EXPECT_NE(STPassConfigure::m_L, nullptr);
    // A Lua registry reference has meaning only in the state that created it, so the bound
    // functions must be called in the engine's own state.
    EXPECT_EQ(STPassConfigure::m_L, eng::LuaEngine::getInstance().getLuaState());
}

TEST(ConfigScripts, LevelsRunFromOneWithoutGapsAndNameRealRows) {
    cfgtest::loadGameConfig();
    std::vector<int> ids = pass_cfg::getAllPassIds();
    // Stops the test here, because begin() and rbegin() of an empty set must not be dereferenced
    // below.
    ASSERT_FALSE(ids.empty());
    std::set<int> sorted(ids.begin(), ids.end());
    // Three checks together prove the ids are exactly 1 to n in whatever order they are listed: no
    // duplicates, smallest 1, largest n. For {1, 2, 4} the size is 3 but the largest is 4, so the
    // gap at 3 is caught.
    EXPECT_EQ(sorted.size(), ids.size());
    EXPECT_EQ(*sorted.begin(), 1);
    EXPECT_EQ(*sorted.rbegin(), static_cast<int>(ids.size()));
    for (int id : ids) {
        SCOPED_TRACE("level " + std::to_string(id));
        cfg::PassRow row = cfg::passRow(id);
        EXPECT_FALSE(row.mapPath.empty());
        // Themes change every 15 levels and stop at 4. Level 15 gives 14 / 15 + 1 = 1, level 16
        // gives 2, level 46 gives 4, and level 61 would give 5 but is held at 4.
        EXPECT_EQ(row.themeId, std::min(4, (id - 1) / 15 + 1));
        EXPECT_EQ(row.position.size(), 2u);
        EXPECT_GT(row.bestTime, 0);
        EXPECT_GE(row.exp, 0);
        EXPECT_GE(row.retryCostStone, 0);
        // The content is found through the row's monsterConfigId, not through the level id, so
        // this also follows the link between the two tables.
        cfg::PassContent c = cfg::passContent(row.monsterConfigId);
        EXPECT_EQ(c.startPosition.size(), 2u);
        EXPECT_EQ(c.desTarget.size(), 3u);
        // Coins are a flat list read in pairs, stones and targets flat lists read in threes. A
        // remainder means an entry lost or gained a number, which would shift all entries after
        // it.
        EXPECT_EQ(c.coins.size() % 2, 0u);
        EXPECT_EQ(c.stones.size() % 3, 0u);
        EXPECT_FALSE(c.targets.empty());
        EXPECT_EQ(c.targets.size() % 3, 0u);
        // The first number of each triple is a look id, which must lead to a row with an icon.
        // Writing i + 2 < size, and not i < size - 2, keeps the unsigned size from wrapping round
        // when a list has fewer than two numbers.
        for (size_t i = 0; i + 2 < c.targets.size(); i += 3)
            EXPECT_FALSE(cfg::lookRow(c.targets[i]).iconPath.empty());
        for (size_t i = 0; i + 2 < c.stones.size(); i += 3)
            EXPECT_FALSE(cfg::lookRow(c.stones[i]).iconPath.empty());
        // Each monster kind is again a flat list of triples, here with a motion id in third place.
        // A kind without monsters is allowed: 0 % 3 is 0 and the inner loop does not run.
        for (const auto& kind : c.monsters) {
            EXPECT_EQ(kind.size() % 3, 0u);
            for (size_t i = 0; i + 2 < kind.size(); i += 3) {
                int type = cfg::motionRow(kind[i + 2]).actionType;
                EXPECT_GE(type, 1) << "motion " << kind[i + 2];
                EXPECT_LE(type, 9) << "motion " << kind[i + 2];
            }
        }
    }
}

TEST(ConfigScripts, LooksSkillsAndNumbersTheGameRelyOn) {
    cfgtest::loadGameConfig();
    // Look ids that must stay in the table whatever else changes there.
    for (int look : {1, 7, 8, 9, 10, 11, 43, 44, 45}) {
        cfg::LookRow row = cfg::lookRow(look);
        EXPECT_FALSE(row.iconPath.empty()) << "look " << look;
        EXPECT_GE(row.delta, 0) << "look " << look;
    }
    // A missing look reads as an empty icon path and a delta of -1. That is why the loop above can
    // tell a real row from a missing one by a filled path and a delta of at least 0.
    EXPECT_EQ(cfg::lookRow(999).iconPath, "");
    EXPECT_EQ(cfg::lookRow(999).delta, -1);

    std::vector<int> skills = cfg::skillIds();
    for (int id : {101, 201, 301}) EXPECT_NE(std::find(skills.begin(), skills.end(), id), skills.end()) << id;
    // Collects (type, level) pairs so that the grid check below does not depend on how skill ids
    // are numbered.
    std::set<std::pair<int, int>> kindLevels;
    for (int id : skills) {
        cfg::SkillRow s = cfg::skillRow(id);
        kindLevels.insert({s.typeId, s.level});
        EXPECT_GT(s.cd, 0) << id;
        EXPECT_GT(s.effectTime, 0) << id;
    }
    // All nine pairs of types 1 to 3 and levels 1 to 3 must occur. Further types or levels would
    // pass unnoticed, and so would two ids sharing a pair, since the set keeps one.
    for (int kind = 1; kind <= 3; ++kind)
        for (int level = 1; level <= 3; ++level)
            EXPECT_TRUE(kindLevels.count({kind, level})) << kind << "/" << level;

    EXPECT_GT(cfg::valueOfStone(), 0);
    // An unknown name reads as -1 and raises no error.
    EXPECT_EQ(cfg::systemValue("no_such_value"), -1);

    std::vector<int> notices = specialText_cfg::getAllSpecialTextIds();
    // Without this an empty list would let the loop below pass having checked nothing.
    ASSERT_FALSE(notices.empty());
    for (int id : notices) EXPECT_EQ(cfg::noticeText(id).size(), 2u) << "notice " << id;

    cfg::MoveLookRow mover = cfg::moveLookRow(1);
    EXPECT_EQ(mover.comeDelta.size(), 4u);
    EXPECT_EQ(mover.backDelta.size(), 4u);
    EXPECT_FALSE(mover.comeAnimationName.empty());
}

}  // namespace
