/*
 * Turns table lookups in the Lua configuration into plain structs, one bridge call for each field.
 * The calls go through the state and function references held by the table classes, so those must
 * be filled before any row is read. Rows lead to one another by id: a level's monsterConfigId
 * opens its content, whose triples carry motion ids and look ids for motionRow and lookRow.
 */
#include "config/ConfigRows.h"

#include "config/ConfigTables.h"
#include "config/LuaWrapper.h"

namespace cfg {
namespace {

// Building a std::string copies the characters, so the row does not depend on how long Lua keeps
// its own text.
std::string text(lua_State* L, int ref, int id) {
    return LuaWrapper::fastCallLuaFunc<const char*>(L, ref, "i", id);
}
int number(lua_State* L, int ref, int id) {
    return LuaWrapper::fastCallLuaFunc<int>(L, ref, "i", id);
}
// Returning by value copies the vector the bridge hands out by reference, which lets passContent
// hold twelve lists side by side.
std::vector<int> list(lua_State* L, int ref, int id) {
    return LuaWrapper::fastCallLuaFunc<std::vector<int>&>(L, ref, "i", id);
}

}  // namespace

PassRow passRow(int id) {
    using C = STPassConfigure;
    PassRow r;
    r.mapPath = text(C::m_L, C::m_keyMap_Path, id);
    r.monsterConfigId = number(C::m_L, C::m_keyMonster_Config_Id, id);
    r.retryCostStone = number(C::m_L, C::m_keyRetry_Cost_Stone, id);
    r.exp = number(C::m_L, C::m_keyExp, id);
    r.bestTime = number(C::m_L, C::m_keyBest_Time, id);
    r.themeId = number(C::m_L, C::m_keyTheme_Id, id);
    r.position = list(C::m_L, C::m_keyPosition, id);
    return r;
}

PassContent passContent(int id) {
    using C = PassMonsterConfigure;
    // The position in this array is the monster kind, in the same order as kLooks in
    // monsterLookId. A new kind needs an entry in both and a larger kMonsterKinds. The array is
    // not static because the references are runtime values, and a static copy would keep those of
    // the first call.
    const int kinds[PassContent::kMonsterKinds] = {
        C::m_keyMonster_Typea, C::m_keyMonster_Typeb, C::m_keyMonster_Typec, C::m_keyMonster_Typed,
        C::m_keyMonster_Typee, C::m_keyMonster_Typef, C::m_keyMonster_Typeg};
    PassContent r;
    r.startPosition = list(C::m_L, C::m_keyStart_Position, id);
    r.desTarget = list(C::m_L, C::m_keyDes_Target, id);
    for (int k = 0; k < PassContent::kMonsterKinds; ++k) r.monsters[k] = list(C::m_L, kinds[k], id);
    r.coins = list(C::m_L, C::m_keyCoins, id);
    r.stones = list(C::m_L, C::m_keyStones, id);
    r.targets = list(C::m_L, C::m_keyTargets, id);
    return r;
}

int monsterLookId(int kind) {
    // The look ids jump after the fourth kind, so they are listed, not computed: kind 3 gives 10,
    // kind 4 gives 43, and kind 7 is out of range and gives -1.
    static const int kLooks[PassContent::kMonsterKinds] = {7, 8, 9, 10, 43, 44, 45};
    return kind >= 0 && kind < PassContent::kMonsterKinds ? kLooks[kind] : -1;
}

// Reads the arguments of every motion shape whatever the action type is, and leaves the choice to
// the caller. That makes eleven bridge calls, so keep the row instead of reading it again each
// frame.
MotionRow motionRow(int id) {
    using C = MonsterActionConfigure;
    MotionRow r;
    r.actionType = number(C::m_L, C::m_keyAction_Type, id);
    r.delay = number(C::m_L, C::m_keyDelay, id);
    r.lineArg = list(C::m_L, C::m_keyLine_Arg, id);
    r.circleArg = list(C::m_L, C::m_keyCircle_Arg, id);
    r.rectArg = list(C::m_L, C::m_keyRect_Arg, id);
    r.radArg = list(C::m_L, C::m_keyRad_Arg, id);
    r.closedlineArg = list(C::m_L, C::m_keyClosedline_Arg, id);
    r.delayTime = number(C::m_L, C::m_keyDelay_Time, id);
    r.combinationIds = list(C::m_L, C::m_keyCombination_Ids, id);
    r.linesMoveBy = list(C::m_L, C::m_keyLines_Moveby, id);
    r.linesCombineIds = list(C::m_L, C::m_keyLines_Combine_Ids, id);
    return r;
}

// The id can come from monsterLookId or from the first number of a stone or target triple.
LookRow lookRow(int id) {
    using C = UIAnimationConfigure;
    LookRow r;
    r.iconPath = text(C::m_L, C::m_keyIcon_Path, id);
    r.animationName = text(C::m_L, C::m_keyAnimation_Name, id);
    r.delta = number(C::m_L, C::m_keyDelta, id);
    r.scale = list(C::m_L, C::m_keyScale, id);
    return r;
}

MoveLookRow moveLookRow(int id) {
    using C = UIMoveAnimationConfigure;
    MoveLookRow r;
    r.staticAnimationName = text(C::m_L, C::m_keyStatic_Animation_Name, id);
    r.comeAnimationName = text(C::m_L, C::m_keyCome_Animation_Name, id);
    r.desStaticAnimationName = text(C::m_L, C::m_keyDes_Static_Animation_Name, id);
    r.backAnimationName = text(C::m_L, C::m_keyBack_Animation_Name, id);
    r.comeDelta = list(C::m_L, C::m_keyCome_Delta, id);
    r.backDelta = list(C::m_L, C::m_keyBack_Delta, id);
    return r;
}

SkillRow skillRow(int id) {
    using C = SkillConfigure;
    SkillRow r;
    r.typeId = number(C::m_L, C::m_keyType_Id, id);
    r.level = number(C::m_L, C::m_keyLevel, id);
    r.cd = number(C::m_L, C::m_keyCd, id);
    r.effectTime = number(C::m_L, C::m_keyEffect_Time, id);
    r.buyCostStones = number(C::m_L, C::m_keyBuy_Cost_Stones, id);
    r.useableIconPath = text(C::m_L, C::m_keyUseable_Icon_Path, id);
    r.unuseableIconPath = text(C::m_L, C::m_keyUnuseable_Icon_Path, id);
    return r;
}

// Each id in the list is a key for skillRow.
std::vector<int> skillIds() {
    return LuaWrapper::fastCallLuaFunc<std::vector<int>&>(SkillConfigure::m_L, SkillConfigure::m_keyGetids,
                                                          "");
}

int systemValue(const char* key) {
    // The letter describes the argument to the bridge, "s" for a string key and "i" for an integer
    // id, so it must change together with the argument's type.
    return LuaWrapper::fastCallLuaFunc<int>(SystemDataConfigure::m_L, SystemDataConfigure::m_keyValue, "s",
                                            key);
}

int valueOfStone() {
    // A missing key gives the bridge's -1, so check the value before using it as a price.
    return systemValue("value_of_stone");
}

std::string soundPath(const char* name) {
    return LuaWrapper::fastCallLuaFunc<const char*>(MusicEffectConfigure::m_L,
                                                    MusicEffectConfigure::m_keyPath_Value, "s", name);
}

std::string noticeText(int id) {
    return LuaWrapper::fastCallLuaFunc<const char*>(SpecialTextConfigure::m_L,
                                                    SpecialTextConfigure::m_keyContent, "i", id);
}

}  // namespace cfg
