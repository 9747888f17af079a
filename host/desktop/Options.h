// Command-line flags of the desktop host.
#pragma once

#include <string>

struct DesktopOptions {
    bool headless = false;
    bool help = false;
    long frames = -1;  // quit after this many frames; -1 runs until closed
    std::string screenshot;
    int windowW = 0, windowH = 0;  // 0: the size kept from the last run, else a default
    bool fullscreen = false;       // desktop fullscreen from the start
    std::string dataDir;
    std::string assetsDir;
    std::string lang;
    std::string paramsUrl;      // where the remote parameters are fetched from
    bool offline = false;       // the game sees no network
    bool printProfile = false;  // describe the stored profile and exit
    std::string inspectMap;
    bool gallery = false;        // the widget gallery instead of the game
    int play = 0;                // start this level directly (0: the normal start)
    std::string replay, record;  // input scripts to play back and to write
    std::string error;           // set when the flags could not be read
};

DesktopOptions parseOptions(int argc, char** argv);
const char* usageText();
