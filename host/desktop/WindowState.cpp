/*
 * Reads and writes a small text file of "name number" lines. Loading starts from the defaults and
 * takes over only what it can read, and the size counts only when both sides are in range; saving
 * replaces the whole file.
 */
#include "WindowState.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace {

constexpr const char* kFile = "/window.txt";
constexpr int kMinSide = 64, kMaxSide = 8192;  // as --window takes

}  // namespace

WindowState loadWindowState(const std::string& dataDir) {
    WindowState s;
    std::ifstream in(dataDir + kFile);
    if (!in) return s;
    std::string line;
    int w = 0, h = 0;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        long value = -1;
        if (!(words >> key)) continue;
        if (!(words >> value) || value < 0) {
            eng::logLine("window.txt: cannot read \"%s\"; the window opens as usual", line.c_str());
            continue;
        }
        if (key == "width")
            w = static_cast<int>(value);
        else if (key == "height")
            h = static_cast<int>(value);
        else if (key == "fullscreen")
            s.fullscreen = value != 0;
    }
    // Both sides stand or fall together: "width 800" without a height leaves the size at 0 x 0,
    // but a fullscreen line still holds.
    if (w >= kMinSide && h >= kMinSide && w <= kMaxSide && h <= kMaxSide) {
        s.width = w;
        s.height = h;
    } else if (w || h) {
        eng::logLine("window.txt: a window of %d x %d is not kept; the window opens as usual", w, h);
    }
    return s;
}

bool saveWindowState(const std::string& dataDir, const WindowState& state) {
    std::ofstream out(dataDir + kFile, std::ios::trunc);
    out << "width " << state.width << "\nheight " << state.height << "\nfullscreen "
        << (state.fullscreen ? 1 : 0) << "\n";
    // Closing flushes the stream, so a full disk shows up in the test below.
    out.close();
    if (!out) eng::logLine("window.txt: cannot write it in %s", dataDir.c_str());
    return static_cast<bool>(out);
}
