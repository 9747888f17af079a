/*
 * Rates a won level by its coins and time; stars depend on the coin part alone.
 */
#include "play/PassScore.h"

float PassScore::coinPart(int coinsLeft, float valuePerCoin) {
    return kCoinPart - static_cast<float>(coinsLeft) * valuePerCoin;
}

int PassScore::calculateStar(int coinsLeft, float valuePerCoin) {
    float x = coinPart(coinsLeft, valuePerCoin);
    if (x < 1000.0f) return 1;
    if (x < 3000.0f) return 2;
    return 3;
}

int PassScore::calculteScore(int coinsLeft, float valuePerCoin, float elapsed, int bestTimeMs) {
    float x = coinPart(coinsLeft, valuePerCoin);
    // With a best time of 20000 ms, finishing in 23 s gives 6000 - 3 * 500 = 4500.
    float t = 6000.0f - (elapsed - static_cast<float>(bestTimeMs) / 1000.0f) * 500.0f;
    if (t < 500.0f) t = 500.0f;
    return static_cast<int>(x + t);
}
