// Six-degree-of-freedom joints: holding bodies together, limits, servo motors, springs.

#include "PhysicsTestScene.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace duel::test {
namespace {

// Where a point given in a body's frame is in the world now.
glm::vec3 WorldPoint(const PhysicsWorld& world, BodyHandle body, glm::vec3 local) {
    // The local point is turned first and then moved. The position is the body's origin, not its
    // centre of mass: the thigh's origin is at the hip, while its capsule is centred 0.4 below.
    return world.GetPosition(body) + world.GetRotation(body) * local;
}

// A kinematic "pelvis" with a dynamic "thigh" capsule hanging from a hip joint at the
// pelvis's bottom; the hip bends about x within [-1, 1] and is locked about y and z.
struct Hip {
    // The two anchors start at the same world point: the pelvis is at y = 2 and its anchor 0.15
    // lower, which gives 1.85, the height of the thigh's origin. The joint thus has no gap to
    // close in the first step.
    explicit Hip(PhysicsWorld& world, BodySettings thighSettings = {}) {
        BodySettings pelvisSettings;
        pelvisSettings.isKinematic = true;
        pelvis =
            AddBody(world, ColliderGeometry::Box({0.4f, 0.3f, 0.3f}), {0, 2, 0}, pelvisSettings)
                .body;
        thigh =
            AddBody(world,
                    ColliderGeometry::Capsule(0.1f, 0.8f, ColliderGeometry::Axis::Y, {0, -0.4f, 0}),
                    {0, 1.85f, 0}, thighSettings)
                .body;
        JointSettings js;
        js.body = thigh;
        js.connectedBody = pelvis;
        js.anchor = {0, 0, 0};
        js.connectedAnchor = {0, -0.15f, 0};
        // Equal limits lock an axis, lower below upper gives it a range, and lower above upper
        // would leave it free.
        js.angularLowerLimit = {-1, 0, 0};
        js.angularUpperLimit = {1, 0, 0};
        joint = world.CreateJoint(js);
    }
    BodyHandle pelvis, thigh;
    JointHandle joint;
};

TEST(Joints, HoldTheBodyAtTheAnchorAndWithinLimits) {
    PhysicsWorld world;
    const Hip hip(world);
    ASSERT_TRUE(world.IsValid(hip.joint));
    // The push acts at the far end of the leg, 0.8 from the hip, so it turns the leg about x
    // instead of just shoving it.
    world.AddForceAtPosition(hip.thigh, {0, 0, 30}, WorldPoint(world, hip.thigh, {0, -0.8f, 0}),
                             ForceMode::Impulse);
    float largest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        world.Step(kStep);
        EXPECT_LT(glm::distance(WorldPoint(world, hip.thigh, {0, 0, 0}), glm::vec3(0, 1.85f, 0)),
                  0.02f);
        // The peak is kept over the whole run because the leg swings back, and its last angle
        // would say little about the limit.
        largest = std::max(largest, std::abs(world.GetJointAngles(hip.joint).x));
    }
    EXPECT_GT(largest, 0.8f) << "the kick swung the leg";
    // The limit is 1; the rest is slack for a solver that may overshoot a little.
    EXPECT_LT(largest, 1.08f) << "but not past the limit";
    EXPECT_LT(std::abs(world.GetJointAngles(hip.joint).y), 0.02f);
    EXPECT_LT(std::abs(world.GetJointAngles(hip.joint).z), 0.02f);
}

TEST(Joints, ServoDrivesTheAngleToItsTarget) {
    PhysicsWorld world;
    // Weightless, so the motor is not working against gravity and can settle close to the target.
    const Hip hip(world, Weightless());
    JointDrive drive;
    drive.motor = true;
    drive.servo = true;
    drive.servoTarget = 0.6f;
    // This is the speed used to reach the target. At 3 radians a second, 0.6 takes about 0.2
    // seconds and the way back to -0.4 about 0.33, so a second is enough for either.
    drive.targetVelocity = 3.0f;
    drive.maxMotorImpulse = 5.0f;
    world.SetJointDrive(hip.joint, 3, drive);
    StepFor(world, 1.0f);
    EXPECT_NEAR(world.GetJointAngles(hip.joint).x, 0.6f, 0.02f);
    // Changes just the target; the motor set up above stays on and does the work.
    world.SetJointAngularTargets(hip.joint, {-0.4f, 0, 0});
    StepFor(world, 1.0f);
    EXPECT_NEAR(world.GetJointAngles(hip.joint).x, -0.4f, 0.02f);
}

