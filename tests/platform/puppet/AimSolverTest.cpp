// The aim solver on a plain arm chain, and the animated pose coming back after it.

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/puppet/AimSolver.h"
#include "platform/puppet/PuppetService.h"

#include <array>

namespace duel {
namespace {

// A chest with a right arm hanging from it and a muzzle at the hand, pointing down the arm.
struct Arm {
    // Owns the objects that the raw pointers below refer to, so those pointers are good only while
    // this Arm exists.
    World world;
    Transform* chest = nullptr;
    std::array<Transform*, 3> bones{};  // shoulder, elbow, hand
    Transform* muzzle = nullptr;
    AimSolver* solver = nullptr;
    Transform* target = nullptr;

    // Builds the chain from the top down, each object a child of the one before, then attaches the
    // solver to the chest and gives it the muzzle and the target.
    Arm() {
        chest = &world.CreateGameObject("Chest")->transform();
        chest->SetPosition({0, 1.4f, 0});
        Transform* parent = chest;
        // Each offset is relative to the parent bone. Without a bend, the hand would hang 0.55
        // below the shoulder, at a height of 1.4 - 0.29 - 0.26 = 0.85.
        const glm::vec3 offsets[] = {{0.19f, 0, 0}, {0, -0.29f, 0}, {0, -0.26f, 0}};
        const char* names[] = {"Shoulder", "Elbow", "Hand"};
        for (int i = 0; i < 3; ++i) {
            bones[static_cast<std::size_t>(i)] =
                &world.CreateGameObject(names[i], parent)->transform();
            bones[static_cast<std::size_t>(i)]->SetLocalPosition(offsets[i]);
            parent = bones[static_cast<std::size_t>(i)];
        }
        bones[1]->SetLocalRotation(AngleAxis(-20.0f, {1, 0, 0}));  // an animated bend
        muzzle = &world.CreateGameObject("Muzzle", bones[2])->transform();
        muzzle->SetLocalPosition({0, -0.12f, 0.02f});
        // A quarter turn about x swings +Z onto -Y, the direction in which the bones run.
        muzzle->SetLocalRotation(AngleAxis(90.0f, {1, 0, 0}));
        target = &world.CreateGameObject("Target")->transform();
        solver = chest->gameObject().AddComponent<AimSolver>();
        solver->aimTransform = muzzle;
        solver->target = target;
        // Expected, not asserted, because GoogleTest's ASSERT macros cannot be used in a
        // constructor.
        EXPECT_TRUE(solver->SetChain(bones, chest));
        // Weights go by index in the chain, so they are set after SetChain. The elbow helps a
        // little and the hand not at all, which leaves most of the turning to the shoulder.
        solver->SetBoneWeight(1, 0.1f);
        solver->SetBoneWeight(2, 0.0f);
    }
};

// The targets lie ahead, to both sides, above, below, behind and close by.
TEST(AimSolver, PointsTheAimAtReachableTargets) {
    const glm::vec3 targets[] = {{0.2f, 1.4f, 5},   {3, 2, 3},           {0.2f, 4, 2},
                                 {-2, 0.6f, 3},     {0.3f, -0.5f, 2.5f}, {1.5f, 1.2f, -2},
                                 {0.2f, 1.3f, 1.2f}};
    for (const glm::vec3& goal : targets) {
        // A new arm for each target, so that no solve starts from the result of the last one.
        Arm arm;
        arm.target->SetPosition(goal);
        // Makes sure the aim is off to begin with; otherwise the check after Solve could pass with
        // no work done.
        ASSERT_GT(arm.solver->AimError(), 2.0f);
        arm.solver->Solve();
        EXPECT_LT(arm.solver->AimError(), 2.0f) << goal.x << " " << goal.y << " " << goal.z;
        EXPECT_EQ(arm.bones[2]->localRotation(), glm::quat(1, 0, 0, 0))
            << "a bone of weight 0 is left alone";
    }
}

// Three identical arms aim at the same target with weights 1, 0.5 and 0. At half weight the
// shoulder must turn half as far as at full weight, and at 0 it must not move at all.
TEST(AimSolver, PositionWeightBlendsFromTheAnimatedPose) {
    Arm full, half, none;
    for (Arm* arm : {&full, &half, &none}) arm->target->SetPosition({2, 2.5f, 3});
    half.solver->SetPositionWeight(0.5f);
    none.solver->SetPositionWeight(0.0f);
    const glm::quat animated = full.bones[0]->localRotation();
    for (Arm* arm : {&full, &half, &none}) arm->solver->Solve();
    const float turned = Angle(animated, full.bones[0]->localRotation());
    // The full turn has to be large, or a half of it within 0.01 degrees would prove little.
    ASSERT_GT(turned, 30.0f);
    EXPECT_NEAR(Angle(animated, half.bones[0]->localRotation()), turned / 2.0f, 0.01f);
    EXPECT_EQ(none.bones[0]->localRotation(), animated);
    // A weight above 1 is held at 1.
    half.solver->SetPositionWeight(3.0f);
    EXPECT_EQ(half.solver->PositionWeight(), 1.0f);
}

// Two ways to fail: "Stray" has no parent, so it does not hang below the shoulder, and in the
// second chain the bones do connect but the given root is not above them.
TEST(AimSolver, RefusesAChainThatIsNotOne) {
    Arm arm;
    Transform* stray = &arm.world.CreateGameObject("Stray")->transform();
    const std::array<Transform*, 2> broken = {arm.bones[0], stray};
    EXPECT_FALSE(arm.solver->SetChain(broken, arm.chest));
    const std::array<Transform*, 2> outside = {arm.bones[1], arm.bones[2]};
    EXPECT_FALSE(arm.solver->SetChain(outside, stray));
    // A refused chain must leave the earlier one in place, with its three bones and their weights.
    EXPECT_EQ(arm.solver->boneCount(), 3);
    EXPECT_EQ(arm.solver->GetBoneTransform(0), arm.bones[0]);
    EXPECT_FLOAT_EQ(arm.solver->GetBoneWeight(1), 0.1f);
    // An index past the end gives null.
    EXPECT_EQ(arm.solver->GetBoneTransform(7), nullptr);
}

// Follows the shoulder through three frames: solved and restored, solved and then overwritten, and
// finally with the solver off.
TEST(AimSolver, SolvesEveryFrameAndTheAnimatedPoseComesBack) {
    Arm arm;
    arm.target->SetPosition({0.2f, 1.4f, 5});
    const glm::quat animated = arm.bones[0]->localRotation();
    arm.world.Step(1.0f / 60.0f);
    EXPECT_LT(arm.solver->AimError(), 2.0f) << "solved in the frame's Puppets phase";
    PuppetService& service = arm.world.Get<PuppetService>();
    EXPECT_GE(service.savedBoneCount(), 1u);
    // Without this step each frame would solve on top of the last result, and the animated pose
    // would be lost.
    service.RestoreBones();  // what runs before the next frame's animation
    EXPECT_EQ(arm.bones[0]->localRotation(), animated);
    // A bone written by someone else since (an animator) keeps that pose.
    arm.world.Step(1.0f / 60.0f);
    const glm::quat other = AngleAxis(10.0f, {0, 0, 1});
    arm.bones[0]->SetLocalRotation(other);
    // The shoulder no longer has the rotation the solver left there, so the saved pose is out of
    // date and must not replace the newer one.
    service.RestoreBones();
    EXPECT_EQ(arm.bones[0]->localRotation(), other);
    // Switched off, it leaves the chain alone.
    arm.solver->SetEnabled(false);
    arm.world.Step(1.0f / 60.0f);
    EXPECT_EQ(arm.bones[0]->localRotation(), other);
}

}  // namespace
}  // namespace duel
