// Sleeping bodies and their components: a body at rest sleeps, its transform is left as
// it is, and code that moves the object or pushes the body wakes it.
#include "tests/platform/rigidbody/RigidbodyTestScene.h"

namespace duel::test {
namespace {

using SleepSync = PhysicsScene;

TEST_F(SleepSync, ABodyAtRestSleepsAndCodeThatMovesItWakesIt) {
    Ground();
    GameObject* ball = Ball("Ball", {0.0f, 1.0f, 0.0f}, 0.25f);
    auto* rb = ball->GetComponent<Rigidbody>();
    EXPECT_FALSE(rb->IsSleeping());
    Frames(180);
    ASSERT_TRUE(rb->IsSleeping());
    EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.02f);

    // The transform moved by code: the body is teleported there and falls again.
    ball->transform().SetPosition({2.0f, 1.0f, 0.0f});
    Frames(6);
    EXPECT_FALSE(rb->IsSleeping());
    EXPECT_LT(ball->transform().position().y, 0.98f);
    EXPECT_NEAR(ball->transform().position().x, 2.0f, 1e-3f);
    Frames(180);
    ASSERT_TRUE(rb->IsSleeping());

    // A push through the component.
    rb->AddForce({0.0f, 0.0f, 2.0f}, ForceMode::VelocityChange);
    Frames(15);
    EXPECT_GT(ball->transform().position().z, 0.3f);
}

TEST_F(SleepSync, SleepPutsItToSleepWhereCodeJustPlacedIt) {
    GameObject* ball = Ball("Ball", {0.0f, 5.0f, 0.0f}, 0.25f);
    auto* rb = ball->GetComponent<Rigidbody>();
    Frames(2);
    rb->SetPosition({1.0f, 3.0f, 0.0f});
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    Frames(10);
    EXPECT_EQ(ball->transform().position(), glm::vec3(1.0f, 3.0f, 0.0f))
        << "the transform got the pose once";
    rb->WakeUp();
    Frames(10);
    EXPECT_LT(ball->transform().position().y, 2.9f);

    ball->SetActive(false);
    EXPECT_FALSE(rb->IsSleeping()) << "out of the simulation nothing sleeps";
}

}  // namespace
}  // namespace duel::test
