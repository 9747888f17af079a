// The configuration table classes: one per Lua table, holding the shared state and the registry
// reference of every field, bound once by init(). Readers call LuaWrapper::fastCallLuaFunc with them.
#pragma once

struct lua_State;

class SpecialTextConfigure {
public:
    static void init();
    static lua_State* m_L;
    static int m_keyContent;  // "content"
};

class StringConfigure {
public:
    static void init();
    static lua_State* m_L;
    static int m_keySimplified_Chinese;   // "simplified_chinese"
    static int m_keyTraditional_Chinese;  // "traditional_chinese"
    static int m_keyEnglish;              // "English"
};

class STPassConfigure {
public:
    static void init();
    static lua_State* m_L;
    static int m_keyMap_Path;           // "map_path"
    static int m_keyMonster_Config_Id;  // "monster_config_id"
    static int m_keyRetry_Cost_Stone;   // "retry_cost_stone"
    static int m_keyExp;                // "exp"
    static int m_keyBest_Time;          // "best_time"
    static int m_keyTheme_Id;           // "theme_id"
    static int m_keyPosition;           // "position"
};

class PassMonsterConfigure {
public:
    static void init();
    static lua_State* m_L;
    static int m_keyStart_Position;  // "start_position"
    static int m_keyDes_Target;      // "des_target"
    static int m_keyMonster_Typea;   // "monster_typeA"
    static int m_keyMonster_Typeb;   // "monster_typeB"
    static int m_keyMonster_Typec;   // "monster_typeC"
    static int m_keyMonster_Typed;   // "monster_typeD"
    static int m_keyMonster_Typee;   // "monster_typeE"
    static int m_keyMonster_Typef;   // "monster_typeF"
    static int m_keyMonster_Typeg;   // "monster_typeG"
    static int m_keyCoins;           // "coins"
    static int m_keyStones;          // "stones"
    static int m_keyTargets;         // "targets"
};

class MonsterActionConfigure {
public:
    static void init();
    static lua_State* m_L;
    static int m_keyAction_Type;        // "action_type"
    static int m_keyDelay;              // "delay"
    static int m_keyLine_Arg;           // "line_arg"
    static int m_keyCircle_Arg;         // "circle_arg"
    static int m_keyRect_Arg;           // "rect_arg"
    static int m_keyRad_Arg;            // "rad_arg"
    static int m_keyClosedline_Arg;     // "closedline_arg"
    static int m_keyDelay_Time;         // "delay_time"
    static int m_keyCombination_Ids;    // "combination_ids"
    static int m_keyLines_Moveby;       // "lines_moveBy"
    static int m_keyLines_Combine_Ids;  // "lines_combine_ids"
};

class UIAnimationConfigure {
public:
    static void init();
    static lua_State* m_L;
    static int m_keyIcon_Path;       // "icon_path"
    static int m_keyAnimation_Name;  // "animation_name"
    static int m_keyDelta;           // "delta"
    static int m_keyScale;           // "scale"
};

class SystemDataConfigure {
public:
    static void init();
    static lua_State* m_L;
    static int m_keyValue;  // "value"
};

class SkillConfigure {
public:
    static void init();
    static lua_State* m_L;
    static int m_keyGetids;               // "getIds"
    static int m_keyType_Id;              // "type_id"
    static int m_keyLevel;                // "level"
    static int m_keyCd;                   // "cd"
    static int m_keyEffect_Time;          // "effect_time"
    static int m_keyBuy_Cost_Stones;      // "buy_cost_stones"
    static int m_keyUseable_Icon_Path;    // "useable_icon_path"
    static int m_keyUnuseable_Icon_Path;  // "unuseable_icon_path"
};

class UIMoveAnimationConfigure {
public:
    static void init();
    static lua_State* m_L;
    static int m_keyStatic_Animation_Name;      // "static_animation_name"
    static int m_keyCome_Animation_Name;        // "come_animation_name"
    static int m_keyDes_Static_Animation_Name;  // "des_static_animation_name"
    static int m_keyBack_Animation_Name;        // "back_animation_name"
    static int m_keyCome_Delta;                 // "come_delta"
    static int m_keyBack_Delta;                 // "back_delta"
};

class MusicEffectConfigure {
public:
    static void init();
    static lua_State* m_L;
    static int m_keyPath_Value;  // "path_value"
};

class SpritePathConfigure {
public:
    static void init();
    static lua_State* m_L;
    static int m_keySimplified_Chinese_Path;   // "simplified_chinese_path"
    static int m_keyTraditional_Chinese_Path;  // "traditional_chinese_path"
    static int m_keyEnglish_Path;              // "English_path"
};
