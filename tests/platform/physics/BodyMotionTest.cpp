// How bodies move: falling and resting, kinematic moves, gravity and drag, the four force
// modes, explosions and frozen axes.

#include "PhysicsTestScene.h"
#include "platform/base/Log.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace duel::test {
namespace {

using Shape = ColliderGeometry::Shape;
using Axis = ColliderGeometry::Axis;

// One shape dropped from a height of 3, with the height at which its origin must settle.
struct RestCase {
    std::string name;
    ColliderGeometry geometry;
    float restHeight;  // of the body's origin, on ground whose top is y = 0
};

// Runs once per RestCase, each time in a new PhysicsWorld.
class FallingBody : public ::testing::TestWithParam<RestCase> {};

TEST_P(FallingBody, LandsOnStaticGroundAndRests) {
    PhysicsWorld world;
    AddGround(world);
    const SceneBody b = AddBody(world, GetParam().geometry, {0.0f, 3.0f, 0.0f});
    StepFor(world, 0.3f);
    // Under a gravity of about 9.8 the speed after 0.3 s is about 2.9 and the drop less than half
    // a metre, so the body is still in the air.
    EXPECT_LT(world.GetVelocity(b.body).y, -2.0f) << "it falls";
    StepFor(world, 3.0f);
    EXPECT_NEAR(world.GetPosition(b.body).y, GetParam().restHeight, 0.03f);
    EXPECT_LT(glm::length(world.GetVelocity(b.body)), 0.05f);
    // The dot product with the identity is 1 for an unturned body. The absolute value is needed
    // because q and -q are the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(world.GetRotation(b.body), glm::quat(1, 0, 0, 0))), 1.0f, 1e-3f)
        << "it does not tip over";
}

// The rest height is the distance from the origin down to the lowest point: the radius for the
// sphere and the lying capsule, half of 0.6 for the box. The offset sphere has its centre 1 above
// the origin, so its lowest point is 0.5 above the origin, which therefore settles at -0.5.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FallingBody,
    ::testing::Values(
        RestCase{"Sphere", ColliderGeometry::Sphere(0.5f), 0.5f},
        RestCase{"Box", ColliderGeometry::Box({1.0f, 0.6f, 2.0f}), 0.3f},
        RestCase{"LyingCapsule", ColliderGeometry::Capsule(0.3f, 1.6f, Axis::X), 0.3f},
        RestCase{"OffsetCentre", ColliderGeometry::Sphere(0.5f, {0.0f, 1.0f, 0.0f}), -0.5f}),
    CaseName<RestCase>);

TEST(KinematicBody, MovesToItsTargetDuringTheNextStepAndPushes) {
    PhysicsWorld world;
    BodySettings kinematic;
    kinematic.isKinematic = true;
    // The pusher's right face starts at x = 0.5 and the ball's near side is at 0.9. The move to
    // 0.5 brings the face to 1.0, so it has to run into the ball.
    const SceneBody pusher =
        AddBody(world, ColliderGeometry::Box(glm::vec3(1.0f)), {0, 1, 0}, kinematic);
    const SceneBody ball =
        AddBody(world, ColliderGeometry::Sphere(0.5f), {1.4f, 1, 0}, Weightless());

    world.AddForce(pusher.body, {100, 0, 0}, ForceMode::Impulse);  // ignored: kinematic
    world.MovePosition(pusher.body, {0.5f, 1, 0});
    world.MoveRotation(pusher.body, glm::angleAxis(0.1f, glm::vec3(0, 1, 0)));
    // The tolerance is zero because the two move calls only set a target; nothing changes until
    // the step.
    EXPECT_VEC_NEAR(world.GetPosition(pusher.body), glm::vec3(0, 1, 0), 0.0f);
    world.Step(kStep);
    EXPECT_VEC_NEAR(world.GetPosition(pusher.body), glm::vec3(0.5f, 1, 0), 1e-5f);
    EXPECT_NEAR(glm::angle(world.GetRotation(pusher.body)), 0.1f, 1e-4f);
    // The velocity comes from the move itself: 0.5 m in one 0.02 s step is 25 m/s.
    EXPECT_VEC_NEAR(world.GetVelocity(pusher.body), glm::vec3(25, 0, 0), 1e-2f);
    EXPECT_GT(world.GetVelocity(ball.body).x, 1.0f) << "the kinematic body pushed the ball";

    world.Step(kStep);  // no move: it stays, unmoved by gravity or the ball
    EXPECT_VEC_NEAR(world.GetPosition(pusher.body), glm::vec3(0.5f, 1, 0), 1e-5f);
    // The velocity of a move lasts for that step only and drops back to zero when no new target is
    // set.
    EXPECT_VEC_NEAR(world.GetVelocity(pusher.body), glm::vec3(0.0f), 1e-4f);
}

