// The bridge's binding, argument codes, result conversions, fallbacks and stack discipline.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <cstdint>
#include <sstream>

#include "ConfigTestSupport.h"
#include "config/LuaDebuger.h"
#include "config/LuaWrapper.h"
#include "engine/lua/LuaEngine.h"

namespace {

// Every test works on the engine singleton's one state, so a global set by one test stays for the
// next unless it is replaced.
lua_State* L() {
    return eng::LuaEngine::getInstance().getLuaState();
}

class LuaWrapperTest : public ::testing::Test {
protected:
    // Replaces the whole BridgeTest table before each test, so functions a test adds to it, such
    // as `traced`, don't reach the next one. `num` hands its argument back, which lets a test push
    // any number through the result conversion, and `args` joins its arguments with commas so
    // their count, order and Lua type can be read from one string.
    void SetUp() override {
        cfgtest::runLua(R"(
            BridgeTest = {
                twelve = function() return 12 end,
                text = function() return "hello" end,
                made = function(n) return string.rep("ab", n) end,
                num = function(x) return x end,
                seven = function() return "7" end,
                word = function() return "seven" end,
                list = function() return {3, 1, 2} end,
                list2 = function() return {9} end,
                none = function() return nil end,
                empty = function() return {} end,
                mixed = function() return {1.9, "4", "x", -2.5} end,
                boom = function() error("config exploded") end,
                args = function(...) local t = {} for i, v in ipairs({...}) do t[i] = tostring(v) end
                                     return table.concat(t, ",") end,
                notAFunction = 5,
            }
            function globalSeven() return 7 end
        )");
    }
    // Registers again on each call, so a test that needs the same reference more than once keeps
    // it in a variable.
    int bind(const char* func) { return LuaWrapper::getLuaFuncID(L(), "BridgeTest", func); }
};

TEST_F(LuaWrapperTest, MissingTableOrFunctionBindsToNilAndCallsFallBack) {
    struct Case {
        const char* table;
        // The rows differ in where the lookup fails: no such table, no such field, a field holding
        // the number 5, and two absent globals, since both "" and null as the table name mean a
        // global function.
        const char* func;
    } cases[] = {{"STPassConfigAbsent", "map_path"},
                 {"BridgeTest", "absent"},
                 {"BridgeTest", "notAFunction"},
                 {"", "globalAbsent"},
                 {nullptr, "alsoAbsent"}};
    for (const auto& c : cases) {
        int ref = LuaWrapper::getLuaFuncID(L(), c.table, c.func);
        EXPECT_EQ(ref, -1) << c.func;
        // The failed reference is passed on as it is, because callers don't check it. The result
        // type picks the fallback: "" for text, -1 for an int and an empty list for a vector.
        EXPECT_STREQ(LuaWrapper::fastCallLuaFunc<const char*>(L(), ref, "i", 1), "") << c.func;
        EXPECT_EQ(LuaWrapper::fastCallLuaFunc<int>(L(), ref, "i", 1), -1) << c.func;
        EXPECT_TRUE(LuaWrapper::fastCallLuaFunc<std::vector<int>&>(L(), ref, "i", 1).empty()) << c.func;
    }
}

TEST_F(LuaWrapperTest, ReadsBeforeBindingFallBack) {
    // A table class read before init() has no state yet.
    EXPECT_STREQ(LuaWrapper::fastCallLuaFunc<const char*>(nullptr, 3, "i", 1), "");
    // Reference 3 could be a real one, so the null state alone must lead to the fallback, before
    // any Lua call is made on it.
    EXPECT_EQ(LuaWrapper::fastCallLuaFunc<int>(nullptr, 3, "i", 1), -1);
    EXPECT_TRUE(LuaWrapper::fastCallLuaFunc<std::vector<int>&>(nullptr, 3, "i", 1).empty());
    EXPECT_TRUE(
        LuaWrapper::call_Func_In_Lua<std::vector<int>&>(nullptr, "STPass_cfg", "getAllPassIds", "").empty());
}

TEST_F(LuaWrapperTest, GlobalFunctionBindsWithoutTable) {
    EXPECT_EQ(LuaWrapper::fastCallLuaFunc<int>(L(), LuaWrapper::getLuaFuncID(L(), "", "globalSeven"), ""), 7);
}

TEST_F(LuaWrapperTest, TextAndIntConversions) {
    EXPECT_STREQ(LuaWrapper::fastCallLuaFunc<const char*>(L(), bind("twelve"), ""), "12");
    EXPECT_STREQ(LuaWrapper::fastCallLuaFunc<const char*>(L(), bind("text"), ""), "hello");
    // A table has no text form here and gives "", while the number 12 above is turned into "12".
    EXPECT_STREQ(LuaWrapper::fastCallLuaFunc<const char*>(L(), bind("list"), ""), "");
    int num = bind("num");
    // Fractions are cut toward zero, so -2.9 gives -2 and not -3. Values outside the int range are
    // held at its limits, as a plain C++ cast of 1e12 to int would be undefined.
    struct Case {
        double in;
        int out;
    } cases[] = {{2.9, 2}, {-2.9, -2}, {0.0, 0}, {1e12, INT32_MAX}, {-1e12, INT32_MIN}};
    for (const auto& c : cases)
        EXPECT_EQ(LuaWrapper::fastCallLuaFunc<int>(L(), num, "d", c.in), c.out) << c.in;
    // A string that reads as a number counts as one, so "7" gives 7. "seven" and nil give -1, the
    // same value as a failed call, so a caller can't tell them apart.
    EXPECT_EQ(LuaWrapper::fastCallLuaFunc<int>(L(), bind("seven"), ""), 7);
    EXPECT_EQ(LuaWrapper::fastCallLuaFunc<int>(L(), bind("word"), ""), -1);
    EXPECT_EQ(LuaWrapper::fastCallLuaFunc<int>(L(), bind("none"), ""), -1);
}

TEST_F(LuaWrapperTest, TextMadeByTheCallSurvivesACollection) {
    // 40 repeats of "ab" make 80 characters, the length that %080d gives the strings below. The
    // script keeps no reference to the text, so only the bridge can keep the pointer valid through
    // the collection.
    const char* s = LuaWrapper::fastCallLuaFunc<const char*>(L(), bind("made"), "i", 40);
    lua_gc(L(), LUA_GCCOLLECT, 0);
    // Strings of the same length made afterwards take any memory the collection gave back, so a
    // text left unheld would now read as one of them.
    cfgtest::runLua(R"(
        BridgeTest.after = {}
        for i = 1, 4000 do BridgeTest.after[i] = string.format("%080d", i) end
    )");
    std::string expected;
    for (int i = 0; i < 40; ++i) expected += "ab";
    EXPECT_EQ(std::string(s), expected);
}

TEST_F(LuaWrapperTest, ArgumentCodes) {
    int args = bind("args");
    EXPECT_STREQ(LuaWrapper::fastCallLuaFunc<const char*>(L(), args, ""), "");
    // A null code string means no arguments, just as "" does.
    EXPECT_STREQ(LuaWrapper::fastCallLuaFunc<const char*>(L(), args, nullptr), "");
    // One code letter stands for one argument, in order; a letter that doesn't match its
    // argument's type would misread the value.
    EXPECT_STREQ(LuaWrapper::fastCallLuaFunc<const char*>(L(), args, "icIC", -3, 4, 5u, 6u), "-3,4,5,6");
    // `b` takes an int and passes a Lua boolean: 1 becomes true and 0 false. 1.5 and 2.25 are
    // exact in binary, so their text has no rounding digits.
    EXPECT_STREQ(LuaWrapper::fastCallLuaFunc<const char*>(L(), args, "dfbbs", 1.5, 2.25f, 1, 0, "key"),
                 "1.5,2.25,true,false,key");
    // 1 << 40 is 1099511627776, whose low 32 bits are all zero, so an argument cut to 32 bits
    // would show up as 0.
    EXPECT_STREQ(LuaWrapper::fastCallLuaFunc<const char*>(L(), args, "l", static_cast<int64_t>(1) << 40),
                 "1099511627776");
}

TEST_F(LuaWrapperTest, ListConversions) {
    EXPECT_EQ(LuaWrapper::fastCallLuaFunc<std::vector<int>&>(L(), bind("list"), ""),
              (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(LuaWrapper::fastCallLuaFunc<std::vector<int>&>(L(), bind("none"), "").empty());
    EXPECT_TRUE(LuaWrapper::fastCallLuaFunc<std::vector<int>&>(L(), bind("empty"), "").empty());
    EXPECT_TRUE(LuaWrapper::fastCallLuaFunc<std::vector<int>&>(L(), bind("twelve"), "").empty());
    // An element that is no number becomes 0 and keeps its place, unlike the -1 of a single int
    // result. So 1.9, "4", "x", -2.5 read as 1, 4, 0, -2.
    EXPECT_EQ(LuaWrapper::fastCallLuaFunc<std::vector<int>&>(L(), bind("mixed"), ""),
              (std::vector<int>{1, 4, 0, -2}));
}

TEST_F(LuaWrapperTest, ListBufferIsSharedPerKindOfCall) {
    std::vector<int>& first = LuaWrapper::fastCallLuaFunc<std::vector<int>&>(L(), bind("list"), "");
    std::vector<int>& second = LuaWrapper::fastCallLuaFunc<std::vector<int>&>(L(), bind("list2"), "");
    // The returned reference points to a buffer that the next list call by reference overwrites:
    // `first` held 3, 1, 2 and now reads 9. A caller that needs the list for longer must copy it.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first, std::vector<int>{9});
    // A call by name has its own buffer and leaves the by-reference one alone.
    std::vector<int>& named = LuaWrapper::call_Func_In_Lua<std::vector<int>&>(L(), "BridgeTest", "list", "");
    EXPECT_NE(&named, &first);
    EXPECT_EQ(named, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(first, std::vector<int>{9});
}

TEST_F(LuaWrapperTest, CallByNameFallsBackForMissingTableOrFunction) {
    EXPECT_TRUE(LuaWrapper::call_Func_In_Lua<std::vector<int>&>(L(), "NoSuchTable", "list", "").empty());
    EXPECT_TRUE(LuaWrapper::call_Func_In_Lua<std::vector<int>&>(L(), "BridgeTest", "nope", "").empty());
}

TEST_F(LuaWrapperTest, DuplicateBindingIsLoggedOnceAndBothReferencesWork) {
    // A table of its own keeps the count clean, since the BridgeTest functions are bound by
    // several tests.
    cfgtest::runLua("DupTest = { nine = function() return {9} end }");
    int first = 0, second = 0;
    {
        cfgtest::LogCapture log;
        first = LuaWrapper::getLuaFuncID(L(), "DupTest", "nine");
        EXPECT_EQ(log.count("duplicated register!!!"), 0);
        second = LuaWrapper::getLuaFuncID(L(), "DupTest", "nine");
        EXPECT_EQ(log.count("duplicated register!!!"), 1);
    }
    EXPECT_NE(first, second);
    EXPECT_EQ(LuaWrapper::fastCallLuaFunc<std::vector<int>&>(L(), first, ""), std::vector<int>{9});
    EXPECT_EQ(LuaWrapper::fastCallLuaFunc<std::vector<int>&>(L(), second, ""), std::vector<int>{9});
    // Two bindings leave a count of 1, and the key is the table and function names joined by a
    // dot.
    EXPECT_EQ(LuaWrapper::RegistLuaFuncMap.at("DupTest.nine"), 1);
    EXPECT_EQ(LuaWrapper::Id2FuncNameMap.at(first), "DupTest.nine");
}

TEST_F(LuaWrapperTest, ErrorIsPrintedAndTheStackKeepsItsHeight) {
    // The 42 marks the caller's part of the stack: a call that pops too much removes it, and one
    // that pops too little leaves something above it.
    lua_pushinteger(L(), 42);  // something the caller keeps on the stack
    int top = lua_gettop(L());
    int boom = bind("boom");
    ::testing::internal::CaptureStdout();
    const char* text = LuaWrapper::fastCallLuaFunc<const char*>(L(), boom, "");
    int number = LuaWrapper::fastCallLuaFunc<int>(L(), boom, "");
    // Copied out of the shared buffer, so later list calls can't change what is checked below.
    std::vector<int> list = LuaWrapper::fastCallLuaFunc<std::vector<int>&>(L(), boom, "");
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_STREQ(text, "");
    EXPECT_EQ(number, -1);
    EXPECT_TRUE(list.empty());
    EXPECT_NE(out.find("config exploded"), std::string::npos) << out;
    EXPECT_EQ(lua_gettop(L()), top);
    EXPECT_EQ(lua_tointeger(L(), -1), 42);
    // Successful calls, and calls by name, leave it as well.
    LuaWrapper::fastCallLuaFunc<const char*>(L(), bind("text"), "");
    LuaWrapper::call_Func_In_Lua<std::vector<int>&>(L(), "BridgeTest", "list", "");
    // The early way out for a missing table must also take off what the lookup pushed.
    LuaWrapper::call_Func_In_Lua<std::vector<int>&>(L(), "NoSuchTable", "list", "");
    EXPECT_EQ(lua_gettop(L()), top);
    lua_pop(L(), 1);
}

TEST_F(LuaWrapperTest, TracebackNamesEveryLevel) {
    cfgtest::runLua("function BridgeTest.deep() local function inner() error('deep error') end inner() end");
    lua_State* s = L();
    int top = lua_gettop(s);
    // Asks for frames from level 0, this C function itself, upward until there is none left.
    // lua_pushstring copies the text, so the stream may go when the function returns.
    lua_pushcfunction(s, [](lua_State* st) -> int {
        std::ostringstream lines;
        unsigned level = 0;
        while (LuaDebuger::printFrameToStrm(st, level, lines)) ++level;
        lua_pushstring(st, lines.str().c_str());
        return 1;
    });
    lua_setglobal(s, "traceHere");
    // The result goes through a local because `return traceHere()` would be a tail call, which
    // replaces the frame of `traced`, and level 1 would be lost.
    cfgtest::runLua("function BridgeTest.traced() local t = traceHere() return t end");
    const char* trace = LuaWrapper::fastCallLuaFunc<const char*>(s, bind("traced"), "");
    std::string t = trace;
    // A function called from C has no name of its own.
    EXPECT_EQ(t, "0traceHere =[C]\n1(trunk) @test chunk:1\n");
    EXPECT_EQ(lua_gettop(s), top);
}

}  // namespace
