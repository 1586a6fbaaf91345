// Kinematic and disabled modes follow the targets; switching back to active starts the
// bodies there; the blend of what is seen.

#include "tests/platform/puppet/PuppetScene.h"

namespace duel {
namespace {

using test::PuppetScene;

// Moves the animated character by code each frame and checks every body against its
// target after each frame.
void ExpectFollows(PuppetMode mode) {
    PuppetScene scene;
    CharacterPuppet& body = scene.SpawnBody();
    Puppet& puppet = *body.PuppetRig();
    puppet.blendTime = 0.0f;
    puppet.SetMode(mode);
    Transform& character = *puppet.targetRoot;
    for (int frame = 0; frame < 90; ++frame) {
        character.SetPosition({0.01f * static_cast<float>(frame), 0.0f, 0.0f});
        scene.world.Step(0.02f);  // one fixed step a frame
        // Kinematic bodies reach last frame's targets in the fixed step (they lag one
        // frame's motion, 0.01, and of the animation); disabled ones are put on this frame's.
        const float lag = mode == PuppetMode::Kinematic ? 0.0125f : 1e-4f;
        if (frame == 0) continue;  // the first animation frame leaves the rest pose
        for (PuppetMuscle* m : puppet.muscles()) {
            ASSERT_LT(glm::distance(m->rigidbody()->position(), m->target->position()), lag)
                << m->gameObject().name() << " at frame " << frame;
            ASSERT_LT(glm::degrees(glm::angle(glm::inverse(m->target->rotation()) *
                                              m->rigidbody()->rotation())),
                      1.0f)
                << m->gameObject().name();
        }
    }
}

TEST(PuppetModes, KinematicBodiesFollowTheTargets) {
    ExpectFollows(PuppetMode::Kinematic);
}
TEST(PuppetModes, DisabledBodiesStayOnTheTargets) {
    ExpectFollows(PuppetMode::Disabled);
}

TEST(PuppetModes, TheSkeletonShowsTheAnimationExactlyUnlessActive) {
    for (PuppetMode mode : {PuppetMode::Kinematic, PuppetMode::Disabled}) {
        PuppetScene scene;
        CharacterPuppet& body = scene.SpawnBody(glm::vec3(0.0f), glm::quat(1, 0, 0, 0), false);
        body.PuppetRig()->blendTime = 0.0f;
        body.PuppetRig()->SetMode(mode);
        Transform& hand = *PuppetScene::Muscle(body, "RightHand").target;
        const glm::vec3 rest = hand.position();
        scene.Run(1.0f);
        EXPECT_EQ(hand.position(), rest) << "mode " << static_cast<int>(mode);
    }
}

TEST(PuppetModes, DisabledBodiesAreOutOfReachOfCasts) {
    PuppetScene scene;
    CharacterPuppet& body = scene.SpawnBody();
    scene.Run(0.2f);
    const glm::vec3 from(0.0f, 1.3f, 10.0f);
    ASSERT_TRUE(scene.physics->SphereCast(from, 0.05f, {0, 0, -1}));
    body.PuppetRig()->SetMode(PuppetMode::Disabled);
    scene.Run(0.2f);
    EXPECT_FALSE(scene.physics->SphereCast(from, 0.05f, {0, 0, -1}));
    body.PuppetRig()->SetMode(PuppetMode::Active);
    scene.Run(0.2f);
    EXPECT_TRUE(scene.physics->SphereCast(from, 0.05f, {0, 0, -1}));
}

TEST(PuppetModes, BackToActiveTheBodiesStartOnTheTargets) {
    PuppetScene scene;
    CharacterPuppet& body = scene.SpawnBody();
    Puppet& puppet = *body.PuppetRig();
    puppet.SetState(PuppetState::Dead);
    scene.Run(3.0f);  // lying on the ground
    puppet.SetState(PuppetState::Alive);
    puppet.SetMode(PuppetMode::Disabled);
    scene.Run(0.3f);
    puppet.SetMode(PuppetMode::Active);
    for (PuppetMuscle* m : puppet.muscles()) {
        EXPECT_LT(glm::distance(m->rigidbody()->position(), m->target->position()), 0.01f)
            << m->gameObject().name();
        EXPECT_EQ(m->rigidbody()->velocity(), glm::vec3(0.0f));
    }
    scene.Run(2.0f);
    EXPECT_GT(PuppetScene::BodyAt(body, "Head").y, 1.45f);
}

// Started over while disabled (its colliders off, every body's mass at its pivot), then
// active: it stands as a body beside it that was never started over, each part where
// that body's is (both play the same clip in step). Its centres of mass measured with
// the colliders off put the pins' targets at the pivots, and it sank into a crouch.
TEST(PuppetModes, StartedWhileDisabledItStandsOnceActive) {
    PuppetScene scene;
    CharacterPuppet& body = scene.SpawnBody();
    const glm::vec3 aside(2.0f, 0.0f, 0.0f);
    CharacterPuppet& reference = scene.SpawnBody(aside);
    Puppet& puppet = *body.PuppetRig();
    scene.Run(0.5f);
    puppet.SetMode(PuppetMode::Disabled);
    puppet.SetEnabled(false);
    puppet.SetEnabled(true);
    scene.Run(0.2f);
    puppet.SetMode(PuppetMode::Active);
    scene.Run(2.0f);
    for (PuppetMuscle* m : puppet.muscles()) {
        const std::string& name = m->gameObject().name();
        const Rigidbody& other = *PuppetScene::Muscle(reference, name).rigidbody();
        EXPECT_LT(glm::distance(m->rigidbody()->position() + aside, other.position()), 0.03f)
            << name;
        const glm::vec3 up = m->rigidbody()->rotation() * glm::vec3(0, 1, 0);
        EXPECT_GT(glm::dot(up, other.rotation() * glm::vec3(0, 1, 0)),
                  std::cos(glm::radians(10.0f)))
            << name;
    }
}

TEST(PuppetModes, LeavingActiveBlendsTheSeenPoseOverTheBlendTime) {
    PuppetScene scene;
    CharacterPuppet& body = scene.SpawnBody(glm::vec3(0.0f), glm::quat(1, 0, 0, 0), false);
    Puppet& puppet = *body.PuppetRig();
    puppet.SetState(PuppetState::Dead);
    scene.Run(3.0f);
    Transform& head = *PuppetScene::Muscle(body, "Head").target;
    const float lying = head.position().y;
    ASSERT_LT(lying, 0.4f);
    puppet.blendTime = 0.5f;
    puppet.SetMode(PuppetMode::Kinematic);
    scene.Run(0.25f);
    const float halfway = head.position().y;
    EXPECT_GT(halfway, lying + 0.3f);
    EXPECT_LT(halfway, 1.5f);
    scene.Run(0.3f);
    EXPECT_NEAR(head.position().y, 1.57f, 1e-4f);
}

}  // namespace
}  // namespace duel