TEST(KinematicBody, SetPositionTeleportsWithoutVelocity) {
    PhysicsWorld world;
    BodySettings kinematic;
    kinematic.isKinematic = true;
    const SceneBody b = AddBody(world, ColliderGeometry::Sphere(0.5f), {0, 1, 0}, kinematic);
    // Had this been treated as a move, 5 m in one step would have given the body 250 m/s.
    world.SetPosition(b.body, {5, 1, 0});
    world.Step(kStep);
    EXPECT_VEC_NEAR(world.GetPosition(b.body), glm::vec3(5, 1, 0), 1e-5f);
    EXPECT_VEC_NEAR(world.GetVelocity(b.body), glm::vec3(0.0f), 1e-4f);
}

// On a dynamic body the call waits for the step, as on a kinematic one, but gives no velocity: 3 m
// in 0.02 s would otherwise read as 150 m/s.
TEST(DynamicBody, MovePositionTeleportsAtTheNextStep) {
    PhysicsWorld world;
    const SceneBody b = AddBody(world, ColliderGeometry::Sphere(0.5f), {0, 1, 0}, Weightless());
    world.MovePosition(b.body, {3, 1, 0});
    EXPECT_VEC_NEAR(world.GetPosition(b.body), glm::vec3(0, 1, 0), 1e-6f);
    world.Step(kStep);
    EXPECT_VEC_NEAR(world.GetPosition(b.body), glm::vec3(3, 1, 0), 1e-5f);
    EXPECT_VEC_NEAR(world.GetVelocity(b.body), glm::vec3(0.0f), 1e-6f);
}

TEST(DynamicBody, GravityFlagAndWorldGravity) {
    PhysicsWorld world;
    BodySettings floating = Weightless();
    const SceneBody still = AddBody(world, ColliderGeometry::Sphere(0.5f), {0, 10, 0}, floating);
    const SceneBody falling = AddBody(world, ColliderGeometry::Sphere(0.5f), {5, 10, 0});
    // Set after both bodies were added, so the change has to reach bodies already in the world.
    world.SetGravity({0, -20, 0});
    world.Step(kStep);
    EXPECT_VEC_NEAR(world.GetVelocity(still.body), glm::vec3(0.0f), 0.0f);
    EXPECT_NEAR(world.GetVelocity(falling.body).y, -20.0f * kStep, 1e-5f);

    // With the flags swapped, the first body gains its -0.4 m/s now, while the second keeps the
    // -0.4 it had instead of reaching -0.8.
    world.SetUseGravity(still.body, true);
    world.SetUseGravity(falling.body, false);
    world.Step(kStep);
    EXPECT_NEAR(world.GetVelocity(still.body).y, -20.0f * kStep, 1e-5f);
    EXPECT_NEAR(world.GetVelocity(falling.body).y, -20.0f * kStep, 1e-5f) << "keeps its velocity";
}

TEST(DynamicBody, DragSlowsByOneOverOnePlusDragTimesStep) {
    for (float drag : {0.0f, 1.0f, 5.0f}) {
        PhysicsWorld world;
        BodySettings s = Weightless();
        s.drag = drag;
        s.angularDrag = drag;
        s.velocity = {10, 0, 0};
        s.angularVelocity = {0, 2, 0};
        const SceneBody b = AddBody(world, ColliderGeometry::Sphere(0.5f), {0, 0, 0}, s);
        world.Step(kStep);
        // For a drag of 5 this is 1 / 1.1, which leaves 9.09 of the 10 m/s. The simpler 1 - drag *
        // dt would leave 9.0, far outside the tolerance.
        const float factor = 1.0f / (1.0f + drag * kStep);
        EXPECT_NEAR(world.GetVelocity(b.body).x, 10.0f * factor, 1e-4f) << "drag " << drag;
        EXPECT_NEAR(world.GetAngularVelocity(b.body).y, 2.0f * factor, 1e-4f) << "drag " << drag;
    }
}

