// The shipped humanoid body: its skeleton is the humanoid one, its muscles and the parts
// the shooter uses are in place, and casts at it find the muscles of the parts aimed at.

#include "tests/platform/puppet/PuppetScene.h"

#include "platform/animation/HumanoidBones.h"
#include "platform/animation/Skeleton.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/puppet/PuppetPropMuscle.h"

#include <map>

namespace duel {
namespace {

using test::PuppetScene;

// Checks the shipped humanoid body against fixed expectations, with a fresh PuppetScene in each
// test so that nothing carries over from one to the next. First the bones at rest are compared
// with the skeleton asset, then the muscles with a table of groups. After that come the arm joints
// and prop mounts that CharacterPuppet hands out, and last sphere casts whose hits are traced back
// to muscles. The link throughout is a name or handle: bone names join skeleton, targets and
// muscles, and GetMuscle leads from a rigidbody or joint back to its muscle.
TEST(HumanoidBody, SkeletonIsTheHumanoidSkeletonAtRest) {
    PuppetScene scene;
    // Passing false clears the animator's controller, and no step is run before the bones are
    // read, so the pose compared is the one the body was spawned in.
    CharacterPuppet& body = scene.SpawnBody(glm::vec3(0.0f), glm::quat(1, 0, 0, 0), false);
    std::vector<std::string> errors;
    auto skeleton = Skeleton::LoadFile(
        test::ShippedAssets() / "animations/humanoid/humanoid.skeleton.json", errors);
    ASSERT_TRUE(skeleton);
    Transform& character = body.Animator()->transform();
    for (std::size_t i = 0; i < skeleton->bones().size(); ++i) {
        const Skeleton::Bone& bone = skeleton->bones()[i];
        const Transform* t = body.Animator()->FindBone(bone.name);
        ASSERT_NE(t, nullptr) << bone.name;
        // The bone's world position is brought into the animator's own space, the space of
        // RestModelPosition, so the comparison does not depend on where the body stands.
        EXPECT_LT(glm::distance(character.InverseTransformPoint(t->position()),
                                skeleton->RestModelPosition(static_cast<int>(i))),
                  1e-5f)
            << bone.name;
    }
}

TEST(HumanoidBody, EveryBoneButTheNeckHasAMuscleOfItsGroup) {
    PuppetScene scene;
    CharacterPuppet& body = scene.SpawnBody();
    // Chest counts as Spine, while hands and feet have groups of their own apart from Arm and Leg.
    // The neck is left out on purpose of the test's name: a muscle called Neck would fail the
    // look-up below.
    const std::map<std::string, MuscleGroup> groups = {
        {"Hips", MuscleGroup::Hips},         {"Spine", MuscleGroup::Spine},
        {"Chest", MuscleGroup::Spine},       {"Head", MuscleGroup::Head},
        {"LeftUpperArm", MuscleGroup::Arm},  {"LeftLowerArm", MuscleGroup::Arm},
        {"LeftHand", MuscleGroup::Hand},     {"RightUpperArm", MuscleGroup::Arm},
        {"RightLowerArm", MuscleGroup::Arm}, {"RightHand", MuscleGroup::Hand},
        {"LeftUpperLeg", MuscleGroup::Leg},  {"LeftLowerLeg", MuscleGroup::Leg},
        {"LeftFoot", MuscleGroup::Foot},     {"RightUpperLeg", MuscleGroup::Leg},
        {"RightLowerLeg", MuscleGroup::Leg}, {"RightFoot", MuscleGroup::Foot},
    };
    Puppet& puppet = *body.PuppetRig();
    // The count shows a listed bone left without a muscle; the look-up in the loop shows a muscle
    // whose name is not listed.
    ASSERT_EQ(puppet.muscleCount(), static_cast<int>(groups.size()));
    scene.world.Step(PuppetScene::kFrame);
    float mass = 0.0f;
    for (PuppetMuscle* m : puppet.muscles()) {
        const std::string& name = m->gameObject().name();
        // This has to come before groups.at(name), which throws for an unknown name; the assert
        // ends the test with that name instead.
        ASSERT_TRUE(groups.count(name)) << name;
        EXPECT_EQ(m->group, groups.at(name)) << name;
        EXPECT_EQ(m->target->gameObject().name(), name);
        // The muscle is found from its body and from its joint.
        EXPECT_EQ(puppet.GetMuscle(m->rigidbody()), m);
        ASSERT_TRUE(m->joint()) << name;
        EXPECT_EQ(puppet.GetMuscle(m->joint()), m);
        mass += m->rigidbody()->mass();
    }
    // The masses are summed over all muscles, so the whole body must weigh between 66 and 68.
    EXPECT_NEAR(mass, 67.0f, 1.0f);
    // The cast gives the null a type, so the look-up by rigidbody is the one called. A null body
    // and a default joint handle must both give no muscle.
    EXPECT_EQ(puppet.GetMuscle(static_cast<const Rigidbody*>(nullptr)), nullptr);
    EXPECT_EQ(puppet.GetMuscle(JointHandle{}), nullptr);
}

TEST(HumanoidBody, CharacterPuppetHoldsTheShootersParts) {
    PuppetScene scene;
    CharacterPuppet& body = scene.SpawnBody();
    ASSERT_NE(body.PuppetRig(), nullptr);
    ASSERT_NE(body.Animator(), nullptr);
    EXPECT_NE(body.Animator()->controller, nullptr) << "the body plays the humanoid controller";
    // An empty reference becomes "(none)", so a missing joint shows up in the printed mismatch
    // instead of being dereferenced.
    auto names = [](const std::vector<Ref<PuppetMuscle>>& joints) {
        std::vector<std::string> out;
        for (const auto& j : joints) out.push_back(j ? j->gameObject().name() : "(none)");
        return out;
    };
    // Comparing vectors also fixes the order, from the upper arm out to the hand; the same joints
    // in another order would fail.
    EXPECT_EQ(names(body.ArmJoints()),
              (std::vector<std::string>{"RightUpperArm", "RightLowerArm", "RightHand"}));
    EXPECT_EQ(names(body.LeftArmJoints()),
              (std::vector<std::string>{"LeftUpperArm", "LeftLowerArm", "LeftHand"}));
    for (const auto& j : body.ArmJoints()) EXPECT_TRUE(body.PuppetRig()->Owns(j.Get()));
    const std::pair<PuppetPropMuscle*, const char*> mounts[] = {
        {body.HeadPropMuscle(), "Head"},
        {body.RightHandPropMuscle(), "RightHand"},
        {body.LeftHandPropMuscle(), "LeftHand"}};
    for (const auto& [mount, bone] : mounts) {
        ASSERT_NE(mount, nullptr) << bone;
        ASSERT_NE(mount->muscle(), nullptr) << bone;
        // The mount is tied to its bone through its muscle's target, the animated bone, and not
        // through the name of the mount itself.
        EXPECT_EQ(mount->muscle()->target->gameObject().name(), bone);
        EXPECT_EQ(mount->currentProp(), nullptr);
    }
    // This comes last because from here on body.Animator() returns the bare animator, which is not
    // the one that came with the body.
    Animator* other = scene.world.CreateGameObject("Other")->AddComponent<Animator>();
    body.SetAnimator(other);
    EXPECT_EQ(body.Animator(), other);
}

TEST(HumanoidBody, CastsFindTheMusclesOfThePartsAimedAt) {
    struct Case {
        const char* part;
        glm::vec3 aimPoint;  // relative to the body, which stands at the origin facing +z
        MuscleGroup group;
    } cases[] = {
        {"head", {0, 1.68f, 0}, MuscleGroup::Head},
        {"chest", {0, 1.35f, 0}, MuscleGroup::Spine},
        {"belly", {0, 1.15f, 0}, MuscleGroup::Spine},
        {"hips", {0, 0.98f, 0}, MuscleGroup::Hips},
        {"thigh", {0.1f, 0.7f, 0}, MuscleGroup::Leg},
        {"foot", {-0.1f, 0.04f, 0.1f}, MuscleGroup::Foot},
    };
    PuppetScene scene;
    CharacterPuppet& body = scene.SpawnBody();
    // The body plays its controller for a second, 60 steps, before the casts, so the aim points
    // must fit the body as it stands in motion and not only at spawn.
    scene.Run(1.0f);
    for (const Case& c : cases) {
        for (glm::vec3 from :
             {glm::vec3(0, 0, 10), glm::vec3(0, 0, -10)}) {  // from the front and from behind
            // Taking the aim point's height makes the cast level. Only y is changed, so a point
            // off the middle is met at a slight slant: for the thigh from the front, the cast
            // starts at (0, 0.7, 10) and its direction is (0.1, 0, -10).
            from.y = c.aimPoint.y;
            const auto hit = scene.physics->SphereCast(from, 0.05f, c.aimPoint - from, 20.0f);
            ASSERT_TRUE(hit) << c.part;
            const PuppetMuscle* m = body.PuppetRig()->GetMuscle(hit->rigidbody);
            // A hit on something that is no part of this puppet gives no muscle and ends the test,
            // naming the object that was hit.
            ASSERT_NE(m, nullptr) << c.part << " hit " << hit->collider->gameObject().name();
            EXPECT_EQ(m->group, c.group) << c.part << " hit " << m->gameObject().name();
        }
    }
}

}  // namespace
}  // namespace duel
