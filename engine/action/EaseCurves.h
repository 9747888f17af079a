// Easing curves over normalised time. Every curve maps 0 to 0 and 1 to 1 exactly (and clamps
// outside), so an eased move always ends on its target.
#pragma once

namespace eng::ease {

float exponentialIn(float t);     // 2^(10(t-1))
float exponentialOut(float t);    // 1 - 2^(-10t)
float exponentialInOut(float t);  // half-speed halves of the two
float sineIn(float t);
float sineOut(float t);  // sin(t*pi/2)
float sineInOut(float t);
float bounceOut(float t);  // four parabolas, the last bounce ends at 1
float bounceIn(float t);
float bounceInOut(float t);
float powerIn(float t, float rate);   // t^rate
float powerOut(float t, float rate);  // t^(1/rate)
float powerInOut(float t, float rate);

}  // namespace eng::ease
