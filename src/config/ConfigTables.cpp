/*
 * Binds the game's configuration tables to C++. Each class mirrors one global Lua table: its
 * init() takes the shared Lua state from the engine and has LuaWrapper::getLuaFuncID turn each
 * function name into a registry reference, kept in a static member. Later calls push the function
 * by that integer and skip the lookup by name. The scripts must have run first, because init()
 * sees just the globals present at that moment. LuaWrapper::initLuaCfg runs the init() methods one
 * after another.
 */
#include "config/ConfigTables.h"

#include "config/LuaWrapper.h"
#include "engine/lua/LuaEngine.h"

// The header only declares these static members; without a definition here the program would not
// link. The pointer is null until init() runs, and the state belongs to the engine.
lua_State* SpecialTextConfigure::m_L = nullptr;
// -1 is also LUA_REFNIL, which getLuaFuncID returns for a function it cannot find. An unbound
// member and a missing function therefore behave alike: pushFuncByRef finds nil and logs it.
int SpecialTextConfigure::m_keyContent = -1;

// Stores a reference to the function SpecialTextConfig.content, not its result, so the Lua code
// runs anew on each later call. Running init() again logs the name as a duplicate and takes a
// fresh reference.
void SpecialTextConfigure::init() {
    m_L = eng::LuaEngine::getInstance().getLuaState();
    m_keyContent = LuaWrapper::getLuaFuncID(m_L, "SpecialTextConfig", "content");
}

lua_State* StringConfigure::m_L = nullptr;
int StringConfigure::m_keySimplified_Chinese = -1;
int StringConfigure::m_keyTraditional_Chinese = -1;
int StringConfigure::m_keyEnglish = -1;

// The lookups are independent: if one function is missing, its member gets -1 and the others still
// bind. getTextByKey picks one of the three by the current language.
void StringConfigure::init() {
    m_L = eng::LuaEngine::getInstance().getLuaState();
    m_keySimplified_Chinese = LuaWrapper::getLuaFuncID(m_L, "StringConfig", "simplified_chinese");
    m_keyTraditional_Chinese = LuaWrapper::getLuaFuncID(m_L, "StringConfig", "traditional_chinese");
    // Lua names are case-sensitive, and this one starts with a capital, unlike its two neighbours.
    m_keyEnglish = LuaWrapper::getLuaFuncID(m_L, "StringConfig", "English");
}

lua_State* STPassConfigure::m_L = nullptr;
int STPassConfigure::m_keyMap_Path = -1;
int STPassConfigure::m_keyMonster_Config_Id = -1;
int STPassConfigure::m_keyRetry_Cost_Stone = -1;
int STPassConfigure::m_keyExp = -1;
int STPassConfigure::m_keyBest_Time = -1;
int STPassConfigure::m_keyTheme_Id = -1;
int STPassConfigure::m_keyPosition = -1;

// The registry keeps the bound functions alive even if a script later replaces the STPassConfig
// table. The members would then go on calling the old functions until init() runs again.
void STPassConfigure::init() {
    m_L = eng::LuaEngine::getInstance().getLuaState();
    m_keyMap_Path = LuaWrapper::getLuaFuncID(m_L, "STPassConfig", "map_path");
    m_keyMonster_Config_Id = LuaWrapper::getLuaFuncID(m_L, "STPassConfig", "monster_config_id");
    m_keyRetry_Cost_Stone = LuaWrapper::getLuaFuncID(m_L, "STPassConfig", "retry_cost_stone");
    m_keyExp = LuaWrapper::getLuaFuncID(m_L, "STPassConfig", "exp");
    m_keyBest_Time = LuaWrapper::getLuaFuncID(m_L, "STPassConfig", "best_time");
    m_keyTheme_Id = LuaWrapper::getLuaFuncID(m_L, "STPassConfig", "theme_id");
    m_keyPosition = LuaWrapper::getLuaFuncID(m_L, "STPassConfig", "position");
}

