// The engine's Lua engine: owns the one process-wide LuaJIT state (standard libraries open)
// and runs script files found on the asset search paths, loaded from a buffer.
#pragma once

#include <string>

struct lua_State;

namespace eng {

class LuaEngine {
public:
    static LuaEngine& getInstance();

    LuaEngine(const LuaEngine&) = delete;
    LuaEngine& operator=(const LuaEngine&) = delete;

    // The shared state; created on first use and closed at process exit.
    lua_State* getLuaState();

    // Runs an asset script ("luaConfig/X.lua") in the shared state. A file outside the asset
    // search paths is refused; load and run errors are logged with Lua's message. False on failure.
    bool executeScriptFile(const std::string& name);
    // Runs a chunk of Lua source; `chunkName` names it in error messages.
    bool executeString(const std::string& source, const std::string& chunkName);

private:
    LuaEngine() = default;
    ~LuaEngine();

    lua_State* m_state = nullptr;
};

}  // namespace eng
