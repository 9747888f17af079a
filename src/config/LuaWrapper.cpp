/*
 * Runs the configuration scripts and calls their functions from C++. Set-up has two ordered steps:
 * loadLuaFiles executes the scripts, then initLuaCfg has the table classes turn function names
 * into registry references. The call helpers fit together in one order: pushErrorHandler,
 * pushFuncByRef, invoke to convert the arguments and run the function under lua_pcall, a
 * _getTypeRes overload to read the result, and restoreStack to clear up. Text and list results sit
 * in storage that later calls reuse, so callers copy what they want to keep.
 */
#include "config/LuaWrapper.h"

#include <lua.hpp>

#include <cmath>
#include <cstdint>
#include <string>

#include "config/ConfigTables.h"
#include "config/LuaDebuger.h"
#include "engine/base/Log.h"
#include "engine/lua/LuaEngine.h"
#include "engine/resource/FileUtils.h"

std::unordered_map<std::string, int> LuaWrapper::RegistLuaFuncMap;
std::unordered_map<int, std::string> LuaWrapper::Id2FuncNameMap;

namespace {

// Executed in this order. A table whose script is absent shows up later as missing functions, not
// as a load failure.
const char* const kScripts[] = {
    "luaConfig/SpecialTextConfig.lua",     "luaConfig/StringConfig.lua",
    "luaConfig/STPassConfig.lua",          "luaConfig/PassMonsterConfig.lua",
    "luaConfig/MonsterActionConfig.lua",   "luaConfig/UIAnimationConfig.lua",
    "luaConfig/SystemDataConfig.lua",      "luaConfig/SkillConfig.lua",
    "luaConfig/UIMoveAnimationConfig.lua", "luaConfig/MusicEffectConfig.lua",
    "luaConfig/SpritePathConfig.lua",      "lua/ConfigUtil.lua",
};

// Text results point into Lua strings. A string made by the call itself (a number turned
// into text, a string.format result) has no other holder, so the last few are kept
// reachable here; otherwise the collector could free them while the caller reads them.
const char* const kTextAnchor = "glimmer.textAnchor";
// A text stays held through the next 15 text results; the 16th reuses its slot.
const int kTextAnchorSlots = 16;

void anchorText(lua_State* L, int index) {
    static int slot = 0;
    // Made absolute before anything is pushed, since a negative index would then mean another
    // value: with 5 values on the stack, -1 becomes 5.
    index = index < 0 ? lua_gettop(L) + index + 1 : index;
    lua_getfield(L, LUA_REGISTRYINDEX, kTextAnchor);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_createtable(L, kTextAnchorSlots, 0);
        lua_pushvalue(L, -1);
        lua_setfield(L, LUA_REGISTRYINDEX, kTextAnchor);
    }
    lua_pushvalue(L, index);
    lua_rawseti(L, -2, slot + 1);
    slot = (slot + 1) % kTextAnchorSlots;
    lua_pop(L, 1);
}

// Truncation toward zero; values outside the int range saturate instead of overflowing.
int truncateToInt(lua_Number n) {
    // NaN fails both comparisons below, and casting it to int is undefined.
    if (std::isnan(n)) return 0;
    if (n >= 2147483647.0) return INT32_MAX;
    if (n <= -2147483648.0) return INT32_MIN;
    return static_cast<int>(n);
}

std::string nameOfRef(int ref) {
    auto it = LuaWrapper::Id2FuncNameMap.find(ref);
    return it == LuaWrapper::Id2FuncNameMap.end() ? std::string() : it->second;
}

void typeDiagnostic(int ref, const char* expected) {
    eng::logDebug("ERROR: call lua function = [%d]%s return value type is not: %s", ref,
                  nameOfRef(ref).c_str(), expected);
}

// Runs inside a protected call so that an __index metamethod that raises cannot escape.
int fillList(lua_State* L) {
    // readList passes the list at index 1 and the target vector at 2. Elements that are not
    // numbers become 0: {4, "7", "x", 2.9} gives 4, 7, 0, 2.
    auto* out = static_cast<std::vector<int>*>(lua_touserdata(L, 2));
    int n = static_cast<int>(lua_objlen(L, 1));
    out->reserve(static_cast<size_t>(n));
    for (int i = 1; i <= n; ++i) {
        lua_pushinteger(L, i);
        lua_gettable(L, 1);
        out->push_back(truncateToInt(lua_tonumber(L, -1)));
        lua_pop(L, 1);
    }
    return 0;
}