lua_State* PassMonsterConfigure::m_L = nullptr;
// The type members end in a lower-case letter where the Lua names end in a capital:
// m_keyMonster_Typea belongs to monster_typeA. The string passed in init() decides what is bound.
int PassMonsterConfigure::m_keyStart_Position = -1;
int PassMonsterConfigure::m_keyDes_Target = -1;
int PassMonsterConfigure::m_keyMonster_Typea = -1;
int PassMonsterConfigure::m_keyMonster_Typeb = -1;
int PassMonsterConfigure::m_keyMonster_Typec = -1;
int PassMonsterConfigure::m_keyMonster_Typed = -1;
int PassMonsterConfigure::m_keyMonster_Typee = -1;
int PassMonsterConfigure::m_keyMonster_Typef = -1;
int PassMonsterConfigure::m_keyMonster_Typeg = -1;
int PassMonsterConfigure::m_keyCoins = -1;
int PassMonsterConfigure::m_keyStones = -1;
int PassMonsterConfigure::m_keyTargets = -1;

// A new field needs three matching edits: the declaration in the header, the -1 definition above
// and a lookup here. A member without a lookup would keep -1 and read as a missing function.
void PassMonsterConfigure::init() {
    m_L = eng::LuaEngine::getInstance().getLuaState();
    m_keyStart_Position = LuaWrapper::getLuaFuncID(m_L, "PassMonsterConfig", "start_position");
    m_keyDes_Target = LuaWrapper::getLuaFuncID(m_L, "PassMonsterConfig", "des_target");
    m_keyMonster_Typea = LuaWrapper::getLuaFuncID(m_L, "PassMonsterConfig", "monster_typeA");
    m_keyMonster_Typeb = LuaWrapper::getLuaFuncID(m_L, "PassMonsterConfig", "monster_typeB");
    m_keyMonster_Typec = LuaWrapper::getLuaFuncID(m_L, "PassMonsterConfig", "monster_typeC");
    m_keyMonster_Typed = LuaWrapper::getLuaFuncID(m_L, "PassMonsterConfig", "monster_typeD");
    m_keyMonster_Typee = LuaWrapper::getLuaFuncID(m_L, "PassMonsterConfig", "monster_typeE");
    m_keyMonster_Typef = LuaWrapper::getLuaFuncID(m_L, "PassMonsterConfig", "monster_typeF");
    m_keyMonster_Typeg = LuaWrapper::getLuaFuncID(m_L, "PassMonsterConfig", "monster_typeG");
    m_keyCoins = LuaWrapper::getLuaFuncID(m_L, "PassMonsterConfig", "coins");
    m_keyStones = LuaWrapper::getLuaFuncID(m_L, "PassMonsterConfig", "stones");
    m_keyTargets = LuaWrapper::getLuaFuncID(m_L, "PassMonsterConfig", "targets");
}

lua_State* MonsterActionConfigure::m_L = nullptr;
int MonsterActionConfigure::m_keyAction_Type = -1;
int MonsterActionConfigure::m_keyDelay = -1;
int MonsterActionConfigure::m_keyLine_Arg = -1;
int MonsterActionConfigure::m_keyCircle_Arg = -1;
int MonsterActionConfigure::m_keyRect_Arg = -1;
int MonsterActionConfigure::m_keyRad_Arg = -1;
int MonsterActionConfigure::m_keyClosedline_Arg = -1;
int MonsterActionConfigure::m_keyDelay_Time = -1;
int MonsterActionConfigure::m_keyCombination_Ids = -1;
int MonsterActionConfigure::m_keyLines_Moveby = -1;
int MonsterActionConfigure::m_keyLines_Combine_Ids = -1;

