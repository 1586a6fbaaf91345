// Bodies and transforms in step: falling, teleports, kinematic moves, leaving and
// re-entering the simulation with the object's activation, compound bodies, the
// fixed step length read every step.
#include "tests/platform/rigidbody/RigidbodyTestScene.h"

#include <glm/gtc/quaternion.hpp>

namespace duel::test {
namespace {

using BodySync = PhysicsScene;

TEST_F(BodySync, ABodyFallsOntoTheGroundAndItsTransformRestsThere) {
    Ground();
    GameObject* ball = Ball("Ball", {0.0f, 3.0f, 0.0f});
    Frames(15);
    const float midway = ball->transform().position().y;
    EXPECT_LT(midway, 2.9f) << "the transform follows the falling body";
    EXPECT_GT(midway, 0.6f);
    Frames(180);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().y, 0.0f, 0.05f);
}

TEST_F(BodySync, MovingTheTransformTeleportsTheBodyKeepingItsVelocity) {
    GameObject* ball = Ball("Ball", {0.0f, 10.0f, 0.0f});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({1.0f, 0.0f, 0.0f});
    Frames(3);
    ball->transform().SetPosition({5.0f, 2.0f, -3.0f});
    EXPECT_LT(rb->position().x, 1.0f) << "the body is teleported with the next step, not before";
    world.Step(0.02f);  // exactly one fixed step
    const glm::vec3 p = ball->transform().position();
    // The step starts where code put the transform, then travels 1 m/s.
    EXPECT_NEAR(p.y, 2.0f, 1e-4f);
    EXPECT_NEAR(p.z, -3.0f, 1e-4f);
    EXPECT_GE(p.x, 5.0f);
    EXPECT_LE(p.x, 5.0f + 0.02f + 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);
}

TEST_F(BodySync, KinematicBodiesFollowTheirTransformAndTravelWithMovePosition) {
    Ground();
    GameObject* pusher = Ball("Pusher", {-3.0f, 0.5f, 0.0f}, 0.5f, true);
    GameObject* ball = Ball("Ball", {0.0f, 0.5f, 0.0f});
    auto* rb = pusher->GetComponent<Rigidbody>();
    Frames(5);
    EXPECT_EQ(pusher->transform().position(), glm::vec3(-3.0f, 0.5f, 0.0f))
        << "gravity does not move it";

    // MovePosition travels during the step and writes the transform afterwards.
    for (int i = 1; i <= 150; ++i) {
        rb->MovePosition({-3.0f + 0.05f * static_cast<float>(i), 0.5f, 0.0f});
        world.Step(0.02f);
    }
    EXPECT_NEAR(pusher->transform().position().x, 4.5f, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 2.5f, 1e-3f) << "its velocity is the move over the step";
    EXPECT_GT(ball->transform().position().x, 4.5f) << "it pushed the dynamic ball ahead of it";

    // Code moving its transform teleports it: nothing is pushed on the way.
    const glm::vec3 before = ball->transform().position();
    pusher->transform().SetPosition({-10.0f, 0.5f, 0.0f});
    Frames(2);
    EXPECT_EQ(rb->position(), glm::vec3(-10.0f, 0.5f, 0.0f));
    EXPECT_NEAR(ball->transform().position().x, before.x, 0.2f);
}

TEST_F(BodySync, DeactivatedObjectsLeaveTheSimulationAndComeBackAtRest) {
    Ground();
    GameObject* wall = Object("Wall", {0.0f, 1.0f, 0.0f});
    wall->AddComponent<BoxCollider>()->SetSize({1.0f, 2.0f, 4.0f});
    wall->AddComponent<Rigidbody>()->SetKinematic(true);
    // Floating at the wall's height, so that only the wall can stop it.
    GameObject* ball = Ball("Ball", {-3.0f, 1.0f, 0.0f}, 0.4f);
    auto* ballBody = ball->GetComponent<Rigidbody>();
    ballBody->SetUseGravity(false);
    Frames(2);
    EXPECT_EQ(physics.bodyCount(), 2u);
    EXPECT_EQ(physics.colliderCount(), 3u);

    wall->SetActive(false);
    EXPECT_EQ(physics.bodyCount(), 1u);
    EXPECT_EQ(physics.colliderCount(), 2u);
    EXPECT_FALSE(wall->GetComponent<Rigidbody>()->handle());
    auto gone = physics.Raycast({-5.0f, 1.5f, 0.0f}, {1, 0, 0}, 10.0f);
    EXPECT_FALSE(gone) << gone->collider->gameObject().name();
    ballBody->SetVelocity({5.0f, 0.0f, 0.0f});
    Frames(60);
    EXPECT_GT(ball->transform().position().x, 1.0f) << "the ball rolled through where the wall was";

    // Back at rest (a deactivated body forgets its motion), at its transform.
    ball->SetActive(false);
    ball->transform().SetPosition({-3.0f, 1.0f, 0.0f});
    ball->SetActive(true);
    wall->SetActive(true);
    EXPECT_EQ(ballBody->velocity(), glm::vec3(0.0f));
    EXPECT_EQ(ballBody->position(), glm::vec3(-3.0f, 1.0f, 0.0f));
    ballBody->SetVelocity({5.0f, 0.0f, 0.0f});
    Frames(60);
    EXPECT_LT(ball->transform().position().x, -0.4f) << "the wall stops it again";
    auto hit = physics.Raycast({-5.0f, 1.5f, 0.0f}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "Wall");
}

TEST_F(BodySync, ChildCollidersArePartsOfTheCompoundBodyAtTheirRelativePose) {
    Ground();
    // A dumbbell: a body with no collider of its own, two child spheres 2 m apart.
    GameObject* root = Object("Dumbbell", {0.0f, 3.0f, 0.0f});
    root->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    GameObject* left = Object("Left", {0.0f, 0.0f, 0.0f}, &root->transform());
    left->transform().SetLocalPosition({-1.0f, 0.0f, 0.0f});
    left->AddComponent<SphereCollider>()->SetRadius(0.25f);
    auto* rb = root->AddComponent<Rigidbody>();  // after the first child's collider went live
    GameObject* right = Object("Right", {0.0f, 0.0f, 0.0f}, &root->transform());
    right->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    right->AddComponent<SphereCollider>()->SetRadius(0.25f);

    EXPECT_EQ(left->GetComponent<Collider>()->attachedRigidbody(), rb);
    EXPECT_EQ(right->GetComponent<Collider>()->attachedRigidbody(), rb);
    EXPECT_EQ(physics.physicsWorld().GetColliders(rb->handle()).size(), 2u);
    // Rotated 90 degrees about y, local -x lies along world +z.
    const Aabb leftBounds = left->GetComponent<Collider>()->bounds();
    EXPECT_NEAR(leftBounds.Center().z, 1.0f, 1e-4f);
    EXPECT_NEAR(leftBounds.Center().y, 3.0f, 1e-4f);

    Frames(200);
    // It lies on both spheres: the body's origin 0.25 m up, the children carried along.
    EXPECT_NEAR(root->transform().position().y, 0.25f, 0.02f);
    EXPECT_NEAR(left->transform().position().y, 0.25f, 0.02f);
    EXPECT_NEAR(right->transform().position().y, 0.25f, 0.02f);

    // Moving a part relative to its body changes the shape (no longer balanced).
    right->transform().SetLocalPosition({1.0f, 1.0f, 0.0f});
    Frames(2);
    EXPECT_NEAR(right->GetComponent<Collider>()->bounds().Center().y,
                root->transform().position().y + 1.0f, 0.02f);

    // Without the body the parts become static colliders where they are.
    world.Destroy(rb);
    Frames(1);
    EXPECT_EQ(physics.bodyCount(), 0u);
    EXPECT_EQ(left->GetComponent<Collider>()->attachedRigidbody(), nullptr);
    const glm::vec3 rest = left->transform().position();
    Frames(30);
    EXPECT_EQ(left->transform().position(), rest);
    EXPECT_NEAR(left->GetComponent<Collider>()->bounds().Center().x, rest.x, 1e-4f);
}

TEST_F(BodySync, NestedBodiesWriteTheirTransformsParentsFirst) {
    // The child's body joins before its parent's: the write order must not follow that.
    GameObject* parent = Object("Parent", {0.0f, 5.0f, 0.0f});
    GameObject* child = Object("Child", {3.0f, 5.0f, 0.0f}, &parent->transform());
    child->AddComponent<SphereCollider>();
    auto* childBody = child->AddComponent<Rigidbody>();
    childBody->SetUseGravity(false);
    childBody->SetVelocity({0.0f, 0.0f, 1.0f});
    parent->AddComponent<SphereCollider>();
    parent->AddComponent<Rigidbody>();  // falls
    Frames(30);
    EXPECT_LT(parent->transform().position().y, 4.0f);
    const glm::vec3 seen = child->transform().position();
    const glm::vec3 body = childBody->position();
    EXPECT_NEAR(seen.x, body.x, 1e-4f);
    EXPECT_NEAR(seen.y, body.y, 1e-4f) << "the child did not ride down with its falling parent";
    EXPECT_NEAR(seen.z, body.z, 1e-4f);
    EXPECT_NEAR(seen.y, 5.0f, 1e-4f);

    // Setting a kinematic body's position moves its transform after the next step.
    childBody->SetKinematic(true);
    childBody->SetPosition({-2.0f, 1.0f, 0.0f});
    world.Step(0.02f);
    EXPECT_NEAR(child->transform().position().x, -2.0f, 1e-4f);
    EXPECT_NEAR(child->transform().position().y, 1.0f, 1e-4f);
}

TEST_F(BodySync, StaticCollidersFollowTheirTransformAndLayer) {
    GameObject* wall = Object("Wall", {0.0f, 0.0f, 0.0f});
    wall->AddComponent<BoxCollider>();
    Frames(1);
    EXPECT_TRUE(physics.Raycast({-5.0f, 0.0f, 0.0f}, {1, 0, 0}, 10.0f));
    wall->transform().SetPosition({0.0f, 5.0f, 0.0f});
    wall->transform().SetLocalScale({1.0f, 4.0f, 1.0f});
    EXPECT_TRUE(physics.Raycast({-5.0f, 0.0f, 0.0f}, {1, 0, 0}, 10.0f))
        << "seen where it was until the next step";
    Frames(1);
    EXPECT_FALSE(physics.Raycast({-5.0f, 0.0f, 0.0f}, {1, 0, 0}, 10.0f));
    auto hit = physics.Raycast({-5.0f, 6.9f, 0.0f}, {1, 0, 0}, 10.0f);
    ASSERT_TRUE(hit) << "moved and scaled: 4 m tall around y = 5";
    EXPECT_NEAR(hit->point.x, -0.5f, 1e-4f);

    wall->SetLayer(PhysicsLayers::kIgnoreRaycast);
    Frames(1);
    EXPECT_FALSE(physics.Raycast({-5.0f, 5.0f, 0.0f}, {1, 0, 0}, 10.0f));
}

TEST_F(BodySync, EachStepUsesTheFixedStepLengthOfTheMoment) {
    GameObject* ball = Ball("Ball", {0.0f, 0.0f, 0.0f});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({1.0f, 0.0f, 0.0f});
    std::vector<float> steps;
    Connection c = physics.beforeStep().Connect([&](float dt) { steps.push_back(dt); });
    world.Step(0.02f);
    EXPECT_NEAR(ball->transform().position().x, 0.02f, 1e-6f);
    // Slow motion: the game shortens the fixed step with the time scale.
    world.time().SetTimeScale(0.25f);
    world.time().SetFixedDeltaTime(0.005f);
    world.Step(0.02f);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_FLOAT_EQ(steps[1], 0.005f);
    EXPECT_NEAR(ball->transform().position().x, 0.025f, 1e-6f);
}

}  // namespace
}  // namespace duel::test
