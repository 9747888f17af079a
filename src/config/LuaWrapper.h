// The bridge to the Lua configuration scripts: loads them into the engine's shared state,
// binds configuration functions once by registry reference, and calls them with typed
// arguments, converting the single result to text, int or a list of ints.
// Main thread only: results point into the Lua state or into shared buffers.
#pragma once

#include <cstdarg>
#include <string>
#include <unordered_map>
#include <vector>

struct lua_State;

class LuaWrapper {
public:
    // Selects the result conversion for one result type.
    template <class T>
    struct _TYPE {};

    // Every qualified name ("Table.func") ever bound; only used to spot a second binding.
    static std::unordered_map<std::string, int> RegistLuaFuncMap;
    // Registry reference -> qualified name, for diagnostics.
    static std::unordered_map<int, std::string> Id2FuncNameMap;

    // Runs the twelve configuration scripts in their fixed order. Always true.
    static bool loadLuaFiles();
    // Runs one script in the shared state; its outcome is only logged. Always true.
    static bool loadLuaFile(const char* path);
    // Binds every configuration table, in the order the scripts were loaded.
    static void initLuaCfg();

    // Binds table.func (or the global func) and returns its registry reference; -1 when missing.
    static int getLuaFuncID(lua_State* L, const char* table, const char* func);
    // Pushes the function (and the table beneath it when a table is named); nil when missing.
    static void getLuaFuncOnStack(lua_State* L, const char* table, const char* func);
    // Records the qualified name; logs "duplicated register!!!" for a second binding.
    static void registTestFunc(std::unordered_map<std::string, int>& map, const char* table,
                               const char* func);

    // Calls the function under `ref`. `fmt` holds one code per argument: i c I C d f l b s.
    // T is const char*, int or std::vector<int>&; failures give "", -1 or an empty list.
    template <class T>
    static T fastCallLuaFunc(lua_State* L, int ref, const char* fmt, ...);
    // The same, looking the function up by name at every call (list results only).
    template <class T>
    static T call_Func_In_Lua(lua_State* L, const char* table, const char* func, const char* fmt, ...);

    // Result conversions of the value on top of the stack; `ref` and `name` only label diagnostics.
    static const char* _getTypeRes(lua_State* L, _TYPE<const char*>, int ref);
    static int _getTypeRes(lua_State* L, _TYPE<int>, int ref);
    // Fills and returns the by-reference list buffer; valid until the next list call by reference.
    static std::vector<int>& _getTypeRes(lua_State* L, _TYPE<std::vector<int>&>, int ref);
    // Fills and returns the by-name list buffer; valid until the next list call by name.
    static std::vector<int>& _getNamedListRes(lua_State* L);

    static const char* _fallbackRes(_TYPE<const char*>) { return ""; }
    static int _fallbackRes(_TYPE<int>) { return -1; }
    static std::vector<int>& _fallbackRes(_TYPE<std::vector<int>&>);

    // Pushes the message handler and returns its index; the stack is later cut back below it.
    static int pushErrorHandler(lua_State* L);
    // Pushes the function stored under `ref`.
    static void pushFuncByRef(lua_State* L, int ref);
    // Pushes the arguments of `fmt` and runs the protected call; on failure leaves nil as the result.
    static void invoke(lua_State* L, int handler, const char* fmt, va_list* args, bool allowInt64);
    static void restoreStack(lua_State* L, int handler);
};

template <class T>
T LuaWrapper::fastCallLuaFunc(lua_State* L, int ref, const char* fmt, ...) {
    if (!L) return _fallbackRes(_TYPE<T>());
    int h = pushErrorHandler(L);
    pushFuncByRef(L, ref);
    va_list args;
    va_start(args, fmt);
    invoke(L, h, fmt, &args, true);
    va_end(args);
    T res = _getTypeRes(L, _TYPE<T>(), ref);
    restoreStack(L, h);
    return res;
}

// Only the list form is used by name; the others are left undefined on purpose.
template <>
inline std::vector<int>& LuaWrapper::call_Func_In_Lua<std::vector<int>&>(lua_State* L, const char* table,
                                                                         const char* func, const char* fmt,
                                                                         ...) {
    if (!L) return _fallbackRes(_TYPE<std::vector<int>&>());
    int h = pushErrorHandler(L);
    getLuaFuncOnStack(L, table, func);
    va_list args;
    va_start(args, fmt);
    invoke(L, h, fmt, &args, false);
    va_end(args);
    std::vector<int>& res = _getNamedListRes(L);
    restoreStack(L, h);
    return res;
}
