// The world's settings changed on a live world (solver passes, friction), refused values,
// and the fall floor that stops bodies falling off the world.

#include "PhysicsTestScene.h"

#include "platform/base/Log.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace duel::test {
namespace {

PhysicsWorldSettings WithFloor(float floor) {
    PhysicsWorldSettings s;
    s.fallFloor = floor;
    return s;
}

// Two balls: one over nothing, one that lands on a small ledge just above the floor.
struct FloorScene {
    // The ledge's top at -9.5 plus the ball's radius of 0.2 puts the lander at rest at y = -9.3,
    // above a floor of -10, so the floor must leave it alone.
    explicit FloorScene(PhysicsWorld& w) : world(w) {
        AddStatic(world, ColliderGeometry::Box({2, 1, 2}), {5, -10, 0});  // top face at y = -9.5
        faller = AddBody(world, ColliderGeometry::Sphere(0.2f), {0, 0, 0}).body;
        lander = AddBody(world, ColliderGeometry::Sphere(0.2f), {5, 0, 0}).body;
    }
    // The scene only refers to the world, so the world has to outlive it.
    PhysicsWorld& world;
    BodyHandle faller, lander;
};

// Two worlds get the same bodies in the same order and are stepped together, so positions can be
// compared with exact equality rather than a tolerance.
TEST(FallFloor, ABodyFallingOffTheWorldStopsJustUnderTheFloorAndSleeps) {
    PhysicsWorld world(WithFloor(-10.0f));
    FloorScene scene(world);
    PhysicsWorld bottomless;
    FloorScene twin(bottomless);
    for (int i = 0; i < 150; ++i) {
        world.Step(kStep);
        bottomless.Step(kStep);
        // Above the floor nothing differs from a world without one, step by step.
        ASSERT_EQ(world.GetPosition(scene.lander), bottomless.GetPosition(twin.lander))
            << "step " << i;
        // The fallers are compared only while the floored one is still above the floor; after that
        // its twin goes on falling and the two must differ.
        if (world.GetPosition(scene.faller).y >= -10.0f) {
            ASSERT_EQ(world.GetPosition(scene.faller), bottomless.GetPosition(twin.faller))
                << "step " << i;
        }
    }
    const glm::vec3 stopped = world.GetPosition(scene.faller);
    EXPECT_LT(stopped.y, -10.0f);
    EXPECT_GT(stopped.y, -10.5f) << "one step's fall under the floor at most (14 m/s there)";
    EXPECT_TRUE(world.IsSleeping(scene.faller));
    EXPECT_EQ(world.GetVelocity(scene.faller), glm::vec3(0.0f));
    EXPECT_LT(bottomless.GetPosition(twin.faller).y, -40.0f) << "without the floor it falls on";
    EXPECT_NEAR(world.GetPosition(scene.lander).y, -9.3f, 0.02f)
        << "the ledge holds the other ball";

    // The comparison after these two seconds is exact, so even a slow sinking under the floor
    // would fail it.
    StepFor(world, 2.0f);
    EXPECT_EQ(world.GetPosition(scene.faller), stopped) << "it stays where it stopped";
}

TEST(FallFloor, AStoppedBodyWakesAsAnySleepingBodyAndStopsAgain) {
    PhysicsWorld world(WithFloor(-10.0f));
    FloorScene scene(world);
    StepFor(world, 3.0f);
    ASSERT_TRUE(world.IsSleeping(scene.faller));
    const float stoppedAt = world.GetPosition(scene.faller).y;

    // At 8 m/s upward for 0.4 s the ball rises about 3.2 - 0.8 = 2.4 m, well over the 1.5 m asked
    // for below.
    world.SetVelocity(scene.faller, {0, 8, 0});
    EXPECT_FALSE(world.IsSleeping(scene.faller));
    StepFor(world, 0.4f);
    EXPECT_GT(world.GetPosition(scene.faller).y, stoppedAt + 1.5f)
        << "thrown up, it rises above the floor";
    // The whole flight up and back takes about 2 * 8 / 9.81 = 1.6 s, so 0.4 s and 2 s more leave
    // time to pass the floor again and be stopped.
    StepFor(world, 2.0f);
    EXPECT_TRUE(world.IsSleeping(scene.faller)) << "and falling back, it stops again";
    EXPECT_LT(world.GetPosition(scene.faller).y, -10.0f);
    EXPECT_GT(world.GetPosition(scene.faller).y, -10.5f);

    // A ball dropped onto it: the touch wakes it for the step that pushes it (it is
    // stopped again after that step, still under the floor), and both end asleep.
    const glm::vec3 before = world.GetPosition(scene.faller);
    // The centres start 3 m apart and the radii take up 0.4 m, so the balls meet after a fall of
    // 2.6 m, about 0.7 s into the 3 s.
    const BodyHandle dropped =
        AddBody(world, ColliderGeometry::Sphere(0.2f), before + glm::vec3(0, 3, 0)).body;
    StepFor(world, 3.0f);
    EXPECT_NE(world.GetPosition(scene.faller), before) << "the hit moved it";
    EXPECT_TRUE(world.IsSleeping(scene.faller));
    EXPECT_TRUE(world.IsSleeping(dropped));
    EXPECT_LT(world.GetPosition(dropped).y, -10.0f);
}

TEST(FallFloor, WithSleepOffABodyUnderTheFloorIsStillStoppedEveryStep) {
    PhysicsWorldSettings settings = WithFloor(-10.0f);
    settings.sleep.enabled = false;
    PhysicsWorld world(settings);
    const BodyHandle ball = AddBody(world, ColliderGeometry::Sphere(0.2f), {0, 0, 0}).body;
    // Falling 10 m takes about 1.4 s, which leaves some 2.6 s of crawl: g * dt * 2.6 metres in
    // total. A free fall of 4 s would cover about 78 m, so the bound of -11.5 tells the two apart
    // clearly.
    StepFor(world, 4.0f);
    EXPECT_FALSE(world.IsSleeping(ball));
    // It starts each step at rest: a crawl of g * dt * dt a step, not a fall.
    EXPECT_GT(world.GetPosition(ball).y, -11.5f);
    EXPECT_LT(world.GetPosition(ball).y, -10.0f);
}

// A stack of boxes dropped onto the ground: how it settles depends on the solver's passes.
std::vector<glm::vec3> DropStack(PhysicsWorld& world, int changeIterationsTo = 0) {
    AddGround(world);
    std::vector<BodyHandle> boxes;
    // The boxes are 0.5 high and 0.55 apart, so each drops through a 5 cm gap, and each sits 5 cm
    // further along x. The uneven landing makes the final poses sensitive to the number of passes.
    for (int i = 0; i < 4; ++i) {
        boxes.push_back(
            AddBody(world, ColliderGeometry::Box({0.5f, 0.5f, 0.5f}),
                    {0.05f * static_cast<float>(i), 0.3f + 0.55f * static_cast<float>(i), 0})
                .body);
    }
    // The change comes after the bodies exist but before the first step, so the whole simulation
    // runs with the new count. Zero keeps the count the world was made with.
    if (changeIterationsTo > 0) world.SetSolverIterations(changeIterationsTo);
    StepFor(world, 1.0f);
    std::vector<glm::vec3> poses;
    for (BodyHandle b : boxes) poses.push_back(world.GetPosition(b));
    return poses;
}

TEST(WorldSettings, SolverPassesSetOnALiveWorldActAsIfItWasMadeWithThem) {
    PhysicsWorldSettings two;
    two.solverIterations = 2;
    PhysicsWorld madeWithTwo(two);
    PhysicsWorld changedToTwo;
    PhysicsWorld ten;
    const std::vector<glm::vec3> a = DropStack(madeWithTwo);
    const std::vector<glm::vec3> b = DropStack(changedToTwo, 2);
    const std::vector<glm::vec3> c = DropStack(ten);
    EXPECT_EQ(changedToTwo.SolverIterations(), 2);
    // Exact equality is fair here because both worlds ran the same drop with two passes from the
    // first step on.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c) << "the stack must tell the passes apart for this test to mean anything";
}

TEST(WorldSettings, FrictionChangesForCollidersThatExistAndWakesWhatRests) {
    PhysicsWorld world;
    const glm::quat tilt = glm::angleAxis(glm::radians(10.0f), glm::vec3(0, 0, 1));
    AddStatic(world, ColliderGeometry::Box({20, 1, 20}), {0, -0.5f, 0}, 0, false, tilt);
    // The ramp turns about its own centre at y = -0.5, which leaves the origin about 8 mm under
    // its top face. The box therefore starts in contact with the slope, and the 0.05 allowed below
    // covers its settling.
    const glm::vec3 start = tilt * glm::vec3(0, 0.25f, 0);
    const BodyHandle box =
        AddBody(world, ColliderGeometry::Box({0.5f, 0.5f, 0.5f}), start, BodySettings{}).body;
    // The box is turned before the first step so that it lies flat on the slope instead of landing
    // on an edge.
    world.SetRotation(box, tilt);
    StepFor(world, 2.0f);
    // The two frictions multiply to 0.36, above tan 10 degrees, which is about 0.18.
    ASSERT_TRUE(world.IsSleeping(box)) << "0.6 on both sides holds it on a 10 degree slope";
    const glm::vec3 rest = world.GetPosition(box);
    EXPECT_LT(glm::length(rest - start), 0.05f);

    world.SetFriction(0.2f);  // 0.04 combined, under tan 10 degrees
    EXPECT_FLOAT_EQ(world.Friction(), 0.2f);
    // This is checked before any step: a box left asleep would stay put however low the friction
    // became.
    EXPECT_FALSE(world.IsSleeping(box));
    StepFor(world, 1.0f);
    // With 0.04 combined the box gains about 9.81 * (0.174 - 0.039) = 1.3 m/s each second, so it
    // slides roughly 0.65 m in one second.
    EXPECT_GT(glm::length(world.GetPosition(box) - rest), 0.3f) << "it slides down";
}

TEST(WorldSettings, BadValuesAreRefusedAndChangeNothing) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::function<void(PhysicsWorld&)> set;
    };
    const Case cases[] = {
        {"no solver pass", [](PhysicsWorld& w) { w.SetSolverIterations(0); }},
        {"256 solver passes", [](PhysicsWorld& w) { w.SetSolverIterations(256); }},
        {"negative friction", [](PhysicsWorld& w) { w.SetFriction(-0.1f); }},
        {"NaN friction", [&](PhysicsWorld& w) { w.SetFriction(kNaN); }},
        {"infinite friction", [&](PhysicsWorld& w) { w.SetFriction(kInf); }},
        {"NaN floor", [&](PhysicsWorld& w) { w.SetFallFloor(kNaN); }},
        {"a floor above everything", [&](PhysicsWorld& w) { w.SetFallFloor(kInf); }},
    };
    for (const Case& c : cases) {
        // Each case gets a new world, so a value that slipped through could not affect the next
        // case. The floor of -20 is set explicitly to show that a refused floor leaves the earlier
        // one in place.
        PhysicsWorld world(WithFloor(-20.0f));
        LogCapture log;
        c.set(world);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.name;
        EXPECT_EQ(world.SolverIterations(), 10) << c.name;
        EXPECT_EQ(world.Friction(), 0.6f) << c.name;
        EXPECT_EQ(world.FallFloor(), -20.0f) << c.name;
    }
    PhysicsWorld world(WithFloor(-20.0f));
    // Only the sign separates this from the refused infinite floor above, so a check for finite
    // values alone would be wrong for the floor.
    world.SetFallFloor(-kInf);
    EXPECT_EQ(world.FallFloor(), -kInf) << "minus infinity takes the floor away";
}

}  // namespace
}  // namespace duel::test
