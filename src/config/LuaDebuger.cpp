/*
 * Turns a Lua error into a traceback: errorHandler prints the message, walks the call stack
 * through printFrameToStrm until a level does not exist, then logs the text and returns it, so
 * lua_pcall leaves it as the error value.
 */
#include "config/LuaDebuger.h"

#include <lua.hpp>

#include <cstdio>
#include <sstream>

#include "engine/base/Log.h"

int LuaDebuger::errorHandler(lua_State* L) {
    const char* msg = lua_tostring(L, 1);
    // Copied before the lua_pop below, after which Lua may free the string.
    std::string message = msg ? msg : "(error object is not a string)";
    std::printf("%s\n", message.c_str());
    std::fflush(stdout);
    lua_pop(L, 1);

    std::ostringstream trace;
    trace << message << "\n";
    for (unsigned level = 0; printFrameToStrm(L, level, trace); ++level) {
    }
    eng::logDebug("%s", trace.str().c_str());
    lua_pushstring(L, trace.str().c_str());
    return 1;
}

int LuaDebuger::printFrameToStrm(lua_State* L, unsigned level, std::ostream& out) {
    lua_Debug ar;
    if (lua_getstack(L, static_cast<int>(level), &ar) == 0) return 0;
    lua_getinfo(L, "nSl", &ar);
    // A line reads like "1content @StringConfig.lua:14"; the line number is added just for code
    // loaded from a file, whose source starts with '@'.
    out << level << (ar.name ? ar.name : "(trunk)") << " " << ar.source;
    if (ar.source[0] == '@') out << ":" << ar.currentline;
    out << "\n";
    return 1;
}
