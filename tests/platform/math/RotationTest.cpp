#include "platform/math/Rotation.h"

#include "MathExpect.h"
#include "platform/math/Scalar.h"
#include "platform/math/Vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace duel {
namespace {

using test::SameRotation;
using test::VecNear;

const glm::vec3 kLeft{-1, 0, 0};
const glm::vec3 kDown{0, -1, 0};
const glm::vec3 kBack{0, 0, -1};

// Where Euler(x, y, z) sends the three world axes, worked out by hand: z is
// applied first, then x, then y, each a clockwise turn looking along its axis.
TEST(Euler, TurnsTheAxesInTheGamesOrder) {
    struct Case {
        glm::vec3 angles;
        glm::vec3 forward, up, right;
    };
    const float h = std::sqrt(0.5f);
    const Case cases[] = {
        {{0, 0, 0}, kWorldForward, kWorldUp, kWorldRight},
        {{90, 0, 0}, kDown, kWorldForward, kWorldRight},  // pitch forward down
        {{-90, 0, 0}, kWorldUp, kBack, kWorldRight},
        {{0, 90, 0}, kWorldRight, kWorldUp, kBack},  // turn forward to the right
        {{0, -90, 0}, kLeft, kWorldUp, kWorldForward},
        {{0, 0, 90}, kWorldForward, kLeft, kWorldUp},  // roll up to the left
        {{30, 0, 0}, {0, -0.5f, std::sqrt(0.75f)}, {0, std::sqrt(0.75f), 0.5f}, kWorldRight},
        {{0, 45, 0}, {h, 0, h}, kWorldUp, {h, 0, -h}},
        // Two axes: the order shows. x then y: forward goes down and stays there;
        // right turns to the back.
        {{90, 90, 0}, kDown, kWorldRight, kBack},
        // z then y: up rolls left, then the turn carries it forward.
        {{0, 90, 90}, kWorldRight, kWorldForward, kWorldUp},
        // z then x: up rolls left and the pitch leaves it there; right rolls up
        // and the pitch carries it forward.
        {{90, 0, 90}, kDown, kLeft, kWorldForward},
        {{180, 0, 0}, kBack, kDown, kWorldRight},
        {{360, -360, 720}, kWorldForward, kWorldUp, kWorldRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "Euler(" << c.angles.x << ", " << c.angles.y << ", " << c.angles.z << ")");
        const glm::quat q = Euler(c.angles);
        EXPECT_TRUE(VecNear(Forward(q), c.forward));
        EXPECT_TRUE(VecNear(Up(q), c.up));
        EXPECT_TRUE(VecNear(Right(q), c.right));
        EXPECT_TRUE(
            VecNear(Rotate(q, glm::vec3(1, 2, 3)), c.right + 2.0f * c.up + 3.0f * c.forward));
    }
}

TEST(Euler, AngleAxisMatchesSingleAngles) {
    EXPECT_TRUE(SameRotation(AngleAxis(37, kWorldRight), Euler(37, 0, 0)));
    EXPECT_TRUE(SameRotation(AngleAxis(-20, {0, 5, 0}), Euler(0, -20, 0)));
    EXPECT_TRUE(SameRotation(AngleAxis(200, kWorldForward), Euler(0, 0, 200)));
    EXPECT_TRUE(SameRotation(AngleAxis(45, {0, 0, 0}), IdentityRotation()));
    // Composition: a * b applies b first.
    EXPECT_TRUE(SameRotation(
        Euler(10, 20, 30),
        AngleAxis(20, kWorldUp) * AngleAxis(10, kWorldRight) * AngleAxis(30, kWorldForward)));
}

TEST(EulerAngles, ReadsBackInZeroTo360) {
    struct Case {
        glm::vec3 in, out;
    };
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},     {{-10, -20, -30}, {350, 340, 330}},
        {{0, 0, 0}, {0, 0, 0}},           {{-90, 0, 0}, {270, 0, 0}},
        {{100, 0, 0}, {80, 180, 180}},  // x reads within [-90, 90]
        {{180, 0, 0}, {0, 180, 180}},     {{0, 359.5f, 0}, {0, 359.5f, 0}},
        {{45, 400, -400}, {45, 40, 320}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "Euler(" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")");
        const glm::vec3 e = EulerAngles(Euler(c.in));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
            EXPECT_NEAR(DeltaAngle(e[i], c.out[i]), 0.0f, 2e-3f) << "axis " << i << ": " << e[i];
        }
    }
}