// A body never turns faster than its maximum angular velocity: not after an impulse,
// not after a step that would speed it up, whatever the axis; without a cap it keeps
// the whole kick. A cap that is not positive falls back to no cap, with a warning.
TEST(DynamicBody, TurnsNoFasterThanItsMaximumAngularVelocity) {
    // The uncapped speed is the length of the kick divided by the inertia 0.2: 9 gives 45, (3, 0,
    // -4) gives 25 and 0.2 gives 1. Only the first two exceed their cap of 7; the last case has no
    // cap and keeps all 45.
    struct Case {
        float max;
        glm::vec3 kick;  // angular impulse, N*m*s, on a 2 kg 0.5 m sphere (inertia 0.2)
        float speed;     // radians per second after one step
    };
    const float inf = std::numeric_limits<float>::infinity();
    for (const Case& c : {Case{7.0f, {0, 9, 0}, 7.0f}, Case{7.0f, {3, 0, -4}, 7.0f},
                          Case{7.0f, {0, 0.2f, 0}, 1.0f}, Case{inf, {0, 9, 0}, 45.0f}}) {
        PhysicsWorld world;
        BodySettings s = Weightless();
        s.mass = 2.0f;
        // Without drag the speed after the step is exactly the kick over the inertia, or the cap.
        s.angularDrag = 0.0f;
        s.maxAngularVelocity = c.max;
        const SceneBody b = AddBody(world, ColliderGeometry::Sphere(0.5f), {0, 0, 0}, s);
        world.AddTorque(b.body, c.kick, ForceMode::Impulse);
        world.Step(kStep);
        const glm::vec3 w = world.GetAngularVelocity(b.body);
        EXPECT_NEAR(glm::length(w), c.speed, 1e-3f)
            << "cap " << c.max << " kick " << c.kick.x << "," << c.kick.y << "," << c.kick.z;
        // The cap must shorten the whole vector rather than clamp each component. The kick (3, 0,
        // -4) gives (15, 0, -20), which becomes (4.2, 0, -5.6); clamping by component would give
        // (7, 0, -7) and tilt the axis.
        EXPECT_NEAR(glm::dot(glm::normalize(w), glm::normalize(c.kick)), 1.0f, 1e-4f)
            << "turns about the kick's axis";
        // The angle turned is 2 * acos(|w|), for instance 7 * 0.02 = 0.14 radians. The min keeps
        // rounding from pushing w above 1, where acos returns NaN.
        const glm::quat turned = world.GetRotation(b.body);
        // Bullet's step turns a fast body a little short of speed * dt.
        EXPECT_NEAR(2.0f * std::acos(std::min(1.0f, std::fabs(turned.w))), c.speed * kStep,
                    0.02f * c.speed * kStep)
            << "the step turned it at the capped speed";
    }
    PhysicsWorld world;
    BodySettings s = Weightless();
    s.maxAngularVelocity = -1.0f;
    // Must exist before AddBody, which is where the warning for the negative cap is logged.
    LogCapture log;
    const SceneBody b = AddBody(world, ColliderGeometry::Sphere(0.5f), {0, 0, 0}, s);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(std::isinf(world.GetMaxAngularVelocity(b.body)));
    world.SetMaxAngularVelocity(b.body, 2.0f);
    world.SetAngularVelocity(b.body, {0, 0, 5});
    world.Step(kStep);
    EXPECT_NEAR(world.GetAngularVelocity(b.body).z, 2.0f, 1e-4f)
        << "a cap set later holds from the next step";
}

// The expected velocity changes for one force mode. The inertia of 0.2 is 2/5 * m * r^2 with a
// mass of 2 and a radius of 0.5.
struct ModeCase {
    ForceMode mode;
    float linearChange;   // of a 2 kg body pushed by 4 N along x for one 0.02 s step
    float angularChange;  // of that body (a 0.5 m sphere, inertia 0.2) twisted by 1 N*m about z
};

class ForceModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ForceModes, ChangeVelocityAsTheirMassRuleSays) {
    PhysicsWorld world;
    const SceneBody b = AddBody(world, ColliderGeometry::Sphere(0.5f), {0, 0, 0}, Weightless(2.0f));
    world.AddForce(b.body, {4, 0, 0}, GetParam().mode);
    world.AddTorque(b.body, {0, 0, 1}, GetParam().mode);
    // Exactly zero, since forces and torques are only collected until the next step.
    EXPECT_VEC_NEAR(world.GetVelocity(b.body), glm::vec3(0.0f), 0.0f) << "applied by the step";
    world.Step(kStep);
    EXPECT_VEC_NEAR(world.GetVelocity(b.body), glm::vec3(GetParam().linearChange, 0, 0), 1e-5f);
    EXPECT_VEC_NEAR(world.GetAngularVelocity(b.body), glm::vec3(0, 0, GetParam().angularChange),
                    1e-4f);
    // The position advances with the velocity the step has just produced, not the one before it:
    // an impulse giving 2 m/s already moves the body 0.04 m in the same step.
    EXPECT_NEAR(world.GetPosition(b.body).x, GetParam().linearChange * kStep, 1e-6f);
    // No new force is added. If the old one were kept, ForceMode::Force would reach 0.08 m/s
    // instead of staying at 0.04.
    world.Step(kStep);
    EXPECT_VEC_NEAR(world.GetVelocity(b.body), glm::vec3(GetParam().linearChange, 0, 0), 1e-5f)
        << "a force lasts one step";
}

