// An active body standing, dying and coming back, in real physics.

#include "tests/platform/puppet/PuppetScene.h"

#include <algorithm>

namespace duel {
namespace {

using test::PuppetScene;

// Follows an active body through real physics steps: standing, falling once dead, starting over
// after being switched off, and being teleported. The tests read two things that may differ, the
// rigidbodies through BodyAt and the visible bones through each muscle's target.
TEST(PuppetStand, HoldsItsPoseForTenSeconds) {
    PuppetScene scene;
    CharacterPuppet& body = scene.SpawnBody();
    // Both references are taken at spawn, before any step has moved the body.
    const float standingHead = PuppetScene::BodyAt(body, "Head").y;
    const float standingSpan = standingHead - PuppetScene::BodyAt(body, "Hips").y;
    float lowestHead = standingHead, shortestSpan = standingSpan;
    for (int frame = 0; frame < 600; ++frame) {
        scene.world.Step(PuppetScene::kFrame);
        const float head = PuppetScene::BodyAt(body, "Head").y;
        lowestHead = std::min(lowestHead, head);
        // The span from hips to head is followed apart from the head's height, since a body
        // bending at the waist shortens it while a crouch need not. Keeping the minimum over all
        // 600 frames means a dip that recovers still counts.
        shortestSpan = std::min(shortestSpan, head - PuppetScene::BodyAt(body, "Hips").y);
    }
    EXPECT_GT(lowestHead, 0.9f * standingHead);
    EXPECT_GT(shortestSpan, 0.8f * standingSpan);
    const glm::vec3 hips = PuppetScene::BodyAt(body, "Hips");
    EXPECT_LT(glm::length(glm::vec2(hips.x, hips.z)), 0.1f) << "the body wandered off";
}

}  // namespace
}  // namespace duel

namespace duel {
namespace {

using test::PuppetScene;

TEST(PuppetStand, DeadGoesLimpAndFalls) {
    PuppetScene scene;
    CharacterPuppet& body = scene.SpawnBody();
    scene.Run(1.0f);
    body.PuppetRig()->SetState(PuppetState::Dead);
    // The state changes at once, with no step in between.
    EXPECT_FALSE(body.PuppetRig()->isAlive());
    scene.Run(3.0f);
    EXPECT_LT(PuppetScene::BodyAt(body, "Head").y, 0.35f);
    EXPECT_LT(PuppetScene::BodyAt(body, "Hips").y, 0.3f);
    // Lying, it shows the fallen bodies, not the standing animation.
    EXPECT_LT(PuppetScene::Muscle(body, "Head").target->position().y, 0.35f);
}

TEST(PuppetStand, SwitchingOffAndOnStartsOverAtTheTargets) {
    PuppetScene scene;
    CharacterPuppet& body = scene.SpawnBody();
    Puppet& puppet = *body.PuppetRig();
    puppet.SetState(PuppetState::Dead);
    scene.Run(3.0f);
    // The body is made alive again while still on the ground, so what follows tests the restart
    // from a lying pose.
    puppet.SetState(PuppetState::Alive);
    puppet.SetEnabled(false);
    scene.Run(0.1f);
    // Off: the bodies are out of the motion and the animation is shown.
    EXPECT_GT(PuppetScene::Muscle(body, "Head").target->position().y, 1.5f);
    puppet.SetEnabled(true);
    // A single step is enough only if the bodies are placed on the targets: rising from below 0.35
    // to above 1.5 within 1/60 second would take a speed of about 70, far over the 0.5 allowed
    // below.
    scene.world.Step(PuppetScene::kFrame);
    for (PuppetMuscle* m : puppet.muscles()) {
        EXPECT_LT(glm::distance(m->rigidbody()->position(), m->target->position()), 0.02f)
            << m->gameObject().name();
        EXPECT_LT(glm::length(m->rigidbody()->velocity()), 0.5f) << m->gameObject().name();
    }
    scene.Run(2.0f);
    EXPECT_GT(PuppetScene::BodyAt(body, "Head").y, 1.45f);
}

TEST(PuppetStand, TeleportCarriesTheBodyAtRest) {
    PuppetScene scene;
    CharacterPuppet& body = scene.SpawnBody();
    Puppet& puppet = *body.PuppetRig();
    scene.Run(0.5f);
    const glm::vec3 spawn(3.0f, 0.0f, -2.0f);
    // A quarter turn about y takes +z to +x and +x to -z.
    const glm::quat facing = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    puppet.Teleport(spawn, facing);
    EXPECT_EQ(puppet.targetRoot->position(), spawn);
    // Velocities and positions are read before any step, so Teleport itself must have moved and
    // stilled the bodies.
    for (PuppetMuscle* m : puppet.muscles()) {
        EXPECT_EQ(m->rigidbody()->velocity(), glm::vec3(0.0f)) << m->gameObject().name();
    }
    const glm::vec3 hips = PuppetScene::BodyAt(body, "Hips");
    EXPECT_NEAR(hips.x, 3.0f, 0.05f);
    EXPECT_NEAR(hips.z, -2.0f, 0.05f);
    // The body faces +x now: its right hand is on the -z side.
    EXPECT_LT(PuppetScene::BodyAt(body, "RightHand").z, -2.1f);
    // Two more seconds would show a pull from the old place at the origin.
    scene.Run(2.0f);
    EXPECT_GT(PuppetScene::BodyAt(body, "Head").y, 1.45f);
    EXPECT_NEAR(PuppetScene::BodyAt(body, "Hips").x, 3.0f, 0.1f) << "nothing pulled it back";
}

}  // namespace
}  // namespace duel
