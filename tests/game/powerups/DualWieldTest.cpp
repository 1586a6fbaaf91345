// Dual wield in a real fight: a copy of the weapon in the left hand on a loosened arm
// while set, its shot announcing a headshot when it is aimed through the head (one a
// shot, whichever gun), both guns made anew by a weapon change, and the left hand given
// back (the gun gone, the arm pinned to its animation) on Unset.

#include "game/data/WeaponAsset.h"
#include "game/powerups/DualWieldPowerup.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Transform.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vector.h"
#include "platform/puppet/PuppetMuscle.h"
#include "platform/puppet/PuppetPropMuscle.h"
// PuppetProp.h needs the mount complete for its inline holder().
#include "platform/puppet/PuppetProp.h"
#include "tests/game/powerups/PowerupFight.h"

namespace duel::test {
namespace {

class DualWield : public PowerupFight {
  protected:
    PuppetProp* LeftGun() {
        PuppetPropMuscle* hand = Player()->LeftHandPropMuscle();
        return hand ? hand->currentProp() : nullptr;
    }
    // The left arm's muscles all pinned by `pinWeight`.
    bool LeftArmPinned(float pinWeight) {
        const auto& joints = Player()->LeftArmJoints();
        if (joints.empty()) return false;
        for (const Ref<PuppetMuscle>& m : joints)
            if (!m || m->pinWeight != pinWeight) return false;
        return true;
    }
};

TEST_F(DualWield, TheLeftHandHoldsACopyWhileSetAndIsGivenBackOnUnset) {
    Launch("dualWield");
    ShooterController& player = *Player();
    ASSERT_TRUE(player.HasWeapon());
    Ref<PuppetProp> left = LeftGun();
    ASSERT_TRUE(left) << "no second gun";
    EXPECT_NE(left.Get(), player.WeaponProp());
    EXPECT_EQ(left->gameObject().name(), player.WeaponProp()->gameObject().name());
    EXPECT_TRUE(LeftArmPinned(0.0f)) << "the left arm hangs loose";

    player.SetCurrentPowerup(nullptr);
    Frame();
    EXPECT_EQ(LeftGun(), nullptr);
    EXPECT_FALSE(left) << "the second gun is gone, not dropped";
    EXPECT_TRUE(LeftArmPinned(1.0f)) << "the left arm follows its animation again";
    EXPECT_TRUE(player.HasWeapon()) << "the right hand keeps its gun";
}

TEST_F(DualWield, TheSecondGunAnnouncesAHeadshotOnceAShot) {
    struct Case {
        const char* name;
        bool rightAtHead;
        bool leftAtHead;
        int headshots;
    };
    const Case cases[] = {
        {"neither at the head", false, false, 0},
        {"the left gun at the head", false, true, 1},
        {"both at the head", true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch("dualWield");
        ShooterController& player = *Player();
        ShooterController& enemy = *Enemy();
        Toughen(enemy);
        ASSERT_TRUE(RunUntil([&] { return player.AbleToShoot(); }, 5.0f));
        auto* dual = dynamic_cast<DualWieldPowerup*>(player.PowerupBehaviour());
        ASSERT_NE(dual, nullptr);
        ASSERT_TRUE(dual->muzzleFlashSpawn);
        ASSERT_NE(player.MuzzleFlashSpawn(), nullptr);
        // The guns swing loose: each muzzle is turned where the case wants it just before
        // the shot, at the head or down at the ground in front.
        auto point = [&](Transform& muzzle, bool atHead) {
            const glm::vec3 at = atHead ? enemy.Head()->position()
                                        : muzzle.position() + glm::vec3(0.3f, -1.0f, 0.0f);
            muzzle.SetRotation(LookRotation(NormalizedOrZero(at - muzzle.position())));
        };
        point(*player.MuzzleFlashSpawn(), c.rightAtHead);
        point(*dual->muzzleFlashSpawn, c.leftAtHead);
        const int before = Seen("Headshot");
        player.Shoot();
        EXPECT_EQ(Seen("Headshot") - before, c.headshots);
        Close();
    }
}

TEST_F(DualWield, AWeaponChangeReplacesBothGuns) {
    Launch("dualWield");
    ShooterController& player = *Player();
    const auto* carbine = world().Get<AssetDatabase>().Get<WeaponAsset>("weapons/carbine");
    ASSERT_NE(carbine, nullptr);
    ASSERT_NE(player.CurrentWeapon(), carbine) << "the level's weapon is another";
    Ref<PuppetProp> rightBefore = player.WeaponProp();
    Ref<PuppetProp> leftBefore = LeftGun();
    ASSERT_TRUE(leftBefore);

    player.SetWeapon(carbine);
    Frame();
    ASSERT_NE(player.WeaponProp(), nullptr);
    ASSERT_NE(LeftGun(), nullptr);
    EXPECT_EQ(player.WeaponProp()->gameObject().name(), "Carbine");
    EXPECT_EQ(LeftGun()->gameObject().name(), "Carbine");
    EXPECT_FALSE(rightBefore);
    EXPECT_FALSE(leftBefore);
    auto* dual = dynamic_cast<DualWieldPowerup*>(player.PowerupBehaviour());
    ASSERT_NE(dual, nullptr);
    ASSERT_NE(dual->secondWeapon, nullptr);
    EXPECT_NE(dual->secondWeapon.get(), carbine) << "a copy, not the shop's asset";
    EXPECT_EQ(dual->secondWeapon->representationTemplate, carbine->representationTemplate);
}

}  // namespace
}  // namespace duel::test
