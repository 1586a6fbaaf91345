// The joint angles computed for motor targets are those the physics world measures.

#include <gtest/gtest.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/puppet/JointAngles.h"

#include <random>

namespace duel {
namespace {

using Order = JointSettings::RotationOrder;

// Sets two ways of getting a joint's angles against each other: JointAnglesOf works them out from
// a relative rotation, and the physics world measures them on a joint between two bodies turned to
// that rotation. The second test uses the same function to check that BodyTurnLimits gives limits
// in the world's sign.
TEST(JointAngles, MatchWhatTheWorldMeasuresInEveryOrder) {
    for (Order order : {Order::XYZ, Order::XZY, Order::YXZ, Order::YZX, Order::ZXY, Order::ZYX}) {
        PhysicsWorld world;
        BodySettings free;
        free.useGravity = false;
        const BodyHandle parent = world.CreateBody(free);
        const BodyHandle child = world.CreateBody(free);
        JointSettings js;
        js.body = child;
        js.connectedBody = parent;
        js.rotationOrder = order;
        js.connectedAxes = glm::angleAxis(0.4f, glm::normalize(glm::vec3(1, 2, 3)));
        // A lower limit above the upper one marks an axis as free.
        js.linearLowerLimit = js.angularLowerLimit = glm::vec3(1.0f);  // all free
        js.linearUpperLimit = js.angularUpperLimit = glm::vec3(-1.0f);
        const JointHandle joint = world.CreateJoint(js);
        // The generator is seeded anew for each order, so a failing case number can be run again.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> u(-1.0f, 1.0f);
        for (int i = 0; i < 100; ++i) {
            const glm::quat base = glm::angleAxis(
                3.0f * u(rng), glm::normalize(glm::vec3(u(rng), u(rng), u(rng)) + 1e-3f));
            // The turn stays within 1.4 radians, short of a quarter turn (about 1.57), so the
            // middle angle cannot reach 90 degrees, where the other two are no longer unique.
            const glm::quat rel = glm::angleAxis(
                1.4f * u(rng), glm::normalize(glm::vec3(u(rng), u(rng), u(rng)) + 1e-3f));
            world.SetRotation(parent, base);
            // The child's rotation is built as parent, then joint axes, then rel, so rel is what
            // remains for the joint to measure.
            world.SetRotation(child, base * js.connectedAxes * rel);
            const glm::vec3 measured = world.GetJointAngles(joint);
            const glm::vec3 computed = JointAnglesOf(rel, order);
            ASSERT_LT(glm::length(measured - computed), 1e-4f)
                << "order " << static_cast<int>(order) << " case " << i;
        }
    }
}

TEST(JointAngles, LimitsOfTheBodysTurnBecomeTheWorldsAngles) {
    // A knee bends +x from 0 to 140 degrees: the world reads that turn as negative.
    glm::vec3 lower, upper;
    // Each limited range is negated and its ends swapped: x from 0 to 2.4 becomes -2.4 to 0, while
    // y, being symmetric, stays as it was.
    BodyTurnLimits({0, -0.1f, 1}, {2.4f, 0.1f, -1}, lower, upper);
    EXPECT_EQ(lower, glm::vec3(-2.4f, -0.1f, 1));
    EXPECT_EQ(upper, glm::vec3(0, 0.1f, -1)) << "a free axis stays free";
    const glm::vec3 bent = JointAnglesOf(glm::angleAxis(1.0f, glm::vec3(1, 0, 0)), Order::XYZ);
    EXPECT_NEAR(bent.x, -1.0f, 1e-6f);
    EXPECT_TRUE(bent.x >= lower.x && bent.x <= upper.x);
}

}  // namespace
}  // namespace duel
