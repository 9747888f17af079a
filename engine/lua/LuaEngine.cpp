/*
 * Resolves a script name to a real path, checks that path against the search folders, reads the
 * file and passes its text to executeString, which compiles and runs it. Chunks share one state,
 * so globals set by one script are visible to the next.
 */
#include "engine/lua/LuaEngine.h"

#include <lua.hpp>

#include <climits>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/resource/FileUtils.h"

namespace eng {
namespace {

std::string canonical(const std::string& path) {
    char buf[PATH_MAX];
    // realpath also fails when the path does not exist, so an empty result covers missing files
    // and folders.
    if (!::realpath(path.c_str(), buf)) return "";
    return buf;
}

// True when `file` (canonical) lies inside one of the asset search paths, so that a
// name such as "../../etc/x" or an absolute path cannot run a script from elsewhere.
bool underSearchPaths(const std::string& file) {
    for (const auto& dir : FileUtils::getInstance().getSearchPaths()) {
        std::string root = canonical(dir);
        if (root.empty()) continue;
        // The closing slash makes the prefix match whole folder names: without it, root
        // /data/assets would also accept /data/assets2/x.lua.
        if (root.back() != '/') root += '/';
        if (file.compare(0, root.size(), root) == 0) return true;
    }
    return false;
}

}  // namespace

LuaEngine& LuaEngine::getInstance() {
    static LuaEngine instance;
    return instance;
}

LuaEngine::~LuaEngine() {
    if (m_state) lua_close(m_state);
}

lua_State* LuaEngine::getLuaState() {
    if (!m_state) {
        m_state = luaL_newstate();
        if (!m_state) {
            logLine("lua: cannot create the Lua state");
            return nullptr;
        }
        luaL_openlibs(m_state);
    }
    return m_state;
}

bool LuaEngine::executeString(const std::string& source, const std::string& chunkName) {
    lua_State* L = getLuaState();
    if (!L) return false;
    // Going back to this level at the end removes the error message and leaves the stack as the
    // caller had it.
    int top = lua_gettop(L);
    // The "@" tells Lua that the chunk name is a file name, so messages read "name:line:".
    std::string chunk = "@" + chunkName;
    int rc = luaL_loadbuffer(L, source.data(), source.size(), chunk.c_str());
    if (rc == 0) rc = lua_pcall(L, 0, 0, 0);
    if (rc != 0) {
        const char* msg = lua_tostring(L, -1);
        logLine("lua: error in %s: %s", chunkName.c_str(), msg ? msg : "(no message)");
    }
    lua_settop(L, top);
    return rc == 0;
}

bool LuaEngine::executeScriptFile(const std::string& name) {
    std::string full = FileUtils::getInstance().fullPathForFilename(name);
    if (full.empty()) {
        logLine("lua: script not found: %s", name.c_str());
        return false;
    }
    std::string real = canonical(full);
    if (real.empty() || !underSearchPaths(real)) {
        logLine("lua: refused script outside the asset folders: %s", name.c_str());
        return false;
    }
    std::string source;
    // Reads the resolved path that passed the check, while error messages show the name as it was
    // asked for.
    if (!FileUtils::getInstance().getFileData(real, source)) return false;
    return executeString(source, name);
}

}  // namespace eng
