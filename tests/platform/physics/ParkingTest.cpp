// Parked bodies: kept in the world for reuse but inert, and back as new when unparked.

#include "PhysicsTestScene.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstdlib>

namespace duel::test {
namespace {

// Bullet's own allocations (they bypass operator new), counted from the start.
std::int64_t gBulletAllocations = 0;
void* CountedAlloc(std::size_t size) {
    ++gBulletAllocations;
    return std::malloc(size);
}
void CountedFree(void* p) {
    std::free(p);
}
const bool kCounting = (btAlignedAllocSetCustom(CountedAlloc, CountedFree), true);

bool Touches(const PhysicsWorld& world, ContactEvent::Kind kind, ColliderHandle a,
             ColliderHandle b) {
    for (const ContactEvent& e : world.Events()) {
        if (e.kind == kind && e.self.collider == a && e.other.collider == b) return true;
    }
    return false;
}

TEST(Parking, AParkedBodyIsSeenByNothingTouchesNothingAndStaysPut) {
    PhysicsWorld world;
    AddGround(world);
    const ColliderHandle zone =
        AddStatic(world, ColliderGeometry::Box({2, 2, 2}), {0, 3, 0}, 0, true);
    const SceneBody box = AddBody(world, ColliderGeometry::Box({1, 1, 1}), {0, 3, 0}, Weightless());
    world.Step(kStep);
    ASSERT_TRUE(Touches(world, ContactEvent::Kind::TriggerEnter, zone, box.collider));

    world.Park(box.body);
    EXPECT_TRUE(world.IsParked(box.body));
    EXPECT_TRUE(world.IsValid(box.collider)) << "handles stay valid";
    EXPECT_FALSE(world.Raycast({0, 10, 0}, {0, -1, 0}, 20).has_value() &&
                 world.Raycast({0, 10, 0}, {0, -1, 0}, 20)->collider == box.collider);
    EXPECT_TRUE(world.OverlapSphere({0, 3, 0}, 0.2f).empty() ||
                world.OverlapSphere({0, 3, 0}, 0.2f) == std::vector<ColliderHandle>{zone});
    world.Step(kStep);
    EXPECT_TRUE(Touches(world, ContactEvent::Kind::TriggerExit, zone, box.collider))
        << "it left the zone";

    // Not simulated: no gravity once it has some, no forces; what falls on it passes through.
    world.SetUseGravity(box.body, true);
    world.AddForce(box.body, {0, 50, 0}, ForceMode::Impulse);
    const SceneBody ball = AddBody(world, ColliderGeometry::Sphere(0.2f), {0, 5, 0});
    for (int i = 0; i < 100; ++i) {
        world.Step(kStep);
        for (const ContactEvent& e : world.Events()) EXPECT_NE(e.self.collider, box.collider);
    }
    EXPECT_EQ(world.GetPosition(box.body), glm::vec3(0, 3, 0));
    EXPECT_NEAR(world.GetPosition(ball.body).y, 0.2f, 0.03f)
        << "the ball fell through onto the ground";
}

TEST(Parking, AnUnparkedBodyIsBackAtRestWhereItIsPutWithoutSweepingTheWayThere) {
    PhysicsWorld world;
    AddGround(world);
    const ColliderHandle wall =
        AddStatic(world, ColliderGeometry::Box({0.2f, 4, 4}), {5, 2, 0}, 0, true);
    BodySettings shot;
    shot.isKinematic = true;
    shot.sweepTriggers = true;
    const SceneBody bullet =
        AddBody(world, ColliderGeometry::Sphere(0.05f), {0, 2, 0}, shot, 0, true);
    world.Step(kStep);
    world.Park(bullet.body);
    world.Step(kStep);

    world.Unpark(bullet.body, {10, 2, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_FALSE(world.IsParked(bullet.body));
    world.Step(kStep);
    EXPECT_FALSE(Touches(world, ContactEvent::Kind::TriggerEnter, bullet.collider, wall))
        << "coming back at 10 m, it did not travel through the wall at 5 m";
    EXPECT_EQ(world.GetPosition(bullet.body), glm::vec3(10, 2, 0));
    const auto hit = world.Raycast({10, 10, 0}, {0, -1, 0}, 20);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, bullet.collider) << "queries see it again";

    // Flying back it meets the wall again.
    bool entered = false;
    for (int i = 1; i <= 5 && !entered; ++i) {
        world.MovePosition(bullet.body, {10 - 2.0f * static_cast<float>(i), 2, 0});
        world.Step(kStep);
        entered = Touches(world, ContactEvent::Kind::TriggerEnter, bullet.collider, wall);
    }
    EXPECT_TRUE(entered);

    // A dynamic body comes back at rest and falls again, under the gravity of now.
    const SceneBody box = AddBody(world, ColliderGeometry::Box({1, 1, 1}), {-5, 3, 0});
    world.SetVelocity(box.body, {0, 0, 4});
    world.SetGravity({0, -2, 0});
    world.Park(box.body);
    world.SetGravity({0, -9.81f, 0});
    world.Unpark(box.body, {-5, 3, 2}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(world.GetVelocity(box.body), glm::vec3(0.0f));
    world.Step(kStep);
    EXPECT_NEAR(world.GetVelocity(box.body).y, -9.81f * kStep, 1e-3f);
    StepFor(world, 2.0f);
    EXPECT_NEAR(world.GetPosition(box.body).y, 0.5f, 0.03f);
    EXPECT_NEAR(world.GetPosition(box.body).z, 2.0f, 0.05f);
}

TEST(Parking, ParkingAndUnparkingAPooledShotTakesNothingFromBulletsHeap) {
    ASSERT_TRUE(kCounting);
    PhysicsWorld world;
    AddGround(world);
    AddStatic(world, ColliderGeometry::Box({0.5f, 2, 0.5f}), {0, 1, 3}, 0, true);
    BodySettings shot;
    shot.isKinematic = true;
    shot.sweepTriggers = true;
    const SceneBody bullet =
        AddBody(world, ColliderGeometry::Sphere(0.05f), {0, 1, 0}, shot, 0, true);
    auto fly = [&] {
        world.Unpark(bullet.body, {0, 1, 0}, glm::quat(1, 0, 0, 0));
        for (int i = 1; i <= 6; ++i) {
            world.MovePosition(bullet.body, {0, 1, 1.0f * static_cast<float>(i)});
            world.Step(kStep);
        }
        world.Park(bullet.body);
        world.Step(kStep);
    };
    world.Park(bullet.body);
    for (int i = 0; i < 3; ++i) fly();  // warm: pair arrays and manifold pools have grown
    const std::int64_t before = gBulletAllocations;
    for (int i = 0; i < 10; ++i) fly();
    // What is left is the broadphase's own: a proxy that stops (parked) moves to its
    // tree of still proxies and back when it moves again, and each move takes a tree
    // node from the heap, Bullet keeping only one spare. Removing the body and adding it
    // again, as before parking, took about eleven.
    EXPECT_LE(gBulletAllocations - before, 2 * 10) << "Bullet allocations in 10 warm shots";
}

}  // namespace
}  // namespace duel::test
