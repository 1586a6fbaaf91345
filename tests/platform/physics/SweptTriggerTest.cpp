// A sweeping projectile's trigger touches what it passes through between two steps.

#include "PhysicsTestScene.h"

namespace duel::test {
namespace {

using Kind = ContactEvent::Kind;

// A bullet-like capsule (0.3 m long, along x) moved 0.6 m a step from x = 0: it rests
// at x = 0.6, 1.2, 1.8, ..., so a wall 0.1 m thick at x = 0.9 lies in no resting pose.
struct Shot {
    int enterStep = -1, exitStep = -1, enters = 0;
};

Shot FireThrough(PhysicsWorld& world, ColliderHandle wall, bool sweep, int layer = 0) {
    BodySettings s;
    s.isKinematic = true;
    s.sweepTriggers = sweep;
    const SceneBody bullet =
        AddBody(world, ColliderGeometry::Capsule(0.05f, 0.3f, ColliderGeometry::Axis::X), {0, 1, 0},
                s, layer, true);
    Shot shot;
    for (int i = 1; i <= 5; ++i) {
        world.MovePosition(bullet.body, {0.6f * static_cast<float>(i), 1, 0});
        world.Step(kStep);
        for (const ContactEvent& e : world.Events()) {
            if (e.self.collider != bullet.collider || e.other.collider != wall) continue;
            if (e.kind == Kind::TriggerEnter) {
                ++shot.enters;
                shot.enterStep = i;
            }
            if (e.kind == Kind::TriggerExit) shot.exitStep = i;
        }
    }
    return shot;
}

ColliderHandle ThinWall(PhysicsWorld& world, int layer = 0) {
    return AddStatic(world, ColliderGeometry::Box({0.1f, 3.0f, 3.0f}), {0.9f, 1, 0}, layer);
}

TEST(SweptTriggers, AFastShotTouchesAThinWallItWouldSkipOver) {
    {
        PhysicsWorld world;
        const ColliderHandle wall = ThinWall(world);
        EXPECT_EQ(FireThrough(world, wall, false).enters, 0) << "resting poses alone miss the wall";
    }
    PhysicsWorld world;
    const ColliderHandle wall = ThinWall(world);
    const Shot shot = FireThrough(world, wall, true);
    EXPECT_EQ(shot.enters, 1);
    EXPECT_EQ(shot.enterStep, 2) << "in the step that carried it from 0.6 to 1.2";
    EXPECT_EQ(shot.exitStep, 3);
}

TEST(SweptTriggers, TheSweepKeepsTheRulesOfTouching) {
    {
        // Layers that do not collide stay apart along the way too.
        PhysicsLayers layers;
        layers.SetCollide(0, 9, false);
        PhysicsWorldSettings settings;
        settings.layers = layers;
        PhysicsWorld world(settings);
        EXPECT_EQ(FireThrough(world, ThinWall(world, 9), true, 0).enters, 0);
    }
    {
        // A body that detects no collisions is passed through unheard.
        PhysicsWorld world;
        BodySettings off;
        off.isKinematic = true;
        off.detectCollisions = false;
        const SceneBody plate =
            AddBody(world, ColliderGeometry::Box({0.1f, 3.0f, 3.0f}), {0.9f, 1, 0}, off);
        EXPECT_EQ(FireThrough(world, plate.collider, true).enters, 0);
    }
    {
        // What the shot leaves at its start (the muzzle) is not met on the way out.
        PhysicsWorld world;
        const ColliderHandle muzzle =
            AddStatic(world, ColliderGeometry::Box({0.4f, 0.4f, 0.4f}), {0, 1, 0});
        EXPECT_EQ(FireThrough(world, muzzle, true).enters, 0);
    }
}

}  // namespace
}  // namespace duel::test
