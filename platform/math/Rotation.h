#pragma once
// Rotation helpers over glm::quat, in the game's conventions.
//
// World axes: +x right, +y up, +z forward. A positive angle about an axis turns
// clockwise when looking along that axis (the left-handed convention the game was
// authored in): +90 about x pitches forward (+z) down to -y, +90 about y turns
// forward to the right (+x), +90 about z rolls up (+y) to the left (-x).
// These are the plain quaternion formulas on these axes, so glm::quat's own
// product (q * v rotates v; a * b applies b first, then a) and glm::inverse hold.
//
// Angles are in degrees. glm::quat's constructor takes (w, x, y, z).

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace duel {

inline glm::quat IdentityRotation() {
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// Rotation by `degrees` about `axis` (any length). A zero axis gives the identity.
glm::quat AngleAxis(float degrees, const glm::vec3& axis);

// The rotation of Euler angles (degrees): z first, then x, then y, all about the
// world axes; that is AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
glm::quat Euler(float x, float y, float z);
glm::quat Euler(const glm::vec3& degrees);

// Euler angles of q such that Euler(EulerAngles(q)) is q, each in [0, 360); x
// is read in [-90, 90] before wrapping (so 100 about x reads as (80, 180, 180)).
// At x = +-90 (gimbal lock) only y - z or y + z is defined; z is then 0.
glm::vec3 EulerAngles(const glm::quat& q);

// The rotation whose forward (+z) points along `forward` and whose up is as close
// to `up` as that allows. Neither needs unit length. A zero or non-finite forward
// gives the identity; an up that is zero or parallel to forward gives the shortest
// rotation from +z to forward.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));

// The shortest rotation taking direction `from` to direction `to` (any lengths).
// Opposite directions turn 180 degrees about an axis perpendicular to `from`;
// a zero vector gives the identity.
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);

// Spherical interpolation along the shorter arc; t clamped to [0, 1].
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t);

// `from` turned towards `to` by at most maxDegrees (reaches `to` exactly).
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);

// The angle, in [0, 180] degrees, of the rotation between a and b; q and -q are
// the same rotation, so Angle(q, -q) is 0.
float Angle(const glm::quat& a, const glm::quat& b);

// q applied to v (the same as q * v).
inline glm::vec3 Rotate(const glm::quat& q, const glm::vec3& v) {
    return q * v;
}

// The rotated frame's axes in world space.
inline glm::vec3 Forward(const glm::quat& q) {
    return q * glm::vec3(0.0f, 0.0f, 1.0f);
}
inline glm::vec3 Up(const glm::quat& q) {
    return q * glm::vec3(0.0f, 1.0f, 0.0f);
}
inline glm::vec3 Right(const glm::quat& q) {
    return q * glm::vec3(1.0f, 0.0f, 0.0f);
}

}  // namespace duel
