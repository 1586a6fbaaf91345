#include "platform/math/Rotation.h"

#include "platform/math/Scalar.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>

namespace duel {

namespace {

bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// An angle in degrees wrapped into [0, 360) after narrowing to float (a tiny
// negative angle must not come back as 360).
float Wrap360(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    const auto result = static_cast<float>(wrapped);
    return result >= 360.0f ? 0.0f : result;
}

}  // namespace

glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
    const float length = glm::length(axis);
    if (!(length > 0.0f) || !std::isfinite(length)) return IdentityRotation();
    const float half = degrees * kDeg2Rad * 0.5f;
    const glm::vec3 v = axis * (std::sin(half) / length);
    return glm::quat(std::cos(half), v.x, v.y, v.z);
}

glm::quat Euler(float x, float y, float z) {
    return AngleAxis(y, glm::vec3(0, 1, 0)) * AngleAxis(x, glm::vec3(1, 0, 0)) *
           AngleAxis(z, glm::vec3(0, 0, 1));
}

glm::quat Euler(const glm::vec3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

glm::vec3 EulerAngles(const glm::quat& q) {
    // Work in double: near x = +-90 the y and z angles come from small matrix
    // entries, and float cancellation there would make the round trip drift.
    double w = q.w, x = q.x, y = q.y, z = q.z;
    const double norm = std::sqrt(w * w + x * x + y * y + z * z);
    if (!(norm > 0.0) || !std::isfinite(norm)) return glm::vec3(0.0f);
    w /= norm, x /= norm, y /= norm, z /= norm;

    // Entries of R = Ry * Rx * Rz (row, column): R12 = -sin(ax); R02, R22 =
    // sin(ay), cos(ay) times cos(ax); R10, R11 = sin(az), cos(az) times cos(ax).
    const double r12 = 2.0 * (y * z - w * x);
    const double r02 = 2.0 * (x * z + w * y);
    const double r22 = 1.0 - 2.0 * (x * x + y * y);
    const double r10 = 2.0 * (x * y + w * z);
    const double r11 = 1.0 - 2.0 * (x * x + z * z);
    const double cosX = std::hypot(r10, r11);

    constexpr double kToDegrees = 180.0 / 3.14159265358979323846;
    double ax, ay, az;
    if (cosX > 1e-9) {
        ax = std::atan2(-r12, cosX);  // better conditioned than asin near +-90
        ay = std::atan2(r02, r22);
        az = std::atan2(r10, r11);
    } else {
        // Gimbal lock: y and z turn about the same axis; put it all into y.
        const double r00 = 1.0 - 2.0 * (y * y + z * z);
        const double r20 = 2.0 * (x * z - w * y);
        ax = r12 < 0.0 ? 3.14159265358979323846 / 2.0 : -3.14159265358979323846 / 2.0;
        ay = std::atan2(-r20, r00);
        az = 0.0;
    }
    return glm::vec3(Wrap360(ax * kToDegrees), Wrap360(ay * kToDegrees), Wrap360(az * kToDegrees));
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    if (!IsFinite(forward)) return IdentityRotation();
    const float forwardLength = glm::length(forward);
    if (!(forwardLength > 1e-12f)) return IdentityRotation();
    const glm::vec3 zAxis = forward / forwardLength;

    const float upLength = IsFinite(up) ? glm::length(up) : 0.0f;
    glm::vec3 xAxis = upLength > 1e-12f ? glm::cross(up / upLength, zAxis) : glm::vec3(0.0f);
    const float xLength = glm::length(xAxis);
    if (!(xLength > 1e-6f)) return FromToRotation(glm::vec3(0, 0, 1), zAxis);
    xAxis /= xLength;
    const glm::vec3 yAxis = glm::cross(zAxis, xAxis);
    return glm::normalize(glm::quat_cast(glm::mat3(xAxis, yAxis, zAxis)));
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to) {
    const glm::dvec3 f(from), t(to);
    const double lengths = std::sqrt(glm::dot(f, f) * glm::dot(t, t));
    if (!(lengths > 1e-30) || !std::isfinite(lengths)) return IdentityRotation();
    const double d = glm::dot(f, t);
    if (d <= -lengths * (1.0 - 1e-12)) {
        // Opposite: any perpendicular axis works; prefer turning about world up
        // (a turn-around), else about world right.
        const glm::dvec3 n = f / std::sqrt(glm::dot(f, f));
        glm::dvec3 axis = glm::dvec3(0, 1, 0) - n * n.y;
        if (glm::dot(axis, axis) < 1e-12) axis = glm::dvec3(1, 0, 0) - n * n.x;
        return AngleAxis(180.0f, glm::vec3(axis));
    }
    // The half-way quaternion (|f||t| + f.t, f x t), normalised, is the rotation
    // by the angle between them about f x t.
    const glm::dvec3 c = glm::cross(f, t);
    const glm::dquat h = glm::normalize(glm::dquat(lengths + d, c.x, c.y, c.z));
    return glm::quat(static_cast<float>(h.w), static_cast<float>(h.x), static_cast<float>(h.y),
                     static_cast<float>(h.z));
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t) {
    // glm's slerp takes the shorter arc and falls back to a linear blend for
    // nearly equal rotations; normalise so that blend stays a rotation.
    return glm::normalize(glm::slerp(a, b, t));
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    if (maxDegrees >= angle) return to;
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

float Angle(const glm::quat& a, const glm::quat& b) {
    // The angle of the relative rotation from atan2 of its vector and scalar
    // parts: exact for small angles too, where acos of a dot product is not.
    const glm::quat r = glm::conjugate(glm::normalize(a)) * glm::normalize(b);
    const float s = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    return 2.0f * std::atan2(s, std::fabs(r.w)) * kRad2Deg;
}

}  // namespace duel