TEST(EulerAngles, GimbalLockKeepsTheRotation) {
    // At x = +-90 the y and z turns share an axis: only y - z (x = 90) or y + z
    // (x = -90) is defined. Whatever split comes back must be the same rotation.
    const glm::vec3 cases[] = {
        {90, 30, 0},      {90, 30, 10},         {-90, 30, 10},     {90, 0, 90}, {-90, -170, 45},
        {89.99f, 45, 10}, {-89.999f, 200, -30}, {90.001f, 10, 10}, {270, 5, 5},
    };
    for (const glm::vec3& in : cases) {
        SCOPED_TRACE(testing::Message() << "Euler(" << in.x << ", " << in.y << ", " << in.z << ")");
        const glm::quat q = Euler(in);
        const glm::vec3 e = EulerAngles(q);
        EXPECT_TRUE(SameRotation(Euler(e), q, 2e-3f));
        EXPECT_NEAR(std::fabs(DeltaAngle(0.0f, e.x)), 90.0f, 0.02f);
    }
    // An exact lock about x puts the whole turn into y.
    const glm::vec3 locked = EulerAngles(AngleAxis(30, kWorldUp) * AngleAxis(90, kWorldRight));
    EXPECT_NEAR(DeltaAngle(locked.y - locked.z, 30.0f), 0.0f, 1e-2f);
}

TEST(EulerAngles, RoundTripOverAGridOfAngles) {
    for (float x = -180; x <= 180; x += 22.5f) {
        for (float y = -180; y <= 180; y += 45.0f) {
            for (float z = -180; z <= 180; z += 30.0f) {
                const glm::quat q = Euler(x, y, z);
                const glm::vec3 e = EulerAngles(q);
                ASSERT_TRUE(SameRotation(Euler(e), q, 2e-3f)) << x << ", " << y << ", " << z;
                ASSERT_TRUE(e.x >= 0 && e.x < 360 && e.y >= 0 && e.y < 360 && e.z >= 0 &&
                            e.z < 360);
            }
        }
    }
}

