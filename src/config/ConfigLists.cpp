/*
 * Fetches each id list by calling a named Lua function through the bridge. The vector is returned
 * by reference, not copied, so a caller that keeps or changes it should copy it.
 */
#include "config/ConfigLists.h"

#include "config/LuaWrapper.h"
#include "engine/lua/LuaEngine.h"

std::vector<int>& pass_cfg::getAllPassIds() {
    return LuaWrapper::call_Func_In_Lua<std::vector<int>&>(eng::LuaEngine::getInstance().getLuaState(),
                                                           "STPass_cfg", "getAllPassIds", "");
}

std::vector<int>& specialText_cfg::getAllSpecialTextIds() {
    return LuaWrapper::call_Func_In_Lua<std::vector<int>&>(eng::LuaEngine::getInstance().getLuaState(),
                                                           "specialText_cfg", "getAllSpecialTextIds", "");
}
