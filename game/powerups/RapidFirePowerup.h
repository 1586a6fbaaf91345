#pragma once
// RapidFirePowerup: the shooter swaps to `weapon` with a short cooldown
// (`timeBetweenShots`) and fires on its own every frame the gun lets it while the touch
// is held (OnInputDown to OnInputUp: the physical swing scheme only; elsewhere each tap
// fires one shot). Every bullet deals `damageMultiplier` of its damage in place of the
// shooter's multiplier, the recoil is cut to a fraction, and the shots announce no
// headshot. While set, every weapon change mounts `weapon`.
//
// Unset gives back the cooldown and the weapon the shooter would carry now: the one it
// was last given by anyone else (the level controller's, a skin's), or `defaultWeapon`
// when it was given none. A weapon given while rapid fire was set is kept for then, so
// an upgrade bought meanwhile is not lost, and an enemy gets its own gun back rather than
// the player's.

#include "game/combat/ShooterPowerup.h"
#include "game/data/WeaponAsset.h"
#include "platform/shared/SharedRef.h"

namespace duel {

class RapidFirePowerup : public ShooterPowerup {
  public:
    float timeBetweenShots = 0.05f;
    float damageMultiplier = 0.1f;
    float recoilForceFactor = 0.2f;
    float recoilTorqueFactor = 0.05f;
    bool shooting = false;
    float previousCooldownTime = 0.0f;
    const WeaponAsset* weapon = nullptr;
    SharedRef<const WeaponAsset*> defaultWeapon{nullptr};
    bool isSet = false;

    void OnSet() override;
    const WeaponAsset* OverrideSetWeapon(const WeaponAsset* newWeapon) override;
    void OnStart() override;
    glm::vec3 ModifyRecoilForce(const glm::vec3& force) override;
    glm::vec3 ModifyRecoilTorque(const glm::vec3& torque) override;
    bool DoHeadshotDetect() override { return false; }
    void OnShoot(BulletController* bullet, GameObject* muzzleFlash) override;
    void Unset() override;
    void OnInputDown() override { shooting = true; }
    void OnInputUp() override { shooting = false; }
    void OnUpdate() override;

    // The weapon Unset gives back.
    const WeaponAsset* WeaponToReturnTo() const;

  private:
    // `weapon` itself, or the copy kept to mount it again, or a copy of either (a body
    // change re-mounts a fresh copy of the weapon carried).
    bool IsRapidFireWeapon(const WeaponAsset* w) const;

    const WeaponAsset* givenWeapon_ = nullptr;
    // A second instance of `weapon`: a new body has an empty hand while the shooter still
    // names `weapon`, and SetWeapon mounts nothing for the weapon already carried.
    WeaponAsset remount_;
};

}  // namespace duel