TEST(LookRotation, PointsForwardAndKeepsUpAsCloseAsItCan) {
    struct Case {
        glm::vec3 forward, up;
        glm::quat expected;
    };
    const Case cases[] = {
        {kWorldForward, kWorldUp, IdentityRotation()},
        {{0, 0, 5}, {0, 1, 1}, IdentityRotation()},  // lengths and a slanted up do not matter
        {kWorldRight, kWorldUp, Euler(0, 90, 0)},
        {{-3, 0, 0}, kWorldUp, Euler(0, 270, 0)},
        {kDown, kWorldForward, Euler(90, 0, 0)},
        {kWorldForward, kWorldRight, Euler(0, 0, -90)},
        {{1, 0, 1}, kWorldUp, Euler(0, 45, 0)},
        {{0, -1, 1}, kWorldUp, Euler(45, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "forward (" << c.forward.x << ", " << c.forward.y << ", "
                                        << c.forward.z << ")");
        const glm::quat q = LookRotation(c.forward, c.up);
        EXPECT_TRUE(SameRotation(q, c.expected));
        EXPECT_TRUE(VecNear(Forward(q), glm::normalize(c.forward)));
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    }
    // A general case: forward exact, up in the plane of forward and the given up.
    const glm::vec3 f{0.3f, -0.4f, 0.8f}, u{0.2f, 1.0f, 0.1f};
    const glm::quat q = LookRotation(f, u);
    EXPECT_TRUE(VecNear(Forward(q), glm::normalize(f)));
    EXPECT_NEAR(glm::dot(Up(q), glm::cross(f, u)), 0.0f, 1e-5f);
    EXPECT_GT(glm::dot(Up(q), u), 0.0f);
}

TEST(LookRotation, DegenerateInput) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(SameRotation(LookRotation({0, 0, 0}, kWorldUp), IdentityRotation()));
    EXPECT_TRUE(SameRotation(LookRotation({nan, 0, 1}, kWorldUp), IdentityRotation()));
    // Forward along up, or no up: still faces forward, by the shortest turn from +z.
    EXPECT_TRUE(SameRotation(LookRotation(kWorldUp, kWorldUp), Euler(-90, 0, 0)));
    EXPECT_TRUE(SameRotation(LookRotation({0, -2, 0}, kWorldUp), Euler(90, 0, 0)));
    EXPECT_TRUE(SameRotation(LookRotation(kWorldRight, {0, 0, 0}), Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(LookRotation(kWorldRight, {nan, 1, 0}), Euler(0, 90, 0)));
}

TEST(FromToRotation, ShortestTurn) {
    EXPECT_TRUE(SameRotation(FromToRotation(kWorldForward, kWorldRight), AngleAxis(90, kWorldUp)));
    EXPECT_TRUE(SameRotation(FromToRotation({0, 0, 3}, {0, -0.1f, 0}), AngleAxis(90, kWorldRight)));
    EXPECT_TRUE(SameRotation(FromToRotation(kWorldUp, {1, 1, 0}), AngleAxis(45, kBack)));
    EXPECT_TRUE(SameRotation(FromToRotation(kWorldUp, kWorldUp), IdentityRotation()));
    EXPECT_TRUE(SameRotation(FromToRotation({0, 0, 0}, kWorldUp), IdentityRotation()));
    // Opposite directions: a half turn, about world up when that is perpendicular.
    EXPECT_TRUE(SameRotation(FromToRotation(kWorldForward, kBack), AngleAxis(180, kWorldUp)));
    const glm::vec3 opposite[][2] = {{kWorldUp, kDown},
                                     {kWorldRight, kLeft},
                                     {{1, 2, 3}, {-2, -4, -6}},
                                     {{0, 1, 1e-4f}, {0, -1, -1e-4f}}};
    for (const auto& pair : opposite) {
        const glm::quat q = FromToRotation(pair[0], pair[1]);
        EXPECT_TRUE(VecNear(q * glm::normalize(pair[0]), glm::normalize(pair[1]), 1e-4f));
        EXPECT_NEAR(Angle(IdentityRotation(), q), 180.0f, 1e-2f);
    }
    // Nearly opposite is still exact.
    const glm::vec3 a{0, 0, 1}, b{1e-3f, 0, -1};
    EXPECT_TRUE(VecNear(FromToRotation(a, b) * a, glm::normalize(b), 1e-5f));
}

TEST(Slerp, TakesTheShorterArcAndClamps) {
    const glm::quat target = AngleAxis(90, kWorldUp);
    EXPECT_TRUE(SameRotation(Slerp(IdentityRotation(), target, 0.5f), AngleAxis(45, kWorldUp)));
    EXPECT_TRUE(SameRotation(Slerp(IdentityRotation(), target, 0.25f), AngleAxis(22.5f, kWorldUp)));
    EXPECT_TRUE(SameRotation(Slerp(IdentityRotation(), target, 2.0f), target));
    EXPECT_TRUE(SameRotation(Slerp(IdentityRotation(), target, -1.0f), IdentityRotation()));
    EXPECT_TRUE(
        SameRotation(SlerpUnclamped(IdentityRotation(), target, 2.0f), AngleAxis(180, kWorldUp)));
    // 270 one way is 90 the other: halfway is -45, whichever sign the quaternion has.
    EXPECT_TRUE(SameRotation(Slerp(IdentityRotation(), AngleAxis(270, kWorldUp), 0.5f),
                             AngleAxis(-45, kWorldUp)));
    EXPECT_TRUE(SameRotation(Slerp(IdentityRotation(), -target, 0.5f), AngleAxis(45, kWorldUp)));
    const glm::quat tiny = AngleAxis(1e-3f, kWorldRight);
    EXPECT_NEAR(glm::length(Slerp(IdentityRotation(), tiny, 0.5f)), 1.0f, 1e-6f);
}

TEST(QuaternionAngle, AngleAndRotateTowards) {
    EXPECT_NEAR(Angle(IdentityRotation(), AngleAxis(90, kWorldRight)), 90.0f, 1e-3f);
    EXPECT_NEAR(Angle(IdentityRotation(), AngleAxis(270, kWorldUp)), 90.0f, 1e-3f);
    EXPECT_NEAR(Angle(Euler(0, 30, 0), Euler(0, 75, 0)), 45.0f, 1e-3f);
    EXPECT_NEAR(Angle(IdentityRotation(), AngleAxis(0.01f, kWorldUp)), 0.01f, 1e-4f);
    const glm::quat q = Euler(10, 20, 30);
    EXPECT_NEAR(Angle(q, -q), 0.0f, 1e-3f);

    const glm::quat target = AngleAxis(90, kWorldUp);
    EXPECT_TRUE(
        SameRotation(RotateTowards(IdentityRotation(), target, 30.0f), AngleAxis(30, kWorldUp)));
    EXPECT_EQ(RotateTowards(IdentityRotation(), target, 200.0f), target);
    EXPECT_EQ(RotateTowards(target, target, 1.0f), target);
    EXPECT_TRUE(SameRotation(RotateTowards(IdentityRotation(), target, 0.0f), IdentityRotation()));
}

}  // namespace
}  // namespace duel
