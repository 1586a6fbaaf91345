// Trigger enter and exit, collision enter: once per touch, to both sides, after the step.

#include "PhysicsTestScene.h"

#include <functional>
#include <string>

namespace duel::test {
namespace {

using Kind = ContactEvent::Kind;

// Each touch is reported as two events with self and other swapped, so matching on self counts
// what one collider hears. The bool from the comparison adds 0 or 1. The events are those of the
// latest Step, so a caller wanting a total must add this up step by step.
int Count(const PhysicsWorld& world, Kind kind, ColliderHandle self) {
    int n = 0;
    for (const ContactEvent& e : world.Events()) n += e.kind == kind && e.self.collider == self;
    return n;
}

// Gives the first match as a pointer into the world's event list, or null when this collider heard
// no such event. Use the result before stepping again, since a step brings a new set of events.
const ContactEvent* Find(const PhysicsWorld& world, Kind kind, ColliderHandle self) {
    for (const ContactEvent& e : world.Events()) {
        if (e.kind == kind && e.self.collider == self) return &e;
    }
    return nullptr;
}

TEST(TriggerEvents, EnterAndExitOnceEachAsABodyPassesThrough) {
    PhysicsWorld world;
    ColliderSettings zone;
    // The 2 is a full edge length, so the zone spans -1 to 1 on each axis.
    zone.geometry = ColliderGeometry::Box(glm::vec3(2.0f));
    zone.isTrigger = true;
    zone.userValue = 7;
    // With no body passed, the collider is static and sits at the origin.
    const ColliderHandle trigger = world.CreateCollider(zone);
    BodySettings s;
    s.isKinematic = true;
    s.userValue = 9;
    const SceneBody mover = AddBody(world, ColliderGeometry::Sphere(0.25f), {-3, 0, 0}, s);

    int enters = 0, exits = 0, otherEnters = 0, otherExits = 0;
    int enterStep = -1, exitStep = -1;
    for (int i = 1; i <= 60; ++i) {
        // The target is set before the step that carries it out, so after step i the centre is at
        // -3 + 0.1 * i and the sphere travels from -3 to 3.
        world.MovePosition(mover.body, {-3.0f + 0.1f * static_cast<float>(i), 0, 0});
        world.Step(kStep);
        if (const ContactEvent* e = Find(world, Kind::TriggerEnter, trigger)) {
            ++enters;
            enterStep = i;
            EXPECT_EQ(e->other.collider, mover.collider);
            EXPECT_EQ(e->other.body, mover.body);
            EXPECT_EQ(e->other.bodyUserValue, 9u);
            EXPECT_EQ(e->self.colliderUserValue, 7u);
            // A trigger overlap carries no contact points, unlike a collision.
            EXPECT_EQ(world.Contacts(*e).size(), 0u);
        }
        if (Find(world, Kind::TriggerExit, trigger)) {
            ++exits;
            exitStep = i;
        }
        // These are summed over the whole loop, so a repeat on the mover's side in a later step
        // would show up as 2.
        otherEnters += Count(world, Kind::TriggerEnter, mover.collider);
        otherExits += Count(world, Kind::TriggerExit, mover.collider);
        // The zone must not report the same overlap as a collision too.
        EXPECT_EQ(Count(world, Kind::CollisionEnter, trigger), 0);
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(otherEnters, 1) << "the other side hears it too";
    EXPECT_EQ(otherExits, 1);
    // The sphere's edge reaches x = -1 at step 18 (centre -1.2 + 0.25 overlap) and leaves
    // x = 1 after step 42.
    EXPECT_EQ(enterStep, 18);
    // After step 42 the centre is at 1.2 and the trailing edge at 0.95, still inside. Step 43
    // moves that edge to 1.05, past the face at 1, so this is the step that reports the exit.
    EXPECT_EQ(exitStep, 43);
}

TEST(TriggerEvents, AProjectileMeetsTheStaticGroundButStaticsNeverMeet) {
    PhysicsWorld world;
    const ColliderHandle ground = AddGround(world);
    // A static trigger lying in the ground: static against static reports nothing.
    AddStatic(world, ColliderGeometry::Box(glm::vec3(1.0f)), {3, 0, 0}, 0, true);
    BodySettings s;
    s.isKinematic = true;
    const SceneBody shot =
        AddBody(world, ColliderGeometry::Capsule(0.05f, 0.3f, ColliderGeometry::Axis::Y), {0, 1, 0},
                s, 0, true);
    int enters = 0;
    glm::vec3 impact(0.0f);
    for (int i = 1; i <= 10; ++i) {
        // The shot goes down in steps of 0.2 from y = 1 to y = -1, so it crosses the ground's
        // surface on the way.
        world.MovePosition(shot.body, {0, 1.0f - 0.2f * static_cast<float>(i), 0});
        world.Step(kStep);
        for (const ContactEvent& e : world.Events()) {
            // This is where a static pair would be caught: if the box at x = 3 met the ground, one
            // of the two events would have the box as self. The shot stays at x = 0, too far away
            // to touch the box itself.
            ASSERT_TRUE(e.self.collider == shot.collider || e.self.collider == ground);
            if (e.kind == Kind::TriggerEnter && e.self.collider == shot.collider) {
                ++enters;
                EXPECT_EQ(e.other.collider, ground);
                // A trigger event has no contact points, so the impact is worked out by asking the
                // ground for its point nearest to the shot.
                impact = world.ClosestPoint(e.other.collider, world.GetPosition(shot.body));
            }
        }
    }
    // The next check leans on this count: impact starts at the origin, which is also the expected
    // point, so it tells something only once an enter has been seen.
    EXPECT_EQ(enters, 1);
    EXPECT_VEC_NEAR(impact, glm::vec3(0, 0, 0), 1e-5f) << "the top of the ground under the shot";
}

struct EndCase {
    std::string name;
    // Runs between two steps and may destroy either collider, so the handles it was given can be
    // stale when it returns.
    std::function<void(PhysicsWorld&, ColliderHandle trigger, const SceneBody& other)> end;
};

// Holds no state of its own; each parameter is one way to end an overlap, and the test builds a
// new world for it.
class TriggerEnd : public ::testing::TestWithParam<EndCase> {};

// Brings a pair into overlap, ends it in the way the parameter says, and expects the same two exit
// events whichever way that was. The values 100, 200 and 300 differ so that a mix-up of trigger,
// other collider and other body shows.
TEST_P(TriggerEnd, GivesOneExitWithTheNextStep) {
    PhysicsWorld world;
    const ColliderHandle trigger =
        AddStatic(world, ColliderGeometry::Box(glm::vec3(2.0f)), {0, 0, 0}, 0, true);
    world.SetUserValue(trigger, 100);
    BodySettings s = Weightless();
    s.userValue = 300;
    const SceneBody other = AddBody(world, ColliderGeometry::Sphere(0.5f), {0, 0, 0}, s);
    world.SetUserValue(other.collider, 200);

    // The sphere starts at the centre of the box, so the first step already finds the overlap.
    world.Step(kStep);
    EXPECT_EQ(Count(world, Kind::TriggerEnter, trigger), 1);
    EXPECT_EQ(Count(world, Kind::TriggerEnter, other.collider), 1);
    world.Step(kStep);
    EXPECT_TRUE(world.Events().empty()) << "staying inside is silent";

    // Collision events are left out because one case turns the trigger solid while the sphere is
    // inside it, and a collision enter is then a fair result. Enters are kept along with exits, so
    // an unexpected new enter changes the count. The events are copied, so the list stays usable
    // after later steps.
    auto triggerEvents = [&] {
        std::vector<ContactEvent> found;
        for (const ContactEvent& e : world.Events()) {
            if (e.kind != Kind::CollisionEnter) found.push_back(e);
        }
        return found;
    };
    // Ending the overlap reports nothing by itself; the exit is looked for after the step that
    // follows.
    GetParam().end(world, trigger, other);
    world.Step(kStep);
    const std::vector<ContactEvent> exits = triggerEvents();
    // One exit for each side, even when one of the two colliders has been destroyed.
    ASSERT_EQ(exits.size(), 2u);
    for (const ContactEvent& e : exits) {
        EXPECT_EQ(e.kind, Kind::TriggerExit);
        // The side is told from the value carried in the event, not by asking the world, because a
        // destroyed collider can no longer be looked up. In TriggerDestroyed, for example, the
        // events must still carry 100 for the box and 200 for the sphere.
        const bool triggerSide = e.self.colliderUserValue == 100u;
        EXPECT_EQ(e.other.colliderUserValue, triggerSide ? 200u : 100u);
        EXPECT_EQ(e.self.collider, triggerSide ? trigger : other.collider);
    }
    // Two more steps, so that a late second exit or a new enter has time to appear. Looking after
    // the last one shows the pair has settled.
    world.Step(kStep);
    world.Step(kStep);
    EXPECT_TRUE(triggerEvents().empty()) << "nothing enters again";
}

// Only MovesAway separates the shapes. In the other seven cases they still overlap in space, so
// the exit has to come from the pair no longer counting as a trigger touch, not from distance.
INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerEnd,
    ::testing::Values(
        EndCase{"MovesAway",
                [](PhysicsWorld& w, ColliderHandle, const SceneBody& o) {
                    // The sphere's near edge is then at x = 8.5, far beyond the box's face at x =
                    // 1.
                    w.SetPosition(o.body, {9, 0, 0});
                }},
        EndCase{"TriggerDisabled", [](PhysicsWorld& w, ColliderHandle zone,
                                      const SceneBody&) { w.SetEnabled(zone, false); }},
        EndCase{"OtherDisabled", [](PhysicsWorld& w, ColliderHandle,
                                    const SceneBody& o) { w.SetEnabled(o.collider, false); }},
        EndCase{"TriggerDestroyed", [](PhysicsWorld& w, ColliderHandle zone,
                                       const SceneBody&) { w.DestroyCollider(zone); }},
        EndCase{"OtherDestroyed", [](PhysicsWorld& w, ColliderHandle,
                                     const SceneBody& o) { w.DestroyCollider(o.collider); }},
        EndCase{"OtherBodyCollisionsOff",
                [](PhysicsWorld& w, ColliderHandle, const SceneBody& o) {
                    // The collider stays enabled here; detection is switched off for the body as a
                    // whole.
                    w.SetDetectCollisions(o.body, false);
                }},
        EndCase{"TriggerNoLongerATrigger", [](PhysicsWorld& w, ColliderHandle zone,
                                              const SceneBody&) { w.SetTrigger(zone, false); }},
        EndCase{"LayersStopColliding",
                [](PhysicsWorld& w, ColliderHandle, const SceneBody& o) {
                    // This is a copy, so the edit takes effect only when SetLayers hands it back.
                    // The sphere must then move to layer 3 as well, since turning off the pair 0
                    // and 3 does not part two colliders that both sit on layer 0.
                    PhysicsLayers layers = w.Layers();
                    layers.SetCollide(0, 3, false);
                    w.SetLayers(layers);
                    w.SetLayer(o.collider, 3);
                }}),
    CaseName<EndCase>);

TEST(TriggerEvents, ABodysOwnTriggerBesideItsSolidColliderFollowsIt) {
    PhysicsWorld world;
    // The odd 0.05 keeps the wall's face halfway between two step positions of the sensor's edge,
    // 2.5 and 2.6, so rounding cannot shift the enter by a step.
    const ColliderHandle wall = AddStatic(world, ColliderGeometry::Box({1, 4, 4}), {3.05f, 0, 0});
    BodySettings s = Weightless();
    s.velocity = {5, 0, 0};
    const SceneBody b = AddBody(world, ColliderGeometry::Sphere(0.2f), {0, 0, 0}, s);
    ColliderSettings sensor;
    sensor.geometry = ColliderGeometry::Sphere(1.0f);
    sensor.isTrigger = true;
    // Passing the body makes this its second collider, which moves along with it.
    const ColliderHandle reach = world.CreateCollider(sensor, b.body);
    int enterStep = -1;
    // Stops at the first enter, so the events of that very step are still there for the last
    // check.
    for (int i = 1; i <= 20 && enterStep < 0; ++i) {
        world.Step(kStep);
        if (Find(world, Kind::TriggerEnter, reach)) {
            enterStep = i;
            // The sensor surrounds the body's own sphere from the start. If the two met each
            // other, the enter would come at step 1 and name that sphere.
            EXPECT_EQ(Find(world, Kind::TriggerEnter, reach)->other.collider, wall);
        }
    }
    // Contacts are found where the body starts a step. The sensor's edge (x + 1) is past
    // the wall's face (x = 2.55) from x = 1.6, where step 17 starts.
    EXPECT_EQ(enterStep, 17);
    // At this point the sphere reaches x = 1.8 at the start of the step, well short of the face at
    // 2.55.
    EXPECT_EQ(Count(world, Kind::CollisionEnter, b.collider), 0) << "the solid sphere is far";
}

TEST(CollisionEvents, OnceToBothSidesPerTouch) {
    PhysicsWorld world;
    const ColliderHandle ground = AddGround(world, 8, 5);
    BodySettings s;
    s.userValue = 6;
    const SceneBody ball = AddBody(world, ColliderGeometry::Sphere(0.5f), {0, 1.5f, 0}, s);

    // The second round shows that a touch is forgotten once the ball has left, so landing again is
    // a new enter.
    for (int touch = 0; touch < 2; ++touch) {
        int ballEnters = 0, groundEnters = 0;
        for (int i = 0; i < 150; ++i) {
            world.Step(kStep);
            if (const ContactEvent* e = Find(world, Kind::CollisionEnter, ball.collider)) {
                ++ballEnters;
                EXPECT_EQ(e->other.collider, ground);
                // The ground has no body, so the handle on that side is empty while the collider
                // handle is set.
                EXPECT_FALSE(e->other.body);
                EXPECT_EQ(e->other.colliderUserValue, 5u);
                // The velocity is that of the other side less that of self. A ball falling at -4
                // sees the ground at 0 - (-4) = 4, and the ground sees the ball at -4, which is
                // why the two sides check opposite signs.
                EXPECT_GT(e->relativeVelocity.y, 3.0f) << "the ground comes up at the ball";
                const auto points = world.Contacts(*e);
                ASSERT_FALSE(points.empty());
                // Normals point from the other side towards self, so the ball gets up and the
                // ground gets down.
                EXPECT_VEC_NEAR(points[0].normal, glm::vec3(0, 1, 0), 1e-3f);
                EXPECT_NEAR(points[0].point.y, 0.0f, 0.1f);
            }
            if (const ContactEvent* e = Find(world, Kind::CollisionEnter, ground)) {
                ++groundEnters;
                EXPECT_EQ(e->other.body, ball.body);
                EXPECT_EQ(e->other.bodyUserValue, 6u);
                EXPECT_LT(e->relativeVelocity.y, -3.0f);
                ASSERT_FALSE(world.Contacts(*e).empty());
                EXPECT_VEC_NEAR(world.Contacts(*e)[0].normal, glm::vec3(0, -1, 0), 1e-3f);
            }
        }
        EXPECT_EQ(ballEnters, 1) << "touch " << touch << ": resting does not re-enter";
        EXPECT_EQ(groundEnters, 1) << "touch " << touch;
        world.SetPosition(ball.body, {0, 1.5f, 0});  // lift it for a second touch
        // Without this the ball would keep the velocity it had, and the second fall would not
        // match the first.
        world.SetVelocity(ball.body, glm::vec3(0.0f));
    }
}

// The shot travels from x = -2 to 2, straight through the target's centre. The target is
// weightless and at rest, so a change in its position or velocity could only come from the shot.
TEST(CollisionEvents, AReportOnlyBodyTouchesWithoutPushing) {
    PhysicsWorld world;
    BodySettings bullet;
    bullet.isKinematic = true;
    bullet.contactResponse = false;
    const SceneBody shot =
        AddBody(world, ColliderGeometry::Capsule(0.05f, 0.4f, ColliderGeometry::Axis::X),
                {-2, 0, 0}, bullet);
    const SceneBody target =
        AddBody(world, ColliderGeometry::Sphere(0.5f), {0, 0, 0}, Weightless());
    int enters = 0;
    for (int i = 1; i <= 40; ++i) {
        world.MovePosition(shot.body, {-2.0f + 0.1f * static_cast<float>(i), 0, 0});
        world.Step(kStep);
        // Counted on the target's side, so turning off the response must not silence the event for
        // the body that is hit.
        enters += Count(world, Kind::CollisionEnter, target.collider);
    }
    EXPECT_EQ(enters, 1);
    EXPECT_VEC_NEAR(world.GetPosition(target.body), glm::vec3(0.0f), 1e-6f);
    EXPECT_VEC_NEAR(world.GetVelocity(target.body), glm::vec3(0.0f), 1e-6f);
}

// The wall's face is at x = 1.5 and the sphere's radius is 0.2, so they meet near centre x = 1.3,
// at about step 13. The mover is not stopped and ends at x = 2, inside the wall, and this long
// overlap must still give a single enter.
TEST(CollisionEvents, KinematicBodyReportsHittingAStaticWall) {
    PhysicsWorld world;
    const ColliderHandle wall = AddStatic(world, ColliderGeometry::Box({1, 4, 4}), {2, 0, 0});
    BodySettings s;
    s.isKinematic = true;
    const SceneBody mover = AddBody(world, ColliderGeometry::Sphere(0.2f), {0, 0, 0}, s);
    int enters = 0;
    for (int i = 1; i <= 20; ++i) {
        world.MovePosition(mover.body, {0.1f * static_cast<float>(i), 0, 0});
        world.Step(kStep);
        if (const ContactEvent* e = Find(world, Kind::CollisionEnter, mover.collider)) {
            ++enters;
            EXPECT_EQ(e->other.collider, wall);
            ASSERT_FALSE(world.Contacts(*e).empty());
            // From wall to mover is -x. This is checked in the step of first touch, while the
            // sphere is still on the near side.
            EXPECT_VEC_NEAR(world.Contacts(*e)[0].normal, glm::vec3(-1, 0, 0), 1e-3f);
        }
    }
    EXPECT_EQ(enters, 1);
}

TEST(CollisionEvents, WalkingEventsWhileDestroyingIsSafe) {
    PhysicsWorld world;
    AddGround(world);
    std::vector<SceneBody> balls;
    // The balls are 2 apart with radius 0.5, so they don't touch each other. Each starts 0.1 above
    // the ground, so they land in the same step.
    for (int i = 0; i < 5; ++i)
        balls.push_back(AddBody(world, ColliderGeometry::Sphere(0.5f),
                                {2.0f * static_cast<float>(i), 0.6f, 0}));
    // Stops as soon as a step has events, because one more step would replace the landing events
    // that are walked below.
    for (int i = 0; i < 50 && world.Events().empty(); ++i) world.Step(kStep);
    // Five touches with two sides each.
    ASSERT_EQ(world.Events().size(), 10u) << "all five land together";
    for (const ContactEvent& e : world.Events()) {
        // The ground's side has no body, hence the check. Event e is read again after the body is
        // gone, so destroying objects must leave the event list as it is.
        if (e.self.body) world.DestroyBody(e.self.body);  // also destroys it for later events
        // Destroying a body leaves its collider behind, so that is destroyed separately. The
        // ground comes up as self once per ball; from the second time on its handle is stale and
        // the call does nothing.
        world.DestroyCollider(e.self.collider);
    }
    EXPECT_EQ(world.BodyCount(), 0u);
    EXPECT_EQ(world.ColliderCount(), 0u);
    // The touches recorded before must not be reported in any form now that both sides are gone.
    world.Step(kStep);
    EXPECT_TRUE(world.Events().empty());
}

}  // namespace
}  // namespace duel::test
