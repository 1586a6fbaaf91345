// The collision matrix and its effect on contacts, compound bodies.

#include "PhysicsTestScene.h"

#include "platform/base/Log.h"

namespace duel::test {
namespace {

// Checks the layer matrix first as plain data, then through its effect on simulated bodies. The
// first test edits pairs and compares whole matrices. The later ones build a PhysicsWorld, let
// bodies fall and read their height, so a pair that is wrongly on or off shows up as a wrong
// position. The compound tests do this with two colliders on one body, its rotation frozen so that
// the resting height depends on the colliders' offsets alone.
TEST(PhysicsLayers, ASymmetricMatrixWhereEveryPairStartsColliding) {
    PhysicsLayers layers;
    EXPECT_EQ(layers.CollisionMask(31), PhysicsLayers::kAllLayers);
    EXPECT_TRUE(layers.Collide(20, 9));
    layers.SetCollide(20, 9, false);
    EXPECT_FALSE(layers.Collide(9, 20)) << "symmetric";
    EXPECT_EQ(layers.CollisionMask(9) & (1u << 20), 0u);
    EXPECT_EQ(layers.CollisionMask(9) | (1u << 20), PhysicsLayers::kAllLayers)
        << "the other pairs of 9 are left alone";
    EXPECT_TRUE(layers.Collide(20, 20));
    layers.SetCollide(9, 20, true);
    EXPECT_EQ(layers, PhysicsLayers{});

    // One index lies below the range and one above it, and each rejected call must log one
    // warning.
    LogCapture capture;
    layers.SetCollide(-1, 3, false);
    layers.SetCollide(3, 32, false);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
    EXPECT_EQ(layers, PhysicsLayers{}) << "a layer outside 0..31 changes nothing";
    EXPECT_FALSE(layers.Collide(32, 0));
    EXPECT_EQ(layers.CollisionMask(-1), 0u);
}

TEST(LayerMatrix, BodiesOnLayersThatDoNotCollidePassThrough) {
    PhysicsLayers layers;
    layers.SetCollide(3, 8, false);
    PhysicsWorld world({.layers = layers});
    AddGround(world, 8);
    const SceneBody ghost = AddBody(world, ColliderGeometry::Sphere(0.5f), {0, 1, 0}, {}, 3);
    const SceneBody solid = AddBody(world, ColliderGeometry::Sphere(0.5f), {3, 1, 0}, {}, 0);
    int events = 0;
    for (int i = 0; i < 50; ++i) {
        world.Step(kStep);
        for (const ContactEvent& e : world.Events()) events += e.self.collider == ghost.collider;
    }
    EXPECT_LT(world.GetPosition(ghost.body).y, -1.0f);
    EXPECT_NEAR(world.GetPosition(solid.body).y, 0.5f, 0.03f);
    EXPECT_EQ(events, 0);

    // The sphere already rests on the ground here, so the change must end a live contact and not
    // just prevent new ones.
    world.SetLayer(solid.collider, 3);  // now it drops through as well
    StepFor(world, 1.0f);
    EXPECT_LT(world.GetPosition(solid.body).y, -1.0f);
}

TEST(CompoundBody, EachColliderKeepsItsOwnLayer) {
    // Two spheres, one above the other; the lower one is on a layer the ground ignores,
    // so the body rests on the upper one.
    PhysicsLayers layers;
    layers.SetCollide(3, 8, false);
    PhysicsWorld world({.layers = layers});
    AddGround(world, 8);
    BodySettings s;
    s.constraints = RigidbodyConstraints::FreezeRotation;
    const BodyHandle body = world.CreateBody(s);
    ColliderSettings upper;
    upper.geometry = ColliderGeometry::Sphere(0.5f);
    ColliderSettings lower = upper;
    lower.geometry.center = {0, -1, 0};
    lower.layer = 3;
    world.CreateCollider(upper, body);
    world.CreateCollider(lower, body);
    world.SetPosition(body, {0, 3, 0});
    // The spheres sit at y = 3 and y = 2 and weigh the same, so the centre of mass is halfway.
    EXPECT_VEC_NEAR(world.GetWorldCenterOfMass(body), glm::vec3(0, 2.5f, 0), 1e-5f);
    StepFor(world, 3.0f);
    EXPECT_NEAR(world.GetPosition(body).y, 0.5f, 0.03f);
}

TEST(CompoundBody, RestsOnWhicheverColliderIsLowest) {
    PhysicsWorld world;
    AddGround(world);
    BodySettings s;
    s.constraints = RigidbodyConstraints::FreezeRotation;
    const BodyHandle body = world.CreateBody(s);
    ColliderSettings box;
    box.geometry = ColliderGeometry::Box({2, 0.2f, 2});
    const ColliderHandle plate = world.CreateCollider(box, body);
    ColliderSettings leg;
    // The leg reaches from y = 0 down to -1 in body space, below the plate's -0.1, so the body's
    // origin rests at 1.
    leg.geometry =
        ColliderGeometry::Capsule(0.1f, 1.0f, ColliderGeometry::Axis::Y, {0.5f, -0.5f, 0});
    world.CreateCollider(leg, body);
    world.SetPosition(body, {0, 2, 0});
    StepFor(world, 2.0f);
    EXPECT_NEAR(world.GetPosition(body).y, 1.0f, 0.03f) << "standing on the leg's lower cap";
    world.SetEnabled(plate, false);
    // The leg's handle was not kept, so index 1 finds it by creation order, with the disabled
    // plate still at index 0. The new sphere has no offset, which lets the body drop from 1 to
    // 0.25.
    world.SetGeometry(world.GetColliders(body)[1], ColliderGeometry::Sphere(0.25f));
    StepFor(world, 2.0f);
    EXPECT_NEAR(world.GetPosition(body).y, 0.25f, 0.03f) << "now a ball at the origin";
}

}  // namespace
}  // namespace duel::test
