// Sleep: bodies at rest stop being simulated, and everything that should move them wakes
// them.

#include "PhysicsTestScene.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <functional>

namespace duel::test {
namespace {

// Steps until the body sleeps (at most `seconds`); false if it never did.
bool StepUntilAsleep(PhysicsWorld& world, BodyHandle body, float seconds = 5.0f) {
    // The check follows the step, so a call on a body that already sleeps still advances the world
    // by one step.
    for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
        world.Step(kStep);
        if (world.IsSleeping(body)) return true;
    }
    return false;
}

// A box dropped onto the ground, left until it sleeps.
struct RestingBox {
    // Runs the simulation itself, so the world has already advanced when it returns. A fatal
    // assertion cannot be used in a constructor; the outcome is stored in asleep instead, and a
    // test must assert it before relying on the scene.
    explicit RestingBox(PhysicsWorld& w) : world(w) {
        ground = AddGround(world);
        box = AddBody(world, ColliderGeometry::Box({0.5f, 0.5f, 0.5f}), {0, 0.5f, 0}).body;
        asleep = StepUntilAsleep(world, box);
        // Read only after the box has settled, as the tests measure movement from this pose and
        // not from the height it was dropped at.
        rest = world.GetPosition(box);
    }
    // A reference, so the world has to outlive the scene.
    PhysicsWorld& world;
    ColliderHandle ground;
    BodyHandle box;
    bool asleep = false;
    glm::vec3 rest{0.0f};
};

TEST(Sleep, ABodyAtRestSleepsAfterTheSetTimeAndKeepsItsPose) {
    PhysicsWorld world;
    RestingBox scene(world);
    ASSERT_TRUE(scene.asleep);
    EXPECT_NEAR(scene.rest.y, 0.25f, 0.03f) << "it fell and settled before sleeping";
    EXPECT_EQ(world.GetVelocity(scene.box), glm::vec3(0.0f));
    StepFor(world, 2.0f);
    EXPECT_TRUE(world.IsSleeping(scene.box));
    // Exact equality on purpose: even a tiny drift over the 100 further steps would fail.
    EXPECT_EQ(world.GetPosition(scene.box), scene.rest) << "a sleeping body does not creep";
    EXPECT_TRUE(world.Events().empty()) << "its resting contact neither exits nor enters again";
}

TEST(Sleep, ABodyThatKeepsMovingNeverSleepsAndSleepCanBeTurnedOff) {
    PhysicsWorld world;
    AddGround(world);
    // The box is created touching the ground, but with no weight nothing presses it down, so
    // friction does not slow it to a stop.
    const BodyHandle slider =
        AddBody(world, ColliderGeometry::Box({0.5f, 0.5f, 0.5f}), {0, 0.25f, 0}, Weightless()).body;
    world.SetVelocity(slider, {0.5f, 0, 0});  // weightless: slides on without friction
    EXPECT_FALSE(StepUntilAsleep(world, slider, 2.0f));

    SleepSettings off;
    off.enabled = false;
    PhysicsWorldSettings settings;
    settings.sleep = off;
    PhysicsWorld awake(settings);
    AddGround(awake);
    const BodyHandle box =
        AddBody(awake, ColliderGeometry::Box({0.5f, 0.5f, 0.5f}), {0, 0.5f, 0}).body;
    // The same drop as in RestingBox, so the box does come to rest; only the setting keeps it
    // awake.
    EXPECT_FALSE(StepUntilAsleep(awake, box, 3.0f));
}

TEST(Sleep, SleepAndWakeUpOnDemand) {
    PhysicsWorld world;
    const BodyHandle ball = AddBody(world, ColliderGeometry::Sphere(0.2f), {0, 5, 0}).body;
    world.Sleep(ball);
    // Checked before any step, so the call must take effect at once.
    EXPECT_TRUE(world.IsSleeping(ball));
    StepFor(world, 0.5f);
    EXPECT_EQ(world.GetPosition(ball), glm::vec3(0, 5, 0)) << "asleep in mid-air, it does not fall";
    world.WakeUp(ball);
    EXPECT_FALSE(world.IsSleeping(ball));
    StepFor(world, 0.2f);
    // A fall of 0.2 s covers about 0.2 m, to roughly y = 4.8.
    EXPECT_LT(world.GetPosition(ball).y, 4.9f);
}

// What wakes a sleeping box, and how it then moves.
struct WakeCase {
    std::string name;
    // Gets the scene after the box has fallen asleep, and may add bodies or step the world itself
    // before the common wait.
    std::function<void(RestingBox&)> act;
    // The box's move after a little while (from its rest), checked as "beyond" along `axis`.
    glm::vec3 axis;
    // A lower bound on the signed distance along the axis; a fall is checked with a downward axis,
    // so the bound stays positive.
    float beyond;
};

class SleepWakes : public ::testing::TestWithParam<WakeCase> {};

TEST_P(SleepWakes, AndTheBodyMovesAsIfItHadNeverSlept) {
    PhysicsWorld world;
    RestingBox scene(world);
    ASSERT_TRUE(scene.asleep);
    GetParam().act(scene);
    // Only 15 steps: long enough for each cause to show, and the bounds in the table are chosen
    // for this time.
    StepFor(world, 0.3f);
    const float moved = glm::dot(world.GetPosition(scene.box) - scene.rest, GetParam().axis);
    EXPECT_GT(moved, GetParam().beyond);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, SleepWakes,
    ::testing::Values(
        WakeCase{"Impulse",
                 [](RestingBox& s) {
                     s.world.AddForce(s.box, {0, 3, 0}, ForceMode::Impulse);
                 },
                 {0, 1, 0},
                 0.2f},
        WakeCase{"Explosion",
                 [](RestingBox& s) {
                     s.world.AddExplosionForce(s.box, 6, {-1, 0.2f, 0}, 3, 0, ForceMode::Impulse);
                 },
                 {1, 0, 0},
                 0.2f},
        WakeCase{"Velocity",
                 [](RestingBox& s) {
                     s.world.SetVelocity(s.box, {2, 0, 0});
                 },
                 {1, 0, 0},
                 0.2f},
        WakeCase{"TeleportedIntoTheAir",
                 [](RestingBox& s) { s.world.SetPosition(s.box, s.rest + glm::vec3(0, 2, 0)); },
                 {0, 1, 0},
                 1.2f},  // falls from 2 m: at 1.56 m above its rest after 0.3 s
        WakeCase{"GroundRemoved",
                 [](RestingBox& s) { s.world.DestroyCollider(s.ground); },
                 {0, -1, 0},
                 0.3f},
        WakeCase{"GroundDisabled",
                 [](RestingBox& s) { s.world.SetEnabled(s.ground, false); },
                 {0, -1, 0},
                 0.3f},
        WakeCase{"GroundMovedAway",
                 [](RestingBox& s) {
                     // The slab is 40 deep, so centred at z = 30 it begins at z = 10 and no longer
                     // lies under the box at z = 0.
                     s.world.SetStaticPose(s.ground, {0, -0.5f, 30}, glm::quat(1, 0, 0, 0));
                 },
                 {0, -1, 0},
                 0.3f},
        WakeCase{"GravityTurned",
                 [](RestingBox& s) {
                     // Gravity along +x also takes away the weight on the ground, and with it the
                     // friction. In 0.3 s the box covers about 0.44 m.
                     s.world.SetGravity({9.81f, 0, 0});
                 },
                 {1, 0, 0},
                 0.3f},
        WakeCase{"KinematicPush",
                 [](RestingBox& s) {
                     BodySettings k;
                     k.isKinematic = true;
                     // Starts with its face 0.5 m from the box's, so adding it touches nothing and
                     // the movement has to do the waking.
                     const BodyHandle pusher =
                         AddBody(s.world, ColliderGeometry::Box({0.5f, 0.5f, 0.5f}),
                                 s.rest - glm::vec3(1, 0, 0), k)
                             .body;
                     // The pusher advances 0.08 m a step and meets the box at the seventh. It ends
                     // 0.2 m past the box's old centre, which puts its front face at 0.45 and
                     // drives the box well beyond the required 0.15.
                     for (int i = 1; i <= 15; ++i) {
                         s.world.MovePosition(
                             pusher, s.rest + glm::vec3(-1 + 0.08f * static_cast<float>(i), 0, 0));
                         s.world.Step(kStep);
                     }
                 },
                 {1, 0, 0},
                 0.15f},
        WakeCase{"HitByAnAwakeBody",
                 [](RestingBox& s) {
                     // The gap between the surfaces is 1.5 - 0.25 - 0.2 = 1.05 m, which the ball
                     // crosses at 6 m/s in about 0.18 s, inside the 0.3 s wait. Without gravity it
                     // keeps its height and does not touch the ground first.
                     const BodyHandle ball =
                         AddBody(s.world, ColliderGeometry::Sphere(0.2f),
                                 s.rest - glm::vec3(1.5f, 0, 0), Weightless(5.0f))
                             .body;
                     s.world.SetVelocity(ball, {6, 0, 0});
                 },
                 {1, 0, 0},
                 0.2f}),
    CaseName<WakeCase>);

TEST(Sleep, AMovingTriggerStillTouchesASleepingBodyWithoutWakingIt) {
    PhysicsWorld world;
    RestingBox scene(world);
    ASSERT_TRUE(scene.asleep);
    BodySettings shot;
    shot.isKinematic = true;
    shot.sweepTriggers = true;
    const BodyHandle bullet = AddBody(world, ColliderGeometry::Sphere(0.05f),
                                      scene.rest + glm::vec3(-3, 0, 0), shot, 0, true)
                                  .body;
    world.Step(kStep);
    bool entered = false;
    for (int i = 1; i <= 10 && !entered; ++i) {
        // Moves 0.6 m a step, so the fifth move puts the bullet at the box's centre; the other
        // rounds are slack.
        world.MovePosition(bullet, scene.rest + glm::vec3(-3 + 0.6f * static_cast<float>(i), 0, 0));
        world.Step(kStep);
        for (const ContactEvent& e : world.Events()) {
            // Looks for the event from the box's side, so the sleeping body itself must be
            // reported as touched.
            entered =
                entered || (e.kind == ContactEvent::Kind::TriggerEnter && e.self.body == scene.box);
        }
    }
    EXPECT_TRUE(entered) << "the bullet's trigger met the sleeping box";
    EXPECT_TRUE(world.IsSleeping(scene.box)) << "a touch that pushes nothing does not wake it";
    // The game's answer to the hit, a push, wakes it.
    world.AddForceAtPosition(scene.box, {4, 0, 0}, scene.rest, ForceMode::Impulse);
    StepFor(world, 0.2f);
    EXPECT_GT(world.GetPosition(scene.box).x - scene.rest.x, 0.2f);
}

// A two-link arm hanging from the world; the shoulder's servo holds the upper arm.
struct Arm {
    // Each body's origin is its upper end, because the capsule's centre is shifted down by half
    // its length. The upper arm runs from y = 2 to 1.6 and the lower one from 1.6 to 1.2, so the
    // links hang straight and the joints start without any error to correct.
    explicit Arm(PhysicsWorld& world) {
        upper = AddBody(world,
                        ColliderGeometry::Capsule(0.05f, 0.4f, ColliderGeometry::Axis::Y,
                                                  {0, -0.2f, 0}),
                        {0, 2, 0})
                    .body;
        lower = AddBody(world,
                        ColliderGeometry::Capsule(0.05f, 0.4f, ColliderGeometry::Axis::Y,
                                                  {0, -0.2f, 0}),
                        {0, 1.6f, 0})
                    .body;
        JointSettings shoulderSettings;
        shoulderSettings.body = upper;
        // With no connected body this anchor is a world position, the upper arm's own origin. The
        // elbow's anchor is in the upper arm's space instead: 0.4 below its origin, where the
        // lower arm begins.
        shoulderSettings.connectedAnchor = {0, 2, 0};
        shoulderSettings.angularLowerLimit = {-1.5f, 0, 0};
        shoulderSettings.angularUpperLimit = {1.5f, 0, 0};
        // Drive 3 turns the shoulder about x, the one angle its limits leave free; the tests read
        // the result from the x angle.
        JointDrive& d = shoulderSettings.drives[3];
        d.motor = d.servo = true;
        d.targetVelocity = 4.0f;
        d.maxMotorImpulse = 2.0f;
        shoulder = world.CreateJoint(shoulderSettings);
        JointSettings elbowSettings;
        elbowSettings.body = lower;
        elbowSettings.connectedBody = upper;
        elbowSettings.connectedAnchor = {0, -0.4f, 0};
        // Equal limits lock the elbow, so the lower arm follows the upper one.
        elbowSettings.angularLowerLimit = {0, 0, 0};
        elbowSettings.angularUpperLimit = {0, 0, 0};
        world.CreateJoint(elbowSettings);
    }
    BodyHandle upper, lower;
    JointHandle shoulder;
};

TEST(Sleep, AJointedChainSleepsTogetherAndADriveChangeWakesIt) {
    PhysicsWorld world;
    const Arm arm(world);
    ASSERT_TRUE(StepUntilAsleep(world, arm.lower));
    // The wait above watched only the lower arm, so this fails if the links can fall asleep one by
    // one.
    EXPECT_TRUE(world.IsSleeping(arm.upper)) << "jointed bodies sleep as one";

    // The same drive set again each step, its target off by less than the tolerance.
    const float tolerance = world.GetSleepSettings().driveTargetTolerance;
    for (int i = 0; i < 20; ++i) {
        // Reading the drive back keeps the motor, servo, speed and strength as they are, so only
        // the target differs.
        JointDrive d = world.GetJointDrive(arm.shoulder, 3);
        // Alternates around zero rather than growing, so the small offsets never add up to a real
        // change of target.
        d.servoTarget = (i % 2 == 0 ? 0.5f : -0.5f) * tolerance;
        world.SetJointDrive(arm.shoulder, 3, d);
        world.Step(kStep);
    }
    EXPECT_TRUE(world.IsSleeping(arm.lower));

    // A real new target: the arm wakes and swings up towards it.
    world.SetJointAngularTargets(arm.shoulder, {0.8f, 0, 0});
    // The call itself must wake the jointed body, before any step. The lower arm is checked only
    // after one, since waking spreads along the chain during a step.
    EXPECT_FALSE(world.IsSleeping(arm.upper));
    world.Step(kStep);
    EXPECT_FALSE(world.IsSleeping(arm.lower)) << "the rest of the chain wakes with the next step";
    float highest = 0.0f;
    for (int i = 0; i < 50; ++i) {
        world.Step(kStep);
        // Keeps the peak over one second, so the check does not depend on where the arm is at the
        // last step.
        highest = std::max(highest, world.GetJointAngles(arm.shoulder).x);
    }
    EXPECT_GT(highest, 0.4f);
}

TEST(Sleep, AChangeOfAJointsStrengthOrLimitsWakesItsBodies) {
    PhysicsWorld world;
    const Arm arm(world);
    ASSERT_TRUE(StepUntilAsleep(world, arm.lower));
    world.SetJointMaxMotorImpulse(arm.shoulder, 3, 0.5f);
    EXPECT_FALSE(world.IsSleeping(arm.upper));
    // The arm has to be asleep again, or the change of limits below would be tried on a body that
    // is already awake.
    ASSERT_TRUE(StepUntilAsleep(world, arm.lower));
    // The hanging pose, at an angle near 0, now lies outside the allowed 0.5 to 1.5. A sleeping
    // arm would stay there, so reaching 0.4 proves that it woke and was moved.
    world.SetJointAngularLimits(arm.shoulder, {0.5f, 0, 0}, {1.5f, 0, 0});
    StepFor(world, 0.5f);
    EXPECT_GT(world.GetJointAngles(arm.shoulder).x, 0.4f) << "the new limit pushed the arm up";
}

}  // namespace
}  // namespace duel::test
