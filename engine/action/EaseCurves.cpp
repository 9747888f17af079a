/*
 * Computes the easing curves as stateless functions of t. Each hands its formula to withExactEnds,
 * which answers for the ends and beyond, so the formulas work on the open range between them. The
 * other two bounce curves are built from bounceOut by flipping and halving.
 */
#include "engine/action/EaseCurves.h"

#include <cmath>

namespace eng::ease {

namespace {
constexpr float kPi = 3.14159265358979f;

// The curves' formulas miss their ends by float rounding (exp-in gives 2^-10 at 0); the ends
// are fixed here once for all.
template <class F>
float withExactEnds(float t, F f) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return f(t);
}
}  // namespace

float exponentialIn(float t) {
    return withExactEnds(t, [](float x) { return std::pow(2.0f, 10.0f * (x - 1.0f)); });
}

float exponentialOut(float t) {
    return withExactEnds(t, [](float x) { return 1.0f - std::pow(2.0f, -10.0f * x); });
}

float exponentialInOut(float t) {
    return withExactEnds(t, [](float x) {
        x *= 2;
        // Both halves meet at 0.5 when the doubled x is 1. For t = 0.25 this gives 0.5 * 2^-5 =
        // 0.015625, and t = 0.75 gives 0.984375 below.
        if (x < 1) return 0.5f * std::pow(2.0f, 10.0f * (x - 1.0f));
        return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (x - 1.0f)));
    });
}

float sineIn(float t) {
    return withExactEnds(t, [](float x) { return 1.0f - std::cos(x * kPi / 2); });
}

float sineOut(float t) {
    return withExactEnds(t, [](float x) { return std::sin(x * kPi / 2); });
}

float sineInOut(float t) {
    return withExactEnds(t, [](float x) { return -0.5f * (std::cos(kPi * x) - 1.0f); });
}

float bounceOut(float t) {
    return withExactEnds(t, [](float x) {
        // 7.5625 is 2.75 squared, so this parabola reaches 1 at x = 1/2.75. Each later one is
        // shifted to its own low point and raised so that it touches 1 again: half a unit from the
        // centre, 0.25 + 0.75 = 1.
        if (x < 1 / 2.75f) return 7.5625f * x * x;
        if (x < 2 / 2.75f) {
            x -= 1.5f / 2.75f;
            return 7.5625f * x * x + 0.75f;
        }
        if (x < 2.5f / 2.75f) {
            x -= 2.25f / 2.75f;
            return 7.5625f * x * x + 0.9375f;
        }
        x -= 2.625f / 2.75f;
        return 7.5625f * x * x + 0.984375f;
    });
}

float bounceIn(float t) {
    // Flips bounceOut in both time and value.
    return withExactEnds(t, [](float x) { return 1.0f - bounceOut(1.0f - x); });
}

float bounceInOut(float t) {
    return withExactEnds(t, [](float x) {
        // For t = 0.25, bounceOut(0.5) is 0.765625, so the result is 0.5 * 0.234375 = 0.1171875.
        if (x < 0.5f) return 0.5f * (1.0f - bounceOut(1.0f - 2.0f * x));
        return 0.5f * bounceOut(2.0f * x - 1.0f) + 0.5f;
    });
}

float powerIn(float t, float rate) {
    return withExactEnds(t, [rate](float x) { return std::pow(x, rate); });
}

float powerOut(float t, float rate) {
    // A rate of 0 has no reciprocal, so the curve falls back to linear.
    if (rate == 0) return withExactEnds(t, [](float x) { return x; });
    return withExactEnds(t, [rate](float x) { return std::pow(x, 1.0f / rate); });
}

float powerInOut(float t, float rate) {
    return withExactEnds(t, [rate](float x) {
        x *= 2;
        if (x < 1) return 0.5f * std::pow(x, rate);
        // The first half turned about the midpoint: with rate 2, t = 0.25 gives 0.125 and t = 0.75
        // gives 0.875.
        return 1.0f - 0.5f * std::pow(2.0f - x, rate);
    });
}

}  // namespace eng::ease
