// Runs that need a fresh process: the game's start-up up to the first frame of the map, and the
// headless play of ten levels by their replays whose peak memory is measured.
#pragma once

namespace gdbench {

// Opens a headless 768 x 1366 host, launches the game offline and steps it until the main
// scene has drawn its first frame; prints "startup_ms <ms since main>" and returns 0.
int runStartupOnce(double msSinceMainAtEntry);

// Plays the first ten levels (the shipped list again from the start when it is shorter) by the
// replays in replayDir (level_NN.txt; a level without one stands still for 20 s), printing each
// outcome line and then "peak_rss_kb <kB>". Returns 0 when every level ran.
int runTenLevels(const char* replayDir);

}  // namespace gdbench
