// The message handler of every protected configuration call: prints the error and builds a traceback.
#pragma once

#include <ostream>

struct lua_State;

class LuaDebuger {
public:
    virtual ~LuaDebuger() = default;

    // Installed under lua_pcall; writes the error message to standard output.
    static int errorHandler(lua_State* L);
    // Appends one traceback line for `level`; 0 when that level does not exist, else 1.
    static int printFrameToStrm(lua_State* L, unsigned level, std::ostream& out);
};