TEST(Joints, ServoTargetsAreKeptInsideTheLimits) {
    PhysicsWorld world;
    const Hip hip(world);
    // Targets are limited when they are set, so the results can be read back without a step. Here
    // 5 comes out just under the limit of 1.
    world.SetJointAngularTargets(hip.joint, {5.0f, 0.3f, -0.2f});
    EXPECT_LT(world.GetJointDrive(hip.joint, 3).servoTarget, 1.0f);
    EXPECT_GE(world.GetJointDrive(hip.joint, 3).servoTarget, 0.98f);
    EXPECT_EQ(world.GetJointDrive(hip.joint, 4).servoTarget, 0.0f)
        << "a locked axis holds its lock";
    // A target exactly on the limit is moved inwards too.
    world.SetJointAngularTargets(hip.joint, {-1.0f, 0, 0});
    EXPECT_GT(world.GetJointDrive(hip.joint, 3).servoTarget, -1.0f);
    // A free axis (lower above upper) takes any target.
    world.SetJointAngularLimits(hip.joint, {1, 0, 0}, {-1, 0, 0});
    world.SetJointAngularTargets(hip.joint, {2.5f, 0, 0});
    EXPECT_EQ(world.GetJointDrive(hip.joint, 3).servoTarget, 2.5f);
    // Narrowing the limits pulls an existing target in.
    world.SetJointAngularLimits(hip.joint, {-0.5f, 0, 0}, {0.5f, 0, 0});
    // The target was 2.5 and is not set again; changing the limits alone has to bring it under
    // 0.5.
    EXPECT_LT(world.GetJointDrive(hip.joint, 3).servoTarget, 0.5f);
}

TEST(Joints, SpringToTheWorldHoldsABodyUpright) {
    PhysicsWorld world;
    const SceneBody pole = AddBody(world, ColliderGeometry::Capsule(0.1f, 1.0f), {0, 1, 0});
    JointSettings js;
    js.body = pole.body;
    // The same point as the body's starting position, so the joint begins at rest.
    js.connectedAnchor = {0, 1, 0};  // world frame, no connected body
    js.rotationOrder = JointSettings::RotationOrder::YXZ;
    js.angularLowerLimit = {1, 1, 1};  // all free
    js.angularUpperLimit = {-1, -1, -1};
    // Drives 3 and 5 act about x and z, the two ways the pole can tip over. Turning about y is
    // left without a spring.
    for (int axis : {3, 5}) {
        js.drives[static_cast<std::size_t>(axis)].spring = true;
        js.drives[static_cast<std::size_t>(axis)].stiffness = 10.0f;
        js.drives[static_cast<std::size_t>(axis)].damping = 0.5f;
    }
    const JointHandle joint = world.CreateJoint(js);
    ASSERT_TRUE(joint);
    EXPECT_FALSE(world.GetJointConnectedBody(joint));
    world.AddTorque(pole.body, {0, 0, 0.3f}, ForceMode::Impulse);
    // Looks soon after the knock, while the pole still leans. Without this the later check would
    // also pass for a pole that had never moved.
    StepFor(world, 0.1f);
    EXPECT_GT(std::abs(world.GetJointAngles(joint).z), 0.05f) << "knocked over a little";
    StepFor(world, 3.0f);
    EXPECT_LT(std::abs(world.GetJointAngles(joint).z), 0.02f) << "and back upright";
    // No linear limits are given, so this also checks that a joint holds the position by default.
    EXPECT_VEC_NEAR(world.GetPosition(pole.body), glm::vec3(0, 1, 0), 0.01f);
}

TEST(Joints, FramesFollowAChangeOfCentreOfMass) {
    PhysicsWorld world;
    const Hip hip(world);
    ColliderSettings foot;
    foot.geometry = ColliderGeometry::Box({0.2f, 0.1f, 0.3f}, {0, -0.85f, 0.1f});
    world.CreateCollider(foot, hip.thigh);  // moves the thigh's centre of mass down and forward
    StepFor(world, 1.0f);
    // The hip point must stay put even though the centre of mass has moved. Joint frames still
    // measured from the old centre would pull the thigh off by the size of that shift.
    EXPECT_LT(glm::distance(WorldPoint(world, hip.thigh, {0, 0, 0}), glm::vec3(0, 1.85f, 0)),
              0.02f);
    world.DestroyBody(hip.pelvis);
    EXPECT_FALSE(world.IsValid(hip.joint));
    // With gravity near 9.8, half a second of free fall is about 1.2, which takes the thigh from
    // 1.85 to roughly 0.6.
    StepFor(world, 0.5f);
    EXPECT_LT(world.GetPosition(hip.thigh).y, 1.0f) << "free, it falls";
}

}  // namespace
}  // namespace duel::test
