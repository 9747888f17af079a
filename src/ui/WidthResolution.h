// The game's font-size unit: every label size is 8, 10, 12 or 14 times it.
#pragma once

inline constexpr int kWidthResolution = 2;