void MonsterActionConfigure::init() {
    // Assigned first because every lookup below passes it on; with a null state getLuaFuncID
    // returns -1 without looking.
    m_L = eng::LuaEngine::getInstance().getLuaState();
    m_keyAction_Type = LuaWrapper::getLuaFuncID(m_L, "MonsterActionConfig", "action_type");
    m_keyDelay = LuaWrapper::getLuaFuncID(m_L, "MonsterActionConfig", "delay");
    m_keyLine_Arg = LuaWrapper::getLuaFuncID(m_L, "MonsterActionConfig", "line_arg");
    m_keyCircle_Arg = LuaWrapper::getLuaFuncID(m_L, "MonsterActionConfig", "circle_arg");
    m_keyRect_Arg = LuaWrapper::getLuaFuncID(m_L, "MonsterActionConfig", "rect_arg");
    m_keyRad_Arg = LuaWrapper::getLuaFuncID(m_L, "MonsterActionConfig", "rad_arg");
    m_keyClosedline_Arg = LuaWrapper::getLuaFuncID(m_L, "MonsterActionConfig", "closedline_arg");
    m_keyDelay_Time = LuaWrapper::getLuaFuncID(m_L, "MonsterActionConfig", "delay_time");
    m_keyCombination_Ids = LuaWrapper::getLuaFuncID(m_L, "MonsterActionConfig", "combination_ids");
    m_keyLines_Moveby = LuaWrapper::getLuaFuncID(m_L, "MonsterActionConfig", "lines_moveBy");
    m_keyLines_Combine_Ids = LuaWrapper::getLuaFuncID(m_L, "MonsterActionConfig", "lines_combine_ids");
}

lua_State* UIAnimationConfigure::m_L = nullptr;
int UIAnimationConfigure::m_keyIcon_Path = -1;
int UIAnimationConfigure::m_keyAnimation_Name = -1;
int UIAnimationConfigure::m_keyDelta = -1;
int UIAnimationConfigure::m_keyScale = -1;

// The table name is part of the name getLuaFuncID records, so UIAnimationConfig.delta cannot clash
// with a delta function of another table.
void UIAnimationConfigure::init() {
    m_L = eng::LuaEngine::getInstance().getLuaState();
    m_keyIcon_Path = LuaWrapper::getLuaFuncID(m_L, "UIAnimationConfig", "icon_path");
    m_keyAnimation_Name = LuaWrapper::getLuaFuncID(m_L, "UIAnimationConfig", "animation_name");
    m_keyDelta = LuaWrapper::getLuaFuncID(m_L, "UIAnimationConfig", "delta");
    m_keyScale = LuaWrapper::getLuaFuncID(m_L, "UIAnimationConfig", "scale");
}

lua_State* SystemDataConfigure::m_L = nullptr;
int SystemDataConfigure::m_keyValue = -1;

// Leaves the Lua stack as it was, since getLuaFuncID resets the top after each lookup.
void SystemDataConfigure::init() {
    m_L = eng::LuaEngine::getInstance().getLuaState();
    m_keyValue = LuaWrapper::getLuaFuncID(m_L, "SystemDataConfig", "value");
}

lua_State* SkillConfigure::m_L = nullptr;
int SkillConfigure::m_keyGetids = -1;
int SkillConfigure::m_keyType_Id = -1;
int SkillConfigure::m_keyLevel = -1;
int SkillConfigure::m_keyCd = -1;
int SkillConfigure::m_keyEffect_Time = -1;
int SkillConfigure::m_keyBuy_Cost_Stones = -1;
int SkillConfigure::m_keyUseable_Icon_Path = -1;
int SkillConfigure::m_keyUnuseable_Icon_Path = -1;

