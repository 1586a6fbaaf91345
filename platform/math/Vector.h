#pragma once
// Vector helpers over GLM's single-precision vectors.
//
// World axes: +x right, +y up, +z forward (a left-handed frame, as the game was
// authored in). Angles are in degrees. No function here divides by a zero length:
// degenerate input gives the documented fallback instead of NaN.
//
// GLM's default constructors leave vectors uninitialised: always give a value.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace duel {

inline constexpr glm::vec3 kWorldRight{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 kWorldForward{0.0f, 0.0f, 1.0f};

// Unsigned angle between the two directions, in [0, 180]; 0 when either is zero.
float Angle(const glm::vec3& from, const glm::vec3& to);
float Angle(const glm::vec2& from, const glm::vec2& to);

// Angle(from, to) with the sign of dot(axis, cross(from, to)): positive when
// turning from `from` to `to` is a positive rotation about `axis` (about +x,
// forward to down is +90). Collinear directions count as positive (+180 for
// opposite ones). The axis need not be unit length nor perpendicular.
float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);

// v without its component along planeNormal; the normal need not be unit length.
// A zero normal gives v unchanged.
glm::vec3 ProjectOnPlane(const glm::vec3& v, const glm::vec3& planeNormal);

// The component of v along onNormal (any length); zero when onNormal is zero.
glm::vec3 Project(const glm::vec3& v, const glm::vec3& onNormal);

// v mirrored about the plane with unit normal `normal` (a bounce off a surface).
glm::vec3 Reflect(const glm::vec3& v, const glm::vec3& normal);

// v shortened to maxLength when it is longer.
glm::vec3 ClampMagnitude(const glm::vec3& v, float maxLength);
glm::vec2 ClampMagnitude(const glm::vec2& v, float maxLength);

float Distance(const glm::vec3& a, const glm::vec3& b);
float Distance(const glm::vec2& a, const glm::vec2& b);

// current moved in a straight line towards target by at most maxDistance.
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance);
glm::vec2 MoveTowards(const glm::vec2& current, const glm::vec2& target, float maxDistance);

// v scaled to unit length, or zero when its length is below 1e-5.
glm::vec3 NormalizedOrZero(const glm::vec3& v);
glm::vec2 NormalizedOrZero(const glm::vec2& v);

// Component-wise a + (b - a) * t, t clamped to [0, 1] (Lerp) or not (LerpUnclamped).
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
glm::vec2 Lerp(const glm::vec2& a, const glm::vec2& b, float t);
glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t);
glm::vec2 LerpUnclamped(const glm::vec2& a, const glm::vec2& b, float t);

}  // namespace duel
