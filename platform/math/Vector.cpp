/*
 * Measures angles between 2D and 3D vectors, projects, reflects and blends them, and limits their
 * lengths and steps. Where both sizes need a guard or a square root, one template holds the
 * formula and the vec3 and vec2 overloads forward to it with the size spelled out. Nothing is kept
 * between calls.
 */
#include "platform/math/Vector.h"

#include "platform/math/Scalar.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <limits>

namespace duel {

namespace {

template <glm::length_t L>
using Vec = glm::vec<L, float, glm::defaultp>;

template <glm::length_t L>
float AngleOf(const Vec<L>& from, const Vec<L>& to) {
    // One square root of the product keeps short vectors from underflowing twice.
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    // The denominator is the product of both lengths, so this also catches two short vectors that
    // are not zero.
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1 or -1, where acos would return NaN.
    const float cosine = Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * kRad2Deg;
}

template <glm::length_t L>
Vec<L> ClampMagnitudeOf(const Vec<L>& v, float maxLength) {
    const float lengthSquared = glm::dot(v, v);
    // Comparing squares saves the root for short vectors, and a zero vector leaves here before the
    // division. (3, 4) with maxLength 2 is scaled by 2 / 5 to (1.2, 1.6).
    if (lengthSquared <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(lengthSquared));
}

template <glm::length_t L>
Vec<L> MoveTowardsOf(const Vec<L>& current, const Vec<L>& target, float maxDistance) {
    const Vec<L> delta = target - current;
    const float distanceSquared = glm::dot(delta, delta);
    // A negative maxDistance skips the second test, so squaring cannot turn it into a positive
    // reach; the zero test then still guards the division below. From (0, 0) towards (3, 4), a
    // step of 1 gives (0.6, 0.8).
    if (distanceSquared == 0.0f ||
        (maxDistance >= 0.0f && distanceSquared <= maxDistance * maxDistance)) {
        return target;
    }
    return current + delta * (maxDistance / std::sqrt(distanceSquared));
}

template <glm::length_t L>
Vec<L> NormalizedOrZeroOf(const Vec<L>& v) {
    const float length = std::sqrt(glm::dot(v, v));
    // A NaN length fails this comparison too and gives zero.
    if (length > 1e-5f) return v / length;
    return Vec<L>(0.0f);
}

}  // namespace

float Angle(const glm::vec3& from, const glm::vec3& to) {
    return AngleOf<3>(from, to);
}
float Angle(const glm::vec2& from, const glm::vec2& to) {
    return AngleOf<2>(from, to);
}

float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
    // Sign never returns 0, so a zero cross product keeps the angle instead of wiping out a 180.
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

glm::vec3 ProjectOnPlane(const glm::vec3& v, const glm::vec3& planeNormal) {
    const float normalSquared = glm::dot(planeNormal, planeNormal);
    // Dividing by the squared length is what allows a normal of any length: (1, 2, 3) with normal
    // (0, 2, 0) loses 4 / 4 of it and becomes (1, 0, 3).
    if (normalSquared < std::numeric_limits<float>::min()) return v;
    return v - planeNormal * (glm::dot(v, planeNormal) / normalSquared);
}

glm::vec3 Project(const glm::vec3& v, const glm::vec3& onNormal) {
    const float normalSquared = glm::dot(onNormal, onNormal);
    if (normalSquared < std::numeric_limits<float>::min()) return glm::vec3(0.0f);
    return onNormal * (glm::dot(v, onNormal) / normalSquared);
}

glm::vec3 Reflect(const glm::vec3& v, const glm::vec3& normal) {
    // There is no division by the squared length here, so a normal of length 2 would make the
    // correction four times too large.
    return v - 2.0f * glm::dot(normal, v) * normal;
}

glm::vec3 ClampMagnitude(const glm::vec3& v, float maxLength) {
    return ClampMagnitudeOf<3>(v, maxLength);
}
glm::vec2 ClampMagnitude(const glm::vec2& v, float maxLength) {
    return ClampMagnitudeOf<2>(v, maxLength);
}

float Distance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(b - a);
}
float Distance(const glm::vec2& a, const glm::vec2& b) {
    return glm::length(b - a);
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance) {
    return MoveTowardsOf<3>(current, target, maxDistance);
}
glm::vec2 MoveTowards(const glm::vec2& current, const glm::vec2& target, float maxDistance) {
    return MoveTowardsOf<2>(current, target, maxDistance);
}

glm::vec3 NormalizedOrZero(const glm::vec3& v) {
    return NormalizedOrZeroOf<3>(v);
}
glm::vec2 NormalizedOrZero(const glm::vec2& v) {
    return NormalizedOrZeroOf<2>(v);
}

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * Clamp01(t);
}
glm::vec2 Lerp(const glm::vec2& a, const glm::vec2& b, float t) {
    return a + (b - a) * Clamp01(t);
}
glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * t;
}
glm::vec2 LerpUnclamped(const glm::vec2& a, const glm::vec2& b, float t) {
    return a + (b - a) * t;
}

}  // namespace duel
