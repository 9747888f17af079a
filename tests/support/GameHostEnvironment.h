// One headless host for a whole test binary, with the given folders on the search path, a store
// of its own in a fresh temp folder, and the game's Lua configuration loaded and bound.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Host.h"

class GameHostEnvironment : public ::testing::Environment {
public:
    // name: the temp folder is /tmp/gd-<name>-test-XXXXXX.
    GameHostEnvironment(std::vector<std::string> searchPaths, std::string name)
        : m_searchPaths(std::move(searchPaths)), m_name(std::move(name)) {}

    void SetUp() override;
    void TearDown() override;

    eng::Host& host() { return m_host; }
    // The writable folder; the store is dataDir() + "/store.db".
    const std::string& dataDir() const { return m_dir; }

private:
    std::vector<std::string> m_searchPaths;
    std::string m_name;
    std::string m_dir;
    eng::Host m_host;
};
