// Stars and score of a won level, in single precision as the tables were tuned with.
// x = 4000 - (coins left) * (value per coin): the coin part; the time part falls by 500 a second
// past the level's best time, never below 500.
#pragma once

class PassScore {
public:
    static constexpr float kCoinPart = 4000.0f;

    static float coinPart(int coinsLeft, float valuePerCoin);
    // 1 below 1000, 2 below 3000, else 3.
    static int calculateStar(int coinsLeft, float valuePerCoin);
    static int calculteScore(int coinsLeft, float valuePerCoin, float elapsed, int bestTimeMs);
};
