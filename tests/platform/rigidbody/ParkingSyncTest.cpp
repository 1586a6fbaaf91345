// A Rigidbody out of the simulation keeps its body parked: a pooled object that goes and
// comes back takes the same body and colliders again, seen by nothing meanwhile.
#include "tests/platform/rigidbody/RigidbodyTestScene.h"

namespace duel::test {
namespace {

using ParkingSync = PhysicsScene;

TEST_F(ParkingSync, AnObjectThatGoesAndComesBackTakesItsBodyAgainWhereItNowIs) {
    Ground();
    GameObject* zone = Trigger("Zone", {0.0f, 3.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    auto* zoneEvents = zone->AddComponent<ContactRecorder>();
    GameObject* ball = Ball("Ball", {0.0f, 3.0f, 0.0f}, 0.25f);
    auto* rb = ball->GetComponent<Rigidbody>();
    // Without gravity the ball hangs at y = 3 inside the zone, which spans y = 2 to 4.
    rb->SetUseGravity(false);
    Frames(3);
    // This count of one is the baseline: the last check of the test expects it unchanged.
    ASSERT_EQ(zoneEvents->Count("enter Ball"), 1);
    // Handles and counts are saved while the ball is in the simulation, because handle() is empty
    // once the object is inactive.
    const BodyHandle body = rb->handle();
    const ColliderHandle collider = ball->GetComponent<Collider>()->handle();
    const std::size_t bodies = physics.physicsWorld().BodyCount();
    const std::size_t colliders = physics.physicsWorld().ColliderCount();

    ball->SetActive(false);
    EXPECT_FALSE(rb->handle());
    Frames(3);
    EXPECT_EQ(zoneEvents->Count("exit Ball"), 1) << "it left the zone";
    const auto through = physics.Raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f});
    ASSERT_TRUE(through.has_value());
    EXPECT_EQ(through->collider->gameObject().name(), "Zone") << "queries do not see it";

    // Back somewhere else, at rest, falling now: the same body and collider as before.
    rb->SetUseGravity(true);
    // Moved while inactive, to a place outside the zone, which ends at x = 1.
    ball->transform().SetPosition({6.0f, 2.0f, 0.0f});
    ball->SetActive(true);
    EXPECT_EQ(rb->handle(), body);
    EXPECT_EQ(ball->GetComponent<Collider>()->handle(), collider);
    EXPECT_EQ(physics.physicsWorld().BodyCount(), bodies);
    EXPECT_EQ(physics.physicsWorld().ColliderCount(), colliders);
    EXPECT_EQ(rb->velocity(), glm::vec3(0.0f));
    // Two simulated seconds, enough to drop from y = 2 and settle with the centre one radius,
    // 0.25, above the ground's top at y = 0.
    Frames(120);
    EXPECT_NEAR(ball->transform().position().x, 6.0f, 1e-3f);
    EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.02f) << "it fell onto the ground";
    EXPECT_EQ(zoneEvents->Count("enter Ball"), 1) << "no sweep from where it was parked";
}

TEST_F(ParkingSync, AColliderThatStaysOffOrAnObjectDestroyedWhileOutLeavesNothing) {
    GameObject* ball = Ball("Ball", {0.0f, 3.0f, 0.0f}, 0.5f);
    // Kinematic, so the ball stays at y = 3 in the path of the ray without any ground under it.
    ball->GetComponent<Rigidbody>()->SetKinematic(true);
    Frames(2);
    const std::size_t before = physics.physicsWorld().ColliderCount();
    ball->SetActive(false);
    // The collider is switched off while its body is out, so bringing the object back must restore
    // the body and skip this collider.
    ball->GetComponent<Collider>()->SetEnabled(false);
    ball->SetActive(true);
    Frames(2);
    EXPECT_FALSE(physics.Raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}).has_value())
        << "the disabled collider did not come back with its body";
    EXPECT_EQ(physics.physicsWorld().ColliderCount(), before - 1);
    ball->GetComponent<Collider>()->SetEnabled(true);
    Frames(2);
    EXPECT_TRUE(physics.Raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}).has_value());

    // Destroyed while inactive, the ball must still give up its parked body and collider. The
    // counts can be compared with zero because this scene has no ground.
    ball->SetActive(false);
    world.Destroy(ball);
    Frames(2);
    EXPECT_EQ(physics.physicsWorld().BodyCount(), 0u);
    EXPECT_EQ(physics.physicsWorld().ColliderCount(), 0u);
}

}  // namespace
}  // namespace duel::test
