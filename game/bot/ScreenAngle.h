#pragma once
// Angles on the screen, in radians: the bearing of a screen vector (anticlockwise from
// +x, y up as touches are) and the difference of two bearings the short way round.

#include <cmath>

#include <glm/vec2.hpp>

namespace duel::bot {

inline float Bearing(glm::vec2 v) {
    return std::atan2(v.y, v.x);
}

// Into (-pi, pi].
inline float Wrapped(float radians) {
    constexpr float kPi = 3.14159265f;
    while (radians > kPi) radians -= 2.0f * kPi;
    while (radians <= -kPi) radians += 2.0f * kPi;
    return radians;
}

}  // namespace duel::bot
