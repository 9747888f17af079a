// The game's random generator: uniform integers in [0, 2^31). Seeded from the clock at start;
// replays and tests seed it with a fixed value so the same inputs give the same frames.
#pragma once

#include <cstdint>

class GameRandom {
public:
    static void seed(uint32_t s);
    // Uniform in [0, 2^31).
    static uint32_t next();
    // next() / 2^31, uniform in [0, 1).
    static float nextUnit();
};