void SkillConfigure::init() {
    m_L = eng::LuaEngine::getInstance().getLuaState();
    // Bound like the rest: a reference says nothing about the result type, which the reading call
    // chooses by its template argument.
    m_keyGetids = LuaWrapper::getLuaFuncID(m_L, "SkillConfig", "getIds");
    m_keyType_Id = LuaWrapper::getLuaFuncID(m_L, "SkillConfig", "type_id");
    m_keyLevel = LuaWrapper::getLuaFuncID(m_L, "SkillConfig", "level");
    m_keyCd = LuaWrapper::getLuaFuncID(m_L, "SkillConfig", "cd");
    m_keyEffect_Time = LuaWrapper::getLuaFuncID(m_L, "SkillConfig", "effect_time");
    m_keyBuy_Cost_Stones = LuaWrapper::getLuaFuncID(m_L, "SkillConfig", "buy_cost_stones");
    m_keyUseable_Icon_Path = LuaWrapper::getLuaFuncID(m_L, "SkillConfig", "useable_icon_path");
    m_keyUnuseable_Icon_Path = LuaWrapper::getLuaFuncID(m_L, "SkillConfig", "unuseable_icon_path");
}

lua_State* UIMoveAnimationConfigure::m_L = nullptr;
int UIMoveAnimationConfigure::m_keyStatic_Animation_Name = -1;
int UIMoveAnimationConfigure::m_keyCome_Animation_Name = -1;
int UIMoveAnimationConfigure::m_keyDes_Static_Animation_Name = -1;
int UIMoveAnimationConfigure::m_keyBack_Animation_Name = -1;
int UIMoveAnimationConfigure::m_keyCome_Delta = -1;
int UIMoveAnimationConfigure::m_keyBack_Delta = -1;

// If the script was not loaded, the global table is nil, each lookup logs "no target table" and
// all six members end as -1.
void UIMoveAnimationConfigure::init() {
    m_L = eng::LuaEngine::getInstance().getLuaState();
    m_keyStatic_Animation_Name =
        LuaWrapper::getLuaFuncID(m_L, "UIMoveAnimationConfig", "static_animation_name");
    m_keyCome_Animation_Name = LuaWrapper::getLuaFuncID(m_L, "UIMoveAnimationConfig", "come_animation_name");
    m_keyDes_Static_Animation_Name =
        LuaWrapper::getLuaFuncID(m_L, "UIMoveAnimationConfig", "des_static_animation_name");
    m_keyBack_Animation_Name = LuaWrapper::getLuaFuncID(m_L, "UIMoveAnimationConfig", "back_animation_name");
    m_keyCome_Delta = LuaWrapper::getLuaFuncID(m_L, "UIMoveAnimationConfig", "come_delta");
    m_keyBack_Delta = LuaWrapper::getLuaFuncID(m_L, "UIMoveAnimationConfig", "back_delta");
}

lua_State* MusicEffectConfigure::m_L = nullptr;
int MusicEffectConfigure::m_keyPath_Value = -1;

// Binding does not run the Lua function, so an error inside path_value shows up only when it is
// called.
void MusicEffectConfigure::init() {
    m_L = eng::LuaEngine::getInstance().getLuaState();
    m_keyPath_Value = LuaWrapper::getLuaFuncID(m_L, "MusicEffectConfig", "path_value");
}

lua_State* SpritePathConfigure::m_L = nullptr;
int SpritePathConfigure::m_keySimplified_Chinese_Path = -1;
int SpritePathConfigure::m_keyTraditional_Chinese_Path = -1;
int SpritePathConfigure::m_keyEnglish_Path = -1;

// Same pattern as StringConfigure, with one path function per language; getSpritePathByKey makes
// the choice.
void SpritePathConfigure::init() {
    m_L = eng::LuaEngine::getInstance().getLuaState();
    m_keySimplified_Chinese_Path =
        LuaWrapper::getLuaFuncID(m_L, "SpritePathConfig", "simplified_chinese_path");
    m_keyTraditional_Chinese_Path =
        LuaWrapper::getLuaFuncID(m_L, "SpritePathConfig", "traditional_chinese_path");
    m_keyEnglish_Path = LuaWrapper::getLuaFuncID(m_L, "SpritePathConfig", "English_path");
}