// The modes differ in two choices: whether the mass or inertia divides the value, and whether the
// step length multiplies it. The linear changes are 0.04, 0.08, 2 and 4 m/s, the angular ones 0.1,
// 0.02, 5 and 1 rad/s.
INSTANTIATE_TEST_SUITE_P(
    All, ForceModes,
    ::testing::Values(ModeCase{ForceMode::Force, 4.0f / 2.0f * kStep, 1.0f / 0.2f * kStep},
                      ModeCase{ForceMode::Acceleration, 4.0f * kStep, 1.0f * kStep},
                      ModeCase{ForceMode::Impulse, 4.0f / 2.0f, 1.0f / 0.2f},
                      ModeCase{ForceMode::VelocityChange, 4.0f, 1.0f}));

TEST(DynamicBody, ForceAtPositionAlsoTurns) {
    PhysicsWorld world;
    const SceneBody b = AddBody(world, ColliderGeometry::Sphere(0.5f), {0, 0, 0}, Weightless(2.0f));
    // Pushing off centre takes nothing from the linear part: 1 N*s on 2 kg still gives 0.5 m/s,
    // and the spin comes on top.
    world.AddForceAtPosition(b.body, {0, 0, 1}, {0.5f, 0, 0}, ForceMode::Impulse);
    world.Step(kStep);
    EXPECT_VEC_NEAR(world.GetVelocity(b.body), glm::vec3(0, 0, 0.5f), 1e-5f);
    // (0.5, 0, 0) x (0, 0, 1) = (0, -0.5, 0), through the inertia 0.2.
    EXPECT_VEC_NEAR(world.GetAngularVelocity(b.body), glm::vec3(0, -2.5f, 0), 1e-4f);
}

// One explosion at the origin, with the ball placed along +x.
struct ExplosionCase {
    std::string name;
    float gap;  // between the explosion and the near side of the ball's bounds
    float radius;
    float upwards;
    glm::vec3 expectedVelocity;  // of a 1 kg ball after an impulse explosion of 10
};

class Explosion : public ::testing::TestWithParam<ExplosionCase> {};

TEST_P(Explosion, FallsOffLinearlyWithDistanceAndStopsAtTheRadius) {
    const ExplosionCase& c = GetParam();
    PhysicsWorld world;
    // The ball's bounds start `gap` from the centre along +x.
    const SceneBody b =
        AddBody(world, ColliderGeometry::Sphere(0.5f), {c.gap + 0.5f, 0, 0}, Weightless());
    // The strength is 10 * (1 - gap / radius), measured to the near side of the bounds and not to
    // the ball's centre. A gap of 1 with a radius of 5 gives 8, while measuring to the centre at
    // 1.5 would give 7.
    world.AddExplosionForce(b.body, 10.0f, {0, 0, 0}, c.radius, c.upwards, ForceMode::Impulse);
    world.Step(kStep);
    EXPECT_VEC_NEAR(world.GetVelocity(b.body), c.expectedVelocity, 1e-4f);
}

// A radius of zero means neither falloff nor limit, so a ball 100 m away gets the full 10. In the
// upwards case only the direction uses the lowered centre: it runs from (0, -1, 0) to the near
// side at (2, 0, 0), while the falloff still uses the distance 2 and gives a strength of 6.
INSTANTIATE_TEST_SUITE_P(
    Distances, Explosion,
    ::testing::Values(
        ExplosionCase{"AtTheCentre", 0.0f, 5.0f, 0.0f, {10, 0, 0}},
        ExplosionCase{"OneFifthOut", 1.0f, 5.0f, 0.0f, {8, 0, 0}},
        ExplosionCase{"HalfWay", 2.5f, 5.0f, 0.0f, {5, 0, 0}},
        ExplosionCase{"AtTheEdge", 4.9f, 5.0f, 0.0f, {0.2f, 0, 0}},
        ExplosionCase{"OutsideTheRadius", 5.1f, 5.0f, 0.0f, {0, 0, 0}},
        ExplosionCase{"ZeroRadiusReachesAnywhere", 100.0f, 0.0f, 0.0f, {10, 0, 0}},
        // Centre lowered by 1: direction (2, 1, 0) / sqrt(5), magnitude 10 * (1 - 2 / 5).
        ExplosionCase{"UpwardsModifierLiftsIt", 2.0f, 5.0f, 1.0f,
                      glm::vec3(2, 1, 0) * (6.0f / std::sqrt(5.0f))}),
    CaseName<ExplosionCase>);

