// Helpers of the configuration tests: the real scripts loaded once, fresh stores in temp dirs,
// and a capture of the engine log.
#pragma once

#include <string>
#include <vector>

namespace cfgtest {

// Points the asset search path at the repository's assets and loads and binds every script once.
void loadGameConfig();
// Runs a chunk of Lua in the shared state (fails the test on a Lua error).
void runLua(const std::string& source);
// Opens a fresh, empty user-defaults store in a new temp folder and returns the folder.
std::string openFreshStore();

// Collects engine log lines while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    int count(const std::string& line) const;
    bool contains(const std::string& part) const;
    std::vector<std::string> lines;
};

}  // namespace cfgtest
