#include "platform/puppet/JointAngles.h"

#include <glm/mat3x3.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace duel {

namespace {

using Order = JointSettings::RotationOrder;

std::array<int, 3> AxesOf(Order order) {
    switch (order) {
        case Order::XYZ:
            return {0, 1, 2};
        case Order::XZY:
            return {0, 2, 1};
        case Order::YXZ:
            return {1, 0, 2};
        case Order::YZX:
            return {1, 2, 0};
        case Order::ZXY:
            return {2, 0, 1};
        case Order::ZYX:
            return {2, 1, 0};
    }
    return {0, 1, 2};
}

}  // namespace

glm::vec3 JointAnglesOf(const glm::quat& rel, JointSettings::RotationOrder order) {
    // Tait-Bryan angles of m = R_i * R_j * R_k; odd permutations of (x, y, z) flip signs.
    const glm::mat3 m = glm::mat3_cast(glm::inverse(rel));
    auto at = [&](int row, int col) { return m[col][row]; };  // glm is column-major
    const auto [i, j, k] = AxesOf(order);
    const bool even = (j - i + 3) % 3 == 1;
    const float s = even ? 1.0f : -1.0f;
    glm::vec3 angles(0.0f);
    const float sinJ = std::clamp(s * at(i, k), -1.0f, 1.0f);
    angles[j] = std::asin(sinJ);
    if (std::abs(sinJ) < 0.99999f) {
        angles[i] = std::atan2(-s * at(j, k), at(k, k));
        angles[k] = std::atan2(-s * at(i, j), at(i, i));
    } else {
        // Gimbal lock: only the sum or difference of the outer angles is defined.
        angles[i] = std::atan2(s * at(k, j), at(j, j));
        angles[k] = 0.0f;
    }
    return angles;
}

void BodyTurnLimits(const glm::vec3& lower, const glm::vec3& upper, glm::vec3& jointLower,
                    glm::vec3& jointUpper) {
    for (int a = 0; a < 3; ++a) {
        if (lower[a] > upper[a]) {  // free stays free
            jointLower[a] = lower[a];
            jointUpper[a] = upper[a];
        } else {
            jointLower[a] = -upper[a];
            jointUpper[a] = -lower[a];
        }
    }
}

glm::vec3 RotationVector(const glm::quat& q) {
    glm::quat r = glm::normalize(q);
    if (r.w < 0.0f) r = -r;  // the short way round
    const glm::vec3 v(r.x, r.y, r.z);
    const float s = glm::length(v);
    if (s < 1e-7f) return 2.0f * v;
    return v * (2.0f * std::atan2(s, r.w) / s);
}

}  // namespace duel
