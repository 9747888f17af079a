// Play tests that need textures: one headless host for the whole binary, the play fixtures and
// the built assets on the search path, and a clean director, caches and log capture per test.
#pragma once

#include <string>
#include <vector>

#include "support/EngineFixture.h"

class HeadlessTest : public EngineTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The game's Lua tables from the built assets, loaded and bound once per binary.
    static void loadConfig();
    // Runs Lua in the shared state, to add rows of the tests' own.
    static void runLua(const std::string& source);
    static std::string fixture(const std::string& name) {
        return std::string(GD_TEST_FIXTURES) + "/play/" + name;
    }
    // Lines the engine logged during this test that contain the piece.
    size_t logged(const std::string& piece) const;
    bool saveScreenshot(const std::string& path) const;
    // Lets the host handle the SDL events waiting (pushed by a test).
    static void pumpEvents();

    std::vector<std::string> m_log;
};
