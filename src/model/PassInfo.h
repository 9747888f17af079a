// The two records exchanged with the level view: what to build (PassInfo) and how an attempt
// ended (Report).
#pragma once

#include <cstdint>

struct PassInfo {
    int passId = 0;
};

// Filled by the level view during one attempt; all zero when it starts.
struct Report {
    int32_t isWin = 0;  // 1 won, 0 lost
    int32_t score = 0;
    int32_t coins = 0;
    int32_t stones = 0;
    int32_t stars = 0;  // 1 to 3 on a win
    int32_t experience = 0;
};
