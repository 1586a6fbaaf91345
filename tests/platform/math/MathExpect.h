#pragma once
// Comparisons of GLM values for the math tests, with a readable failure message.

#include "platform/math/Rotation.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <ostream>

namespace duel::test {

inline testing::AssertionResult VecNear(const glm::vec3& actual, const glm::vec3& expected,
                                        float tolerance = 1e-5f) {
    if (glm::length(actual - expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "got (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected ("
           << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Same rotation (q and -q are one rotation), within `degrees`.
inline testing::AssertionResult SameRotation(const glm::quat& actual, const glm::quat& expected,
                                             float degrees = 1e-3f) {
    const float angle = Angle(actual, expected);
    if (angle <= degrees) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "rotations differ by " << angle << " degrees: got (w " << actual.w << ", " << actual.x
           << ", " << actual.y << ", " << actual.z << "), expected (w " << expected.w << ", "
           << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace duel::test
