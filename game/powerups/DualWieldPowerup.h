#pragma once
// DualWieldPowerup: a second copy of the shooter's weapon in its left hand, which
// answers every shot with a bullet of its own along the left gun's aim in the duel
// plane: its own muzzle flash, headshot bend and announcement (at most one a shot, the
// shooter's rule), explosive check, recoil on the left gun and line blink. Both bullets
// deal `damageMultiplierPerBullet` of their damage, whatever the shooter's multiplier.
// While set the left arm hangs loose (`looseArm`) so the second gun swings as the first
// does; Unset pins it to its animation again and takes the gun away.
//
// Every weapon change of the shooter (a body or whole-skin change re-mounts its weapon)
// makes the second gun anew from a fresh copy of the new weapon. A body without a
// left-hand mount gets no second gun, and its shots stay single at the shooter's own
// multiplier; a practice dummy or a body without a ragdoll gets none either (nothing
// would hold it).
//
// The second line is aimed every frame as the shooter aims its own.

#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "game/combat/ShooterPowerup.h"
#include "platform/core/Ref.h"

namespace duel {

class PuppetProp;
class TrajectoryLineController;
class Transform;

class DualWieldPowerup : public ShooterPowerup {
  public:
    std::unique_ptr<WeaponAsset> secondWeapon;  // the copy in the left hand
    Ref<Transform> muzzleFlashSpawn;            // the second gun's muzzle: its line's origin
    Ref<TrajectoryLineController> trajectoryLine;
    Ref<PuppetProp> weaponProp;
    float damageMultiplierPerBullet = 0.75f;
    float bulletSpeed = 30.0f;  // per unit of aim length, as the shooter's own shot
    float headshotBend = 0.6f;  // from the aim towards the head
    float recoilBack = 10.0f;   // impulse along the gun's back
    float recoilUp = 4.5f;      // impulse along the gun's up
    glm::vec3 recoilTorque{0.0f, 9.0f, 0.0f};
    // The left arm while set: unpinned and weak, so the gun's weight and recoil swing it.
    float looseArmPinWeight = 0.0f;
    float looseArmMuscleDamper = 2.0f;
    float looseArmMuscleWeight = 0.07f;

    DualWieldPowerup();
    ~DualWieldPowerup() override;

    void OnSet() override;
    void OnShoot(BulletController* bullet, GameObject* muzzleFlash) override;
    void OnSetWeapon(const WeaponAsset* newWeapon, std::optional<ShaderKind> replacementShader,
                     Color toonyColor, bool flash) override;
    void OnSetActive(bool active, bool shoot) override;
    void Unset() override;
    void OnDeath() override;
    void OnUpdate() override;

    void SetArmPinWeight(float pinWeight, float muscleDamper, float muscleWeight);
    // The second shot's direction: the second gun's forward flattened into the duel plane
    // (not normalised).
    glm::vec3 GetAim() const;
    // A second gun is in the left hand.
    bool HoldsSecondGun() const;

  private:
    void LoosenArm() {
        SetArmPinWeight(looseArmPinWeight, looseArmMuscleDamper, looseArmMuscleWeight);
    }
    void DropSecondGun();
};

}  // namespace duel