void readList(lua_State* L, std::vector<int>& out) {
    out.clear();
    if (!lua_istable(L, -1)) return;
    int top = lua_gettop(L);
    lua_pushcfunction(L, fillList);
    lua_pushvalue(L, top);
    lua_pushlightuserdata(L, &out);
    if (lua_pcall(L, 2, 0, 0) != 0) {
        eng::logDebug("list result could not be read: %s", lua_tostring(L, -1) ? lua_tostring(L, -1) : "");
        // Drops the elements read before the error, so a list is either complete or empty.
        out.clear();
    }
    lua_settop(L, top);
}

}  // namespace

bool LuaWrapper::loadLuaFiles() {
    eng::logDebug("loadLuaFiles begin...");
    for (const char* path : kScripts) loadLuaFile(path);
    eng::logDebug("loadLuaFiles end");
    return true;
}

// Returns true for a file that is not found as well; the result does not tell whether the script
// ran.
bool LuaWrapper::loadLuaFile(const char* path) {
    std::string full = eng::FileUtils::getInstance().fullPathForFilename(path ? path : "");
    if (full.empty()) return true;
    eng::LuaEngine::getInstance().executeScriptFile(full);
    return true;
}

void LuaWrapper::initLuaCfg() {
    eng::logDebug("initLuaCfg begin...");
    SpecialTextConfigure::init();
    StringConfigure::init();
    STPassConfigure::init();
    PassMonsterConfigure::init();
    MonsterActionConfigure::init();
    UIAnimationConfigure::init();
    SystemDataConfigure::init();
    SkillConfigure::init();
    UIMoveAnimationConfigure::init();
    MusicEffectConfigure::init();
    SpritePathConfigure::init();
    eng::logDebug("initLuaCfg end");
}

void LuaWrapper::registTestFunc(std::unordered_map<std::string, int>& map, const char* table,
                                const char* func) {
    std::string name = (table && *table) ? std::string(table) + "." + (func ? func : "") : (func ? func : "");
    if (map.count(name)) eng::logLine("duplicated register!!!");
    map.emplace(name, 1);
}

// Leaves the candidate on top, above the table if one was named, so the stack grows by one or two
// values and the caller must restore it. The top may be nil or another non-function value.
void LuaWrapper::getLuaFuncOnStack(lua_State* L, const char* table, const char* func) {
    const char* fn = func ? func : "";
    if (table && *table) {
        lua_getglobal(L, table);
        if (!lua_istable(L, -1)) {
            eng::logDebug("call lua function fail, no target table %s %s", table, fn);
            lua_pushnil(L);
            return;
        }
        lua_pushstring(L, fn);
        // The raw lookup ignores metatables, so a function inherited through __index is not found.
        lua_rawget(L, -2);
        if (!lua_isfunction(L, -1))
            eng::logDebug("call lua function fail, no target function %s %s", table, fn);
        return;
    }
    lua_getglobal(L, fn);
    if (!lua_isfunction(L, -1)) eng::logDebug("call lua function fail, no target function %s", fn);
}

int LuaWrapper::getLuaFuncID(lua_State* L, const char* table, const char* func) {
    registTestFunc(RegistLuaFuncMap, table, func);
    if (!L) return LUA_REFNIL;
    int top = lua_gettop(L);
    getLuaFuncOnStack(L, table, func);
    // Only functions are worth a reference; anything else reads as missing.
    if (!lua_isfunction(L, -1)) {
        lua_pop(L, 1);
        lua_pushnil(L);
    }
    // luaL_ref pops the value; for nil it stores nothing and returns LUA_REFNIL.
    int ref = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_settop(L, top);
    std::string name = (table && *table) ? std::string(table) + "." + (func ? func : "") : (func ? func : "");
    Id2FuncNameMap.emplace(ref, name);
    return ref;
}

