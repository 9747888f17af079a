// The window's size and fullscreen state, kept in "window.txt" in the data dir so the next start
// opens the window as the player left it.
#pragma once

#include <string>

struct WindowState {
    int width = 0, height = 0;  // 0: none kept
    bool fullscreen = false;
};

// What the file holds; a missing file gives the defaults, a broken line a log line and the
// defaults for that line.
WindowState loadWindowState(const std::string& dataDir);
bool saveWindowState(const std::string& dataDir, const WindowState& state);
