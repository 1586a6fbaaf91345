#pragma once
// Scalar helpers, in single precision as the game's rules compute.
//
// These are the game's own numeric rules, not general-purpose maths: lerps clamp
// their parameter, Sign(0) is +1, and every rounding of a float to a whole number
// goes to the nearest integer with exact halves to the even neighbour. Use
// RoundToInt (or RoundHalfEven) for every such rounding; never cast or add 0.5.
//
// Angles are in degrees.

#include <cstdint>
#include <limits>

namespace duel {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

// --- Rounding ---------------------------------------------------------------

// x rounded to the nearest whole number, exact halves to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Infinities and NaN come back unchanged.
float RoundHalfEven(float x);

// RoundHalfEven(x) as an int. Values beyond the int range saturate to its ends;
// NaN gives 0.
int RoundToInt(float x);

// The same rule for counts that may pass 2^31 (large coin balances).
std::int64_t RoundToInt64(float x);

// --- Clamping and interpolation --------------------------------------------

inline float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
inline int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
inline float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

// a + (b - a) * t with t clamped to [0, 1].
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
// a may be above b: InverseLerp(1, 0.2, 0.6) is 0.5.
float InverseLerp(float a, float b, float value);

// current moved towards target by at most maxDelta (a negative maxDelta moves away).
float MoveTowards(float current, float target, float maxDelta);

// True when a and b differ by less than a millionth of the larger magnitude
// (or by a few denormals near zero).
bool Approximately(float a, float b);

// t wrapped into [0, length): Repeat(-1, 3) is 2. length must be positive.
float Repeat(float t, float length);

// t bouncing between 0 and length: 0, 1, ..., length, ..., 1, 0, ...
float PingPong(float t, float length);

// The shortest signed difference target - current, in (-180, 180] degrees.
float DeltaAngle(float current, float target);

// Interpolates angles along the shortest way (t clamped); the result is not
// wrapped: LerpAngle(350, 10, 0.5) is 360.
float LerpAngle(float a, float b, float t);

// +1 for zero and positive values (also -0), -1 for negative ones and NaN.
inline float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

// A critically damped spring towards target that reaches it in about smoothTime
// seconds without overshooting. currentVelocity is the caller's state, updated on
// every call; maxSpeed caps the speed in units per second. deltaTime is the frame
// time of the clock the caller runs on; a deltaTime <= 0 changes nothing.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace duel