// The explosion lies inside the 2 m box, so its distance is zero and the full strength of 10
// applies. Lowering the centre by 0.5 makes the direction straight up.
TEST(Explosion, InsideTheBoundsPushesUpFromTheLoweredCentre) {
    PhysicsWorld world;
    const SceneBody b =
        AddBody(world, ColliderGeometry::Box(glm::vec3(2.0f)), {0, 0, 0}, Weightless());
    world.AddExplosionForce(b.body, 10.0f, {0, 0, 0}, 3.0f, 0.5f, ForceMode::Impulse);
    world.Step(kStep);
    EXPECT_VEC_NEAR(world.GetVelocity(b.body), glm::vec3(0, 10, 0), 1e-4f);
}

TEST(FrozenAxes, FrozenRotationStaysFrozenUnderTorquesAndContacts) {
    PhysicsWorld world;
    AddGround(world);
    BodySettings s;
    s.constraints = RigidbodyConstraints::FreezeRotation;
    // The tilted start makes the box land on a corner, where the contact would tip it over if
    // rotation were free. The initial spin set below must have no effect either.
    s.rotation = glm::angleAxis(0.5f, glm::normalize(glm::vec3(0, 0.3f, 1)));
    s.angularVelocity = {3, 2, 1};
    const SceneBody b = AddBody(world, ColliderGeometry::Box({1, 2, 0.5f}), {0, 3, 0}, s);
    // 150 steps are 3 s, with a fresh twist and an off-centre push every tenth step, so both
    // torques in the air and ground contacts try to turn the box.
    for (int i = 0; i < 150; ++i) {
        if (i % 10 == 0) {
            world.AddTorque(b.body, {5, -3, 7}, ForceMode::Impulse);
            world.AddForceAtPosition(b.body, {2, 0, 1},
                                     world.GetPosition(b.body) + glm::vec3(0, 1, 0),
                                     ForceMode::Impulse);
        }
        world.Step(kStep);
    }
    EXPECT_NEAR(std::abs(glm::dot(world.GetRotation(b.body), s.rotation)), 1.0f, 1e-6f);
    // The tolerance is zero: frozen axes have no spin at all, not just a small one.
    EXPECT_VEC_NEAR(world.GetAngularVelocity(b.body), glm::vec3(0.0f), 0.0f);
    EXPECT_LT(world.GetPosition(b.body).y, 1.5f) << "it fell onto the ground on its corner";
}

TEST(FrozenAxes, PartlyFrozenRotationTurnsOnlyAboutTheFreeAxis) {
    PhysicsWorld world;
    BodySettings s = Weightless();
    s.constraints = RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ |
                    RigidbodyConstraints::FreezePositionY;
    // The sides differ, so the inertia differs by axis, yet VelocityChange must still give 1 rad/s
    // about y.
    const SceneBody b = AddBody(world, ColliderGeometry::Box({1, 2, 3}), {0, 0, 0}, s);
    world.AddTorque(b.body, {1, 1, 1}, ForceMode::VelocityChange);
    world.AddForce(b.body, {1, 1, 1}, ForceMode::VelocityChange);
    // At 1 rad/s and 1 m/s, one second turns the box by one radian about y and moves it by 1 along
    // x and z, while the frozen y position stays at 0.
    StepFor(world, 1.0f);
    const glm::vec3 w = world.GetAngularVelocity(b.body);
    EXPECT_EQ(w.x, 0.0f);
    EXPECT_EQ(w.z, 0.0f);
    EXPECT_NEAR(w.y, 1.0f, 1e-5f);
    const glm::quat q = world.GetRotation(b.body);
    // A turn by an angle a about y has q.y = sin(a / 2), so one radian gives sin(0.5), about
    // 0.479. The sign is dropped because q and -q are the same rotation.
    EXPECT_NEAR(std::abs(q.y), std::sin(0.5f), 1e-4f) << "one radian about y";
    EXPECT_NEAR(q.x, 0.0f, 1e-6f);
    EXPECT_NEAR(q.z, 0.0f, 1e-6f);
    EXPECT_VEC_NEAR(world.GetPosition(b.body), glm::vec3(1, 0, 1), 1e-4f);
}

}  // namespace
}  // namespace duel::test
