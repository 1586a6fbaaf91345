// Props held by prop muscles: attached rigidly, carried on the visible bone, pushed with
// the arm, pinned with the hand that holds them, released to fall and rest as loose bodies.

#include "tests/platform/puppet/PuppetScene.h"

#include "platform/puppet/PuppetProp.h"
#include "platform/puppet/PuppetPropMuscle.h"

#include <algorithm>
#include <cmath>

namespace duel {
namespace {

using test::PuppetScene;

PuppetProp& Prop(GameObject* go) {
    EXPECT_NE(go, nullptr);
    return *go->GetComponent<PuppetProp>();
}

TEST(PuppetProps, AHeldWeaponStaysOnTheHandsMount) {
    PuppetScene scene;
    CharacterPuppet& body = scene.SpawnBody();
    PuppetProp& gun = Prop(scene.Spawn("props/pistol", {2, 1, 0}));
    PuppetPropMuscle& hand = *body.RightHandPropMuscle();
    hand.SetProp(&gun);
    EXPECT_EQ(hand.currentProp(), &gun);
    EXPECT_EQ(gun.holder(), &hand);
    scene.Run(2.0f);
    EXPECT_LT(glm::distance(gun.rigidbody()->position(), hand.mountPosition()), 0.01f);
    EXPECT_LT(
        glm::degrees(glm::angle(glm::inverse(hand.mountRotation()) * gun.rigidbody()->rotation())),
        2.0f);
    // Its visible part rides on the visible hand, where the body is shown.
    EXPECT_EQ(gun.MeshRoot()->parent(), hand.muscle()->target.Get());
    EXPECT_LT(glm::distance(gun.MeshRoot()->position(), gun.rigidbody()->position()), 0.01f);
    EXPECT_GT(PuppetScene::BodyAt(body, "Head").y, 1.45f) << "the weapon upsets the stance";
}

TEST(PuppetProps, APushOnTheHeldWeaponMovesTheArm) {
    PuppetScene scene;
    CharacterPuppet& body = scene.SpawnBody();
    PuppetProp& gun = Prop(scene.Spawn("props/pistol", {2, 1, 0}));
    body.RightHandPropMuscle()->SetProp(&gun);
    for (PuppetMuscle* m :
         {&PuppetScene::Muscle(body, "RightUpperArm"), &PuppetScene::Muscle(body, "RightLowerArm"),
          &PuppetScene::Muscle(body, "RightHand")}) {
        m->pinWeight = 0.0f;  // the relaxed gun arm
        m->muscleWeight = 0.07f;
        m->muscleDamper = 2.0f;
    }
    scene.Run(1.0f);
    const glm::vec3 before = PuppetScene::BodyAt(body, "RightHand");
    gun.rigidbody()->AddForce({0, 4.5f, -10.0f}, ForceMode::Impulse);  // a recoil kick
    scene.Run(0.1f);
    EXPECT_GT(glm::distance(PuppetScene::BodyAt(body, "RightHand"), before), 0.1f);
}

// An arm held out by its pins alone (muscle weight 0, as an aiming arm is): the gun at its
// end is pinned with the hand, so it points where the target pose points it; a mount that
// leaves its prop to the joint lets the gun's weight bend the arm and turn the gun down.
TEST(PuppetProps, AnArmHeldOutByItsPinsHoldsItsWeaponOnTheTargetPose) {
    for (const float share : {1.0f, 0.0f}) {
        PuppetScene scene;
        CharacterPuppet& body = scene.SpawnBody(glm::vec3(0.0f), glm::quat(1, 0, 0, 0), false);
        PuppetProp& gun = Prop(scene.Spawn("props/pistol", {2, 1, 0}));
        PuppetPropMuscle& hand = *body.RightHandPropMuscle();
        hand.pinWeight = share;
        hand.SetProp(&gun);
        PuppetMuscle& shoulder = PuppetScene::Muscle(body, "RightUpperArm");
        shoulder.target->SetLocalRotation(
            glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));  // straight ahead
        for (PuppetMuscle* m : {&shoulder, &PuppetScene::Muscle(body, "RightLowerArm"),
                                &PuppetScene::Muscle(body, "RightHand")}) {
            m->pinWeight = 1.0f;
            m->muscleWeight = 0.0f;
            m->muscleDamper = 1.0f;
        }
        scene.Run(2.0f);
        // The arm's bone points along -y at rest: turned -90 degrees about x it points
        // straight ahead (+z), and the gun along it.
        const glm::vec3 pointing = gun.rigidbody()->rotation() * glm::vec3(0, 0, 1);
        const float off =
            glm::degrees(std::acos(std::clamp(glm::normalize(pointing).z, -1.0f, 1.0f)));
        if (share > 0.0f) {
            EXPECT_LT(off, 2.0f);
        } else {
            EXPECT_GT(off, 5.0f) << "the gun's weight bends an arm held by pins alone";
        }
    }
}

TEST(PuppetProps, AReleasedPropFallsAndComesToRest) {
    for (const char* id : {"props/pistol", "props/cap"}) {
        PuppetScene scene;
        CharacterPuppet& body = scene.SpawnBody();
        PuppetProp& prop = Prop(scene.Spawn(id, {2, 1, 0}));
        PuppetPropMuscle& mount =
            std::string(id) == "props/cap" ? *body.HeadPropMuscle() : *body.RightHandPropMuscle();
        mount.SetProp(&prop);
        scene.Run(0.5f);
        mount.ClearProp();
        EXPECT_EQ(mount.currentProp(), nullptr);
        EXPECT_FALSE(prop.isHeld());
        EXPECT_TRUE(prop.MeshRoot()->IsChildOf(prop.transform())) << id;
        EXPECT_EQ(prop.gameObject().layer(),
                  scene.world.layers().NameToLayer("MovingAndColliding"));
        EXPECT_FALSE(prop.rigidbody()->isKinematic());
        scene.Run(4.0f);
        EXPECT_LT(prop.rigidbody()->position().y, 0.2f) << id;
        EXPECT_LT(glm::length(prop.rigidbody()->velocity()), 0.05f) << id;
        EXPECT_LT(glm::length(prop.rigidbody()->angularVelocity()), 0.2f) << id;
        EXPECT_GT(PuppetScene::BodyAt(body, "Head").y, 1.45f) << "the body still stands";
    }
}

TEST(PuppetProps, AMountTakesOnePropAndAPropOneMount) {
    PuppetScene scene;
    CharacterPuppet& body = scene.SpawnBody();
    PuppetProp& first = Prop(scene.Spawn("props/pistol", {2, 1, 0}));
    PuppetProp& second = Prop(scene.Spawn("props/pistol", {3, 1, 0}));
    PuppetPropMuscle& right = *body.RightHandPropMuscle();
    PuppetPropMuscle& left = *body.LeftHandPropMuscle();
    right.SetProp(&first);
    right.SetProp(&second);  // the first is let go
    EXPECT_FALSE(first.isHeld());
    EXPECT_EQ(right.currentProp(), &second);
    left.SetProp(&second);  // taken from the right hand
    EXPECT_EQ(right.currentProp(), nullptr);
    EXPECT_EQ(left.currentProp(), &second);
    EXPECT_EQ(second.MeshRoot()->parent(), left.muscle()->target.Get());
    right.SetProp(nullptr);
    EXPECT_EQ(right.currentProp(), nullptr);
}

TEST(PuppetProps, APropGivenWhileSwitchedOffIsPickedUpWhenSwitchedOn) {
    PuppetScene scene;
    CharacterPuppet& body = scene.SpawnBody();
    scene.Run(0.5f);
    PuppetProp& gun = Prop(scene.Spawn("props/pistol", {2, 1, 0}));
    body.PuppetRig()->SetEnabled(false);
    body.RightHandPropMuscle()->SetProp(&gun);
    body.PuppetRig()->SetEnabled(true);
    scene.Run(1.0f);
    EXPECT_LT(
        glm::distance(gun.rigidbody()->position(), body.RightHandPropMuscle()->mountPosition()),
        0.01f);
    EXPECT_FALSE(gun.rigidbody()->isKinematic());
}

TEST(PuppetProps, DestroyingAHeldPropFreesTheMount) {
    PuppetScene scene;
    CharacterPuppet& body = scene.SpawnBody();
    PuppetProp& gun = Prop(scene.Spawn("props/pistol", {2, 1, 0}));
    body.RightHandPropMuscle()->SetProp(&gun);
    scene.Run(0.2f);
    Ref<GameObject> mesh(&gun.MeshRoot()->gameObject());
    scene.world.Destroy(&gun.gameObject());
    scene.Run(0.2f);
    EXPECT_EQ(body.RightHandPropMuscle()->currentProp(), nullptr);
    EXPECT_FALSE(mesh) << "the carried mesh root goes with its prop";
    scene.Run(1.0f);
    EXPECT_GT(PuppetScene::BodyAt(body, "Head").y, 1.45f);
}

}  // namespace
}  // namespace duel
