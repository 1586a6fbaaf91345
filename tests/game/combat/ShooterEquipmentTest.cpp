// Weapons, headwear and skins on the body: mounting on the prop muscles, the muzzle and
// the aim transform that follow the weapon, the powerup's say in weapon changes, looks,
// and switching between the default body, an alternative body and a whole skin.

#include <gtest/gtest.h>

#include "game/combat/HeadwearRepresentation.h"
#include "game/combat/ShooterWholeSkin.h"
#include "game/combat/TrajectoryLineController.h"
#include "game/data/PowerupAsset.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/puppet/AimSolver.h"
#include "platform/puppet/CharacterPuppet.h"
#include "platform/puppet/PuppetProp.h"
#include "platform/puppet/PuppetPropMuscle.h"
#include "platform/rigidbody/Collider.h"
#include "tests/game/combat/ShooterTestParts.h"
#include "tests/game/combat/ShooterTestScene.h"

namespace duel::test {
namespace {

// Adds the templates and data files these tests need to those of the recording powerup. The
// entries refer to each other by path: the "outlaw" character and the "goldSkin" skin both use the
// test/outlawBody template, so one body serves the alternative-body test and the whole-skin test.
std::vector<std::pair<std::string, std::string>> EquipmentFiles() {
    auto files = RecordingPowerupFiles();
    files.push_back({"templates/test/outlawBody.json",
                     R"({"template": "bodies/humanoid", "name": "OutlawBody",
                         "overrides": [{"target": "@Character", "component": "Animator",
                                        "fields": {"controller": "humanoid"}}]})"});
    // An object with nothing but a name: it can be instantiated, but has no CharacterPuppet for
    // the shooter to take over.
    files.push_back({"templates/test/notABody.json", R"({"name": "NotABody"})"});
    files.push_back({"data/test/outlaw.json",
                     R"({"type": "CharacterData", "characterName": "Outlaw",
                         "mesh": "asset:characters/gunslingerBody", "material": "asset:characters/banditCloth",
                         "alternativeBody": "template:test/outlawBody"})"});
    files.push_back({"data/test/broken.json",
                     R"({"type": "CharacterData", "characterName": "Broken",
                         "alternativeBody": "template:test/notABody"})"});
    files.push_back({"data/test/goldSkin.json",
                     R"({"type": "ShooterWholeSkin", "CharacterSkin": "template:test/outlawBody",
                         "Weapon": "asset:weapons/revolver", "Hat": "asset:headwear/cowboyHat"})"});
    // A different weapon asset with the revolver's own template. CurrentWeapon() tells the two
    // apart by pointer, while the mounted object is named "Revolver" in both cases and is counted
    // by Revolvers().
    files.push_back({"data/test/derringer.json",
                     R"({"type": "WeaponAsset", "shootSfx": "Derringer_Shoot",
                         "representationTemplate": "template:weapons/revolver"})"});
    return files;
}

class ShooterEquipment : public ShooterTestScene {
  protected:
    // Leaves the player holding the revolver and the enemy armed and wearing a hat, which the
    // tests below take as their starting point. Neither shooter is activated here, as mounting
    // does not need it.
    void Start() {
        Open(RegisterRecordingPowerup, EquipmentFiles());
        Arm();
    }
    // The result is null if the shooter has no behaviour or one of another type, so a caller
    // should check it before use. Setting the powerup already records an "OnSet" in its calls.
    RecordingPowerup* GivePowerup(ShooterController& s) {
        s.SetCurrentPowerup(Asset<PowerupAsset>("powerups/recorder"));
        return dynamic_cast<RecordingPowerup*>(s.PowerupBehaviour());
    }
    // Counts by object name across the whole world, so the guns of both shooters are included. A
    // test that replaces a gun runs a frame before counting again, so that the old one has gone.
    int Revolvers() {
        int n = 0;
        for (PuppetProp* p : world.FindObjectsOfType<PuppetProp>())
            n += p->gameObject().name() == "Revolver" ? 1 : 0;
        return n;
    }
};

TEST_F(ShooterEquipment, AWeaponIsHeldByTheRightHandWithItsMuzzleAndAimTransform) {
    Start();
    ASSERT_TRUE(player->HasWeapon());
    PuppetProp* held = player->RightHandPropMuscle()->currentProp();
    EXPECT_EQ(held, player->WeaponProp());
    EXPECT_EQ(held->gameObject().layer(), world.layers().NameToLayer("MovingAndColliding"));
    ASSERT_NE(player->TrajectoryLine(), nullptr);
    // The muzzle is the trajectory line's origin, and the line hangs below the held prop, so both
    // move with the gun. The solver's aim transform is a separate object under the prop's mesh
    // root.
    EXPECT_TRUE(player->TrajectoryLine()->transform().IsChildOf(held->transform()));
    EXPECT_EQ(player->MuzzleFlashSpawn(), player->TrajectoryLine()->originTransform.Get());
    Transform* aim = player->MeshRootMuzzleFlashTransform();
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(aim->gameObject().name(), "meshRootMuzzleFlashTransform");
    EXPECT_EQ(aim->parent(), held->MeshRoot());
    EXPECT_EQ(player->AimSolver()->aimTransform.Get(), aim);
    ASSERT_EQ(player->AimSolver()->boneCount(), 3);
    // The weights fall along the chain from the right upper arm: 1, then 0.1, then 0 for the last
    // bone.
    EXPECT_FLOAT_EQ(player->AimSolver()->GetBoneWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(player->AimSolver()->GetBoneWeight(1), 0.1f);
    EXPECT_FLOAT_EQ(player->AimSolver()->GetBoneWeight(2), 0.0f);
    EXPECT_EQ(player->AimSolver()->GetBoneTransform(0)->gameObject().name(), "RightUpperArm");
}

TEST_F(ShooterEquipment, TheSameWeaponAgainOnlyInformsThePowerupAndItMaySwapTheWeapon) {
    Start();
    RecordingPowerup* p = GivePowerup(*player);
    ASSERT_NE(p, nullptr);
    PuppetProp* before = player->WeaponProp();
    const int revolvers = Revolvers();
    // This weapon is already mounted, so the prop must stay the same object and no second gun may
    // appear. The powerup is still asked first and told afterwards, and the exact list comparison
    // fixes that order.
    player->SetWeapon(Revolver());
    EXPECT_EQ(player->WeaponProp(), before);
    EXPECT_EQ(Revolvers(), revolvers);
    EXPECT_EQ(p->calls, (std::vector<std::string>{"OnSet", "OverrideSetWeapon", "OnSetWeapon"}));

    const WeaponAsset* derringer = Asset<WeaponAsset>("test/derringer");
    // The next call again asks for the revolver, which is already held. The derringer gets mounted
    // only if the powerup's answer, not the argument, is compared with the current weapon.
    p->replacement = derringer;
    player->SetWeapon(Revolver());
    EXPECT_EQ(player->CurrentWeapon(), derringer) << "the powerup's weapon is the one mounted";
    EXPECT_NE(player->WeaponProp(), before);
    EXPECT_EQ(player->RightHandPropMuscle()->currentProp(), player->WeaponProp());
    // One gun out and one in: the derringer's object also bears the name "Revolver", so the total
    // is unchanged once the old one has gone.
    Frames(1);
    EXPECT_EQ(Revolvers(), revolvers) << "the old gun is gone";
}

TEST_F(ShooterEquipment, AReplacementShaderGivesTheGunsMaterialsTheToonLook) {
    Start();
    const Color shade = Color::Red();
    // The derringer and not the revolver, so that a new representation is mounted and the
    // same-weapon path is not taken.
    player->SetWeapon(Asset<WeaponAsset>("test/derringer"), ShaderKind::Unlit, shade, false);
    const std::vector<MeshRenderer*> renderers =
        player->WeaponProp()->MeshRoot()->gameObject().GetComponentsInChildren<MeshRenderer>(true);
    // Without this check an empty list would skip the loop and the test would pass without looking
    // at a material.
    ASSERT_FALSE(renderers.empty());
    for (MeshRenderer* r : renderers) {
        EXPECT_EQ(r->sharedMaterial()->shader, ShaderKind::Unlit);
        EXPECT_FLOAT_EQ(r->sharedMaterial()->rampSmooth, 1.0f);
        EXPECT_EQ(r->sharedMaterial()->shadowColor, shade);
    }
}

TEST_F(ShooterEquipment, HeadwearIsWornWithItsColliderOffAndRemovedWithNone) {
    Start();
    ASSERT_NE(enemy->HeadwearProp(), nullptr);
    EXPECT_EQ(enemy->HeadPropMuscle()->currentProp(), enemy->HeadwearProp());
    EXPECT_FALSE(enemy->HeadwearProp()->gameObject().GetComponent<Collider>()->enabled());
    // The enemy's hat takes the body's material.
    auto* look = enemy->HeadwearProp()->gameObject().GetComponent<HeadwearRepresentation>();
    ASSERT_TRUE(look && look->meshRenderer);
    EXPECT_EQ(look->meshRenderer->sharedMaterial(), enemy->MeshRenderer()->sharedMaterial());
    // The current headwear and the head muscle are cleared at once, but the prop reference is only
    // expected to be null after a frame.
    enemy->SetHeadwear(nullptr, false);
    EXPECT_EQ(enemy->CurrentHeadwear(), nullptr);
    EXPECT_FALSE(enemy->HeadPropMuscle()->currentProp());
    Frames(1);
    EXPECT_EQ(enemy->HeadwearProp(), nullptr);
    // A reset puts the hat back on after it was knocked off.
    enemy->SetHeadwear(Asset<HeadwearAsset>("headwear/cowboyHat"), true);
    enemy->LoseHeadwear();
    EXPECT_FALSE(enemy->HeadPropMuscle()->currentProp());
    // Only the spawn point is passed in, so the hat has to come from what the shooter remembers of
    // its headwear after losing it.
    enemy->ResetShooter(enemy->CachedSpawnPoint());
    EXPECT_TRUE(enemy->HeadPropMuscle()->currentProp());
}

TEST_F(ShooterEquipment, ACharacterWithoutItsOwnBodyOnlyChangesTheLooks) {
    Start();
    PuppetProp* gun = player->WeaponProp();
    CharacterPuppet* body = player->Body();
    const CharacterData* bandit = Asset<CharacterData>("characters/bandit");
    player->SetSkin(bandit);
    // The same body and gun objects as before show that nothing was rebuilt or mounted again; only
    // mesh and material change.
    EXPECT_EQ(player->Body(), body);
    EXPECT_EQ(player->WeaponProp(), gun);
    EXPECT_EQ(player->GetMaterial(), bandit->material);
    EXPECT_EQ(player->GetMesh(), bandit->mesh);
    ASSERT_NE(player->CharacterData(), nullptr);
    EXPECT_EQ(player->CharacterData()->characterName, "Bandit");
}

TEST_F(ShooterEquipment, AnAlternativeBodyTakesOverWithTheGunAndGivesBackTheDefault) {
    Start();
    CharacterPuppet* defaultBody = player->Body();
    player->SetSkin(Asset<CharacterData>("test/outlaw"));
    CharacterPuppet* outlaw = player->Body();
    ASSERT_NE(outlaw, defaultBody);
    EXPECT_NE(player->AlternativeBody(), nullptr);
    // The default body is switched off and not destroyed, since a later skin without its own body
    // returns to this same object.
    EXPECT_FALSE(defaultBody->gameObject().activeSelf());
    EXPECT_EQ(player->DefaultModelPuppet(), defaultBody);
    ASSERT_TRUE(player->HasWeapon()) << "the gun is mounted again, on the new body";
    EXPECT_EQ(player->RightHandPropMuscle(), outlaw->RightHandPropMuscle());
    EXPECT_NE(player->CurrentWeapon(), Revolver()) << "a fresh copy of the weapon";
    // The weapon is now a copy with another address, so it is recognised by its template.
    EXPECT_EQ(player->CurrentWeapon()->representationTemplate, Revolver()->representationTemplate);
    // The solver's bones must follow the change of body, or aiming would go on turning the arm of
    // the inactive one.
    EXPECT_EQ(player->AimSolver()->GetBoneTransform(0), outlaw->ArmJoints().front()->target.Get());
    Frames(2);

    player->SetSkin(Asset<CharacterData>("characters/gunslinger"));
    EXPECT_EQ(player->Body(), defaultBody);
    EXPECT_TRUE(defaultBody->gameObject().activeSelf());
    EXPECT_TRUE(player->HasWeapon());
    EXPECT_EQ(player->RightHandPropMuscle(), defaultBody->RightHandPropMuscle());
    // The alternative body is only expected to be gone after a frame has run.
    Frames(1);
    EXPECT_EQ(player->AlternativeBody(), nullptr);
    // The two left are the player's default body and the enemy's.
    EXPECT_EQ(world.FindObjectsOfType<CharacterPuppet>(true).size(), 2u)
        << "the outlaw body is gone";
}

TEST_F(ShooterEquipment, ABodyWithoutACharacterPuppetIsRefused) {
    Start();
    CharacterPuppet* body = player->Body();
    PuppetProp* gun = player->WeaponProp();
    player->SetSkin(Asset<CharacterData>("test/broken"));
    // Gives the rejected instance a frame to disappear before the world is searched for it by
    // name.
    Frames(1);
    EXPECT_EQ(player->Body(), body);
    EXPECT_EQ(player->WeaponProp(), gun);
    EXPECT_EQ(world.Find("NotABody"), nullptr);
}

TEST_F(ShooterEquipment, AWholeSkinBringsItsBodyHatAndDanceAndSetsThePowerupAgain) {
    Start();
    RecordingPowerup* p = GivePowerup(*player);
    // A copy, so that setting Dance does not change the loaded asset.
    ShooterWholeSkin skin = *Asset<ShooterWholeSkin>("test/goldSkin");
    skin.Dance = animations->FindClip("twistDance");
    ASSERT_TRUE(skin.Dance);
    // Drops the "OnSet" from GivePowerup, so the one found at the end can only come from the skin
    // change.
    p->calls.clear();
    player->SetWholeSkin(&skin);
    EXPECT_NE(player->Body(), player->DefaultModelPuppet());
    EXPECT_TRUE(player->HasWeapon());
    EXPECT_EQ(player->CurrentHeadwear(), skin.Hat);
    EXPECT_TRUE(player->HeadPropMuscle()->currentProp());
    duel::Animator* anim = player->Animator();
    // The dance is not played here: it is entered as a replacement for the clip named
    // "victoryDance".
    ASSERT_EQ(anim->clipOverrides.count("victoryDance"), 1u);
    EXPECT_EQ(anim->clipOverrides.at("victoryDance"), skin.Dance);
    EXPECT_EQ(p->Count("Unset"), 1);
    EXPECT_EQ(p->calls.back(), "OnSet") << "the powerup re-attaches to the new body";
    // ResetHeadWear puts the skin's hat back.
    player->SetHeadwear(nullptr, false);
    // The current headwear is none at this point, so the hat can only come back from the skin.
    player->ResetHeadWear();
    EXPECT_EQ(player->CurrentHeadwear(), skin.Hat);
}

TEST_F(ShooterEquipment, ADummyGetsNoWeaponMounted) {
    Start();
    // Set after Start has armed the enemy, so there is an old gun in its hand to keep.
    enemy->SetIsDummy(true);
    enemy->SetWeapon(Asset<WeaponAsset>("test/derringer"));
    EXPECT_EQ(enemy->CurrentWeapon(), Asset<WeaponAsset>("test/derringer"));
    EXPECT_NE(enemy->RightHandPropMuscle()->currentProp(), nullptr)
        << "the old gun stays, the new one is not held";
    // Counts props that no muscle holds. Both shooters' guns and the enemy's hat are held and add
    // 0; the new derringer adds 1.
    int loose = 0;
    for (PuppetProp* prop : world.FindObjectsOfType<PuppetProp>()) loose += prop->isHeld() ? 0 : 1;
    EXPECT_EQ(loose, 1) << "the new representation is made and left unmounted";
}

}  // namespace
}  // namespace duel::test