// The handler must go on the stack before the function: invoke gives its index to lua_pcall, and
// restoreStack cuts the stack just below it.
int LuaWrapper::pushErrorHandler(lua_State* L) {
    lua_pushcfunction(L, LuaDebuger::errorHandler);
    return lua_gettop(L);
}

void LuaWrapper::pushFuncByRef(lua_State* L, int ref) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
    if (!lua_isfunction(L, -1)) eng::logDebug("call lua function fail, no target function %d", ref);
}

// Expects the function on top of the stack and pushes one argument per format character, even
// after an unsupported one: "sxi" passes the string, nil and nil. Leaves exactly one value, nil if
// the call failed.
void LuaWrapper::invoke(lua_State* L, int handler, const char* fmt, va_list* args, bool allowInt64) {
    int nargs = 0;
    bool stop = false;
    for (const char* p = fmt; p && *p; ++p, ++nargs) {
        if (stop) {
            lua_pushnil(L);
            continue;
        }
        switch (*p) {
            case 'i':
            case 'c':
                // Variadic calls promote char to int and float to double, so those are the types
                // va_arg must read.
                lua_pushnumber(L, va_arg(*args, int));
                break;
            case 'I':
            case 'C':
                lua_pushnumber(L, va_arg(*args, unsigned));
                break;
            case 'd':
            case 'f':
                lua_pushnumber(L, va_arg(*args, double));
                break;
            case 'b':
                lua_pushboolean(L, va_arg(*args, int) != 0);
                break;
            case 's': {
                const char* s = va_arg(*args, const char*);
                lua_pushstring(L, s ? s : "");
                break;
            }
            case 'l':
                if (allowInt64) {
                    // With Lua's default double numbers, whole values are exact up to 2^53.
                    lua_pushnumber(L, static_cast<lua_Number>(va_arg(*args, int64_t)));
                    break;
                }
                [[fallthrough]];
            default:
                // The rest of the variadic list cannot be read safely past an unknown code.
                eng::logDebug("call lua function: unsupported argument code '%c'", *p);
                lua_pushnil(L);
                stop = true;
                break;
        }
    }
    if (lua_pcall(L, nargs, 1, handler) != 0) {
        lua_pop(L, 1);
        lua_pushnil(L);
    }
}

void LuaWrapper::restoreStack(lua_State* L, int handler) {
    lua_settop(L, handler - 1);
}

const char* LuaWrapper::_getTypeRes(lua_State* L, _TYPE<const char*>, int ref) {
    if (!lua_isstring(L, -1)) {
        typeDiagnostic(ref, "string");
        return "";
    }
    // lua_tostring turns a number into a string in place, so it must run before anchorText, which
    // would otherwise hold the number and not its text.
    const char* s = lua_tostring(L, -1);
    anchorText(L, -1);
    return s;
}

int LuaWrapper::_getTypeRes(lua_State* L, _TYPE<int>, int ref) {
    // Numeric strings pass too: "12" gives 12. A returned -1 can be a real value or mean a wrong
    // type; the log tells them apart.
    if (!lua_isnumber(L, -1)) {
        typeDiagnostic(ref, "int32");
        return -1;
    }
    return truncateToInt(lua_tonumber(L, -1));
}

std::vector<int>& LuaWrapper::_getTypeRes(lua_State* L, _TYPE<std::vector<int>&>, int ref) {
    // One vector serves every call of this overload, so a second list overwrites the first. A
    // non-table result gives an empty list without a diagnostic.
    static std::vector<int> s_vecRes;
    readList(L, s_vecRes);
    return s_vecRes;
}

std::vector<int>& LuaWrapper::_getNamedListRes(lua_State* L) {
    // Separate from the vector above, so the two kinds of list result do not overwrite each other.
    static std::vector<int> s_vecRes;
    readList(L, s_vecRes);
    return s_vecRes;
}

std::vector<int>& LuaWrapper::_fallbackRes(_TYPE<std::vector<int>&>) {
    static std::vector<int> s_empty;
    // Cleared each time because the caller gets a writable reference and may have filled it.
    s_empty.clear();
    return s_empty;
}
