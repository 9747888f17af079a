/*
 * Keeps one Mersenne Twister, built and clock-seeded on first use, and shifts its 32-bit output
 * down to 31 bits.
 */
#include "play/GameRandom.h"

#include <ctime>
#include <random>

namespace {
std::mt19937& generator() {
    static std::mt19937 g(static_cast<uint32_t>(std::time(nullptr)));
    return g;
}
}  // namespace

void GameRandom::seed(uint32_t s) {
    generator().seed(s);
}

uint32_t GameRandom::next() {
    return generator()() >> 1;
}

float GameRandom::nextUnit() {
    return static_cast<float>(next()) / 2147483648.0f;
}
