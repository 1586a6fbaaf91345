/*
 * Checks the vector helpers for angles, projection, reflection, length limits and interpolation,
 * mostly in 3D with a few 2D calls for the overloads. Each test is independent and passes literal
 * vectors straight to the function. VecNear allows for rounding, while EXPECT_EQ is used where the
 * result must be exact, such as landing on a target or returning a zero vector.
 */
#include "platform/math/Vector.h"

#include "MathExpect.h"

#include <gtest/gtest.h>

namespace duel {
namespace {

using test::VecNear;

const glm::vec3 kDown{0, -1, 0};
const glm::vec3 kBack{0, 0, -1};

TEST(VectorAngles, UnsignedAngle) {
    struct Case {
        glm::vec3 from, to;
        float degrees;
    };
    // The lengths of the inputs must not matter, so several rows use vectors that are not unit
    // length. A zero vector has no direction and gives 0 degrees; so does one of length 1e-20,
    // whose squared length of 1e-40 is already below the normal float range.
    const Case cases[] = {
        {kWorldRight, kWorldUp, 90.0f},         {kWorldForward, kBack, 180.0f},
        {kWorldRight, {1, 1, 0}, 45.0f},        {{0, 0, 5}, {0, 0, 0.1f}, 0.0f},
        {{3, 0, 0}, {0, 0, -7}, 90.0f},         {{0, 0, 0}, kWorldUp, 0.0f},
        {{1e-20f, 0, 0}, {0, 1e-20f, 0}, 0.0f},  // too short to have a direction
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "expected " << c.degrees);
        EXPECT_NEAR(Angle(c.from, c.to), c.degrees, 1e-3f);
    }
    EXPECT_NEAR(Angle(glm::vec2(1, 0), glm::vec2(-1, 1)), 135.0f, 1e-3f);
}

// The aim rule measures "from the rotator's forward to d about its right axis":
// positive is the gun pointing down, negative up.
TEST(VectorAngles, SignedAngleFollowsTheLeftHandedAxes) {
    struct Case {
        glm::vec3 from, to, axis;
        float degrees;
    };
    // The sign follows the dot product of the axis with cross(from, to): forward x down is +x,
    // which agrees with the right axis, hence +90. The axis decides only the sign. With the skewed
    // axis, measuring in the plane across it would give about 89.4 instead of 90.
    const Case cases[] = {
        {kWorldForward, kDown, kWorldRight, 90.0f},
        {kWorldForward, kWorldUp, kWorldRight, -90.0f},
        {kWorldForward, {0, -1, 1}, kWorldRight, 45.0f},
        {kWorldForward, kWorldRight, kWorldUp, 90.0f},
        {kWorldForward, {-1, 0, 0}, kWorldUp, -90.0f},
        {kWorldUp, {-1, 0, 0}, kWorldForward, 90.0f},
        {kWorldForward, kDown, {3, 0.5f, 0.2f}, 90.0f},  // axis neither unit nor perpendicular
        {kWorldForward, kBack, kWorldRight, 180.0f},     // collinear counts as positive
        {kWorldForward, kWorldForward, kWorldRight, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "expected " << c.degrees);
        EXPECT_NEAR(SignedAngle(c.from, c.to, c.axis), c.degrees, 1e-3f);
    }
}

TEST(VectorProjection, PlaneNormalsNeedNotBeUnitLength) {
    // The duel plane's normal is an unnormalised cross product.
    EXPECT_TRUE(VecNear(ProjectOnPlane({1, 2, 3}, {0, 2, 0}), {1, 0, 3}));
    // The squared length of the normal has to be divided out: 0.02 * 0.01 / 0.0001 = 2, which
    // removes the whole y component.
    EXPECT_TRUE(VecNear(ProjectOnPlane({1, 2, 3}, {0, 0.01f, 0}), {1, 0, 3}));
    EXPECT_TRUE(VecNear(ProjectOnPlane({1, 1, 0}, {1, 1, 0}), {0, 0, 0}));
    // A zero normal removes nothing, and projecting onto a zero vector gives zero, so the two
    // parts still add up to the input.
    EXPECT_TRUE(VecNear(ProjectOnPlane({1, 2, 3}, {0, 0, 0}), {1, 2, 3}));
    EXPECT_TRUE(VecNear(Project({1, 2, 3}, {0, 0, 2}), {0, 0, 3}));
    EXPECT_TRUE(VecNear(Project({1, 2, 3}, {0, 0, 0}), {0, 0, 0}));

    // Projecting onto the plane and onto the normal splits v exactly.
    const glm::vec3 v{0.3f, -2.0f, 5.0f}, n{1.0f, 4.0f, -2.0f};
    EXPECT_TRUE(VecNear(ProjectOnPlane(v, n) + Project(v, n), v));
    EXPECT_NEAR(glm::dot(ProjectOnPlane(v, n), n), 0.0f, 1e-5f);
}

TEST(VectorProjection, ReflectBouncesOffTheSurface) {
    EXPECT_TRUE(VecNear(Reflect({1, -1, 0}, kWorldUp), {1, 1, 0}));
    EXPECT_TRUE(VecNear(Reflect({0, 0, 5}, kBack), {0, 0, -5}));
    EXPECT_TRUE(VecNear(Reflect({2, 3, 0}, kWorldForward), {2, 3, 0}));  // grazing: unchanged
    const glm::vec3 n = glm::normalize(glm::vec3(1, 1, 0));
    // v.n is -0.7071, so v - 2 * (v.n) * n = (-1, 0, 0) + (1, 1, 0) = (0, 1, 0).
    EXPECT_TRUE(VecNear(Reflect({-1, 0, 0}, n), {0, 1, 0}));
}

TEST(VectorLengths, ClampMoveTowardsNormalise) {
    EXPECT_TRUE(VecNear(ClampMagnitude({3, 4, 0}, 2.5f), {1.5f, 2, 0}));
    EXPECT_TRUE(VecNear(ClampMagnitude({3, 4, 0}, 6.0f), {3, 4, 0}));
    // Zero length with a zero limit must not turn into 0 / 0.
    EXPECT_TRUE(VecNear(ClampMagnitude({0, 0, 0}, 0.0f), {0, 0, 0}));
    EXPECT_EQ(ClampMagnitude(glm::vec2(0, 10), 1.0f), glm::vec2(0, 1));

    EXPECT_FLOAT_EQ(Distance(glm::vec3(1, 2, 3), glm::vec3(4, 6, 3)), 5.0f);
    EXPECT_FLOAT_EQ(Distance(glm::vec2(1, 1), glm::vec2(1, -1)), 2.0f);

    EXPECT_TRUE(VecNear(MoveTowards({0, 0, 0}, {3, 4, 0}, 1.0f), {0.6f, 0.8f, 0}));
    // The distance is exactly 5, so a step of 5 or more returns the target itself, compared
    // without tolerance. When start and target coincide there is no direction to divide out, and
    // the point stays.
    EXPECT_EQ(MoveTowards(glm::vec3(0, 0, 0), glm::vec3(3, 4, 0), 5.0f), glm::vec3(3, 4, 0));
    EXPECT_EQ(MoveTowards(glm::vec3(0, 0, 0), glm::vec3(3, 4, 0), 7.0f), glm::vec3(3, 4, 0));
    EXPECT_EQ(MoveTowards(glm::vec3(1, 1, 1), glm::vec3(1, 1, 1), 1.0f), glm::vec3(1, 1, 1));
    EXPECT_TRUE(VecNear(MoveTowards({0, 0, 0}, {3, 4, 0}, -1.0f), {-0.6f, -0.8f, 0}));
    EXPECT_EQ(MoveTowards(glm::vec2(0, 0), glm::vec2(0, 2), 0.5f), glm::vec2(0, 0.5f));

    EXPECT_TRUE(VecNear(NormalizedOrZero({0, 3, 4}), {0, 0.6f, 0.8f}));
    // A vector this short counts as having no direction and becomes zero rather than being scaled
    // up to unit length.
    EXPECT_EQ(NormalizedOrZero(glm::vec3(0, 0, 1e-6f)), glm::vec3(0, 0, 0));
    EXPECT_EQ(NormalizedOrZero(glm::vec2(0, 0)), glm::vec2(0, 0));
}

TEST(VectorLengths, LerpClampsItsParameter) {
    EXPECT_TRUE(VecNear(Lerp(glm::vec3(0, 0, 0), glm::vec3(2, 4, 6), 0.5f), {1, 2, 3}));
    EXPECT_TRUE(VecNear(Lerp(glm::vec3(0, 0, 0), glm::vec3(2, 4, 6), 3.0f), {2, 4, 6}));
    EXPECT_TRUE(
        VecNear(LerpUnclamped(glm::vec3(0, 0, 0), glm::vec3(2, 4, 6), -1.0f), {-2, -4, -6}));
    EXPECT_EQ(Lerp(glm::vec2(0, 0), glm::vec2(2, 4), -1.0f), glm::vec2(0, 0));
}

}  // namespace
}  // namespace duel
