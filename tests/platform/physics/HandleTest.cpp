// Handles: stale ones are detected and harmless, reused slots never answer to old handles.

#include "PhysicsTestScene.h"

#include "platform/base/Log.h"

namespace duel::test {
namespace {

TEST(Handles, DestroyedObjectsGoStaleAndStayHarmless) {
    PhysicsWorld world;
    AddGround(world);
    const SceneBody a = AddBody(world, ColliderGeometry::Sphere(0.5f), {0, 2, 0});
    const SceneBody b = AddBody(world, ColliderGeometry::Sphere(0.5f), {0, 4, 0});
    JointSettings js;
    js.body = b.body;
    js.connectedBody = a.body;
    const JointHandle joint = world.CreateJoint(js);
    ASSERT_TRUE(world.IsValid(joint));

    // The collider goes first and by its own call, because destroying the body would leave it
    // alive.
    world.DestroyCollider(a.collider);
    world.DestroyBody(a.body);
    EXPECT_FALSE(world.IsValid(a.body));
    EXPECT_FALSE(world.IsValid(a.collider));
    // The body destroyed is the connected one; the joint's own body, b, still exists.
    EXPECT_FALSE(world.IsValid(joint)) << "a joint dies with either body";
    EXPECT_EQ(world.JointCount(), 0u);

    // Reads give defaults, writes and forces do nothing, nothing crashes.
    EXPECT_EQ(world.GetPosition(a.body), glm::vec3(0.0f));
    EXPECT_EQ(world.GetMass(a.body), 0.0f);
    EXPECT_FALSE(world.GetBody(a.collider));
    EXPECT_EQ(world.GetUserValue(joint), 0u);
    world.SetPosition(a.body, {1, 1, 1});
    world.AddForce(a.body, {1, 0, 0});
    world.AddExplosionForce(a.body, 10, {0, 0, 0}, 5);
    world.SetEnabled(a.collider, true);
    world.SetGeometry(a.collider, ColliderGeometry::Box(glm::vec3(1.0f)));
    world.SetJointAngularTargets(joint, glm::vec3(1.0f));
    // Destroying a second time must leave the slots alone. Freeing one twice could hand it to two
    // new objects later.
    world.DestroyBody(a.body);
    world.DestroyCollider(a.collider);
    world.DestroyJoint(joint);
    // Makes the world work through its objects after all the stale calls, so damage done by one of
    // them has a chance to show.
    world.Step(kStep);

    // New objects take the freed slots with new generations.
    const SceneBody c = AddBody(world, ColliderGeometry::Sphere(0.5f), {5, 2, 0});
    // The index alone cannot tell the two bodies apart, so it is the generation that keeps the old
    // handle from reaching the new body.
    EXPECT_EQ(c.body.index, a.body.index);
    EXPECT_NE(c.body.generation, a.body.generation);
    EXPECT_EQ(c.collider.index, a.collider.index);
    EXPECT_FALSE(world.IsValid(a.body));
    EXPECT_FALSE(world.IsValid(a.collider));
    EXPECT_TRUE(world.IsValid(c.body));
    // The new body is at (5, 2, 0), which is what the old handle would read if the generation were
    // ignored.
    EXPECT_EQ(world.GetPosition(a.body), glm::vec3(0.0f))
        << "the old handle does not see the new body";
    // A default handle is invalid even though live objects hold slots.
    EXPECT_FALSE(world.IsValid(BodyHandle{}));
    EXPECT_FALSE(world.IsValid(ColliderHandle{}));

    // The sweep runs along y = 2 through the place where the destroyed sphere was, so a leftover
    // of it in the queries would turn up as a hit with a stale collider.
    for (const RaycastHit& hit : world.SphereCastAll({-20, 2, 0}, 1.0f, {1, 0, 0})) {
        EXPECT_TRUE(world.IsValid(hit.collider));
    }
}

TEST(Handles, CollidersOutliveTheirBodyAsStaticOnes) {
    PhysicsWorld world;
    BodySettings s = Weightless();
    s.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // The offset and the rotation check that the whole pose is kept. A quarter turn about y takes
    // the local offset (0, 0, 1) to (1, 0, 0), so the sphere's centre is at x = 4, and its point
    // nearest to x = 10 is at 4 + 0.5 = 4.5.
    const SceneBody b = AddBody(world, ColliderGeometry::Sphere(0.5f, {0, 0, 1}), {3, 0, 0}, s);
    world.DestroyBody(b.body);
    ASSERT_TRUE(world.IsValid(b.collider));
    EXPECT_FALSE(world.GetBody(b.collider));
    EXPECT_VEC_NEAR(world.ClosestPoint(b.collider, {10, 0, 0}), glm::vec3(4.5f, 0, 0), 1e-5f)
        << "it stays where the body left it";
    world.Step(kStep);
    EXPECT_VEC_NEAR(world.ClosestPoint(b.collider, {10, 0, 0}), glm::vec3(4.5f, 0, 0), 1e-5f)
        << "and no longer falls";
}

TEST(Handles, StaleBodiesAreRefusedWithAnError) {
    PhysicsWorld world;
    const BodyHandle body = world.CreateBody({});
    world.DestroyBody(body);
    LogCapture capture;
    // A stale body is not treated like no body: falling back to a static collider would leave one
    // in the world, which the count at the end rules out.
    EXPECT_FALSE(world.CreateCollider({}, body));
    JointSettings js;
    js.body = body;
    EXPECT_FALSE(world.CreateJoint(js));
    // One error for each refused call; the capture starts after the body is destroyed.
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    EXPECT_EQ(world.ColliderCount(), 0u);
}

TEST(Handles, BadSettingsAreRepairedWithWarnings) {
    PhysicsWorld world;
    LogCapture capture;
    BodySettings s;
    s.mass = -3.0f;
    s.drag = std::nanf("");
    const BodyHandle body = world.CreateBody(s);
    ColliderSettings c;
    c.geometry = ColliderGeometry::Sphere(0.0f);
    c.layer = 40;
    const ColliderHandle collider = world.CreateCollider(c, body);
    EXPECT_GT(world.GetMass(body), 0.0f);
    EXPECT_EQ(world.GetDrag(body), 0.0f);
    EXPECT_GT(world.GetGeometry(collider).radius, 0.0f);
    EXPECT_EQ(world.GetLayer(collider), 0);
    // One warning for each bad value: the negative mass, the NaN drag, the zero radius and layer
    // 40.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 4u);
    LogCapture stepCapture;
    // A step of no length or of NaN is refused with an error, not repaired like the settings
    // above.
    world.Step(0.0f);
    world.Step(std::nanf(""));
    EXPECT_EQ(stepCapture.Count(LogLevel::Error), 2u);
}

}  // namespace
}  // namespace duel::test
