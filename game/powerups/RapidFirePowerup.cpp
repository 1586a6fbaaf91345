/*
 * Swaps the shooter's weapon and cooldown when set and puts both back when unset. OnSet saves the
 * cooldown and the carried weapon; while isSet holds, OverrideSetWeapon answers with the
 * rapid-fire weapon and files the requested one in givenWeapon_, which Unset hands back.
 * OnInputDown and OnInputUp only flip shooting, and OnUpdate does the firing.
 */
#include "game/powerups/RapidFirePowerup.h"

#include "game/combat/BulletController.h"
#include "game/combat/ShooterController.h"

namespace duel {

void RapidFirePowerup::OnSet() {
    ShooterController* owner = Shooter();
    if (!owner) return;
    isSet = true;
    shooting = false;
    previousCooldownTime = owner->CooldownTime();
    // If the rapid-fire weapon is already in hand, it must not be recorded as the one to give
    // back.
    if (!IsRapidFireWeapon(owner->CurrentWeapon())) givenWeapon_ = owner->CurrentWeapon();
    owner->SetCooldownTime(timeBetweenShots);
    owner->SetCanShoot(true);
    if (weapon) owner->SetWeapon(weapon, std::nullopt, Color::White(), true);
}

bool RapidFirePowerup::IsRapidFireWeapon(const WeaponAsset* w) const {
    if (!w || !weapon) return false;
    return w == weapon || w == &remount_ ||
           w->representationTemplate == weapon->representationTemplate;
}

const WeaponAsset* RapidFirePowerup::OverrideSetWeapon(const WeaponAsset* newWeapon) {
    if (!isSet) return WeaponToReturnTo();
    // Without a weapon of its own (a template left incomplete) the shooter keeps its gun.
    if (!weapon) return newWeapon;
    // A null or rapid-fire newWeapon leaves givenWeapon_ as it was.
    if (newWeapon && !IsRapidFireWeapon(newWeapon)) givenWeapon_ = newWeapon;
    ShooterController* owner = Shooter();
    if (owner && weapon && owner->CurrentWeapon() == weapon && !owner->HasWeapon()) {
        remount_ = *weapon;
        return &remount_;
    }
    return weapon;
}

const WeaponAsset* RapidFirePowerup::WeaponToReturnTo() const {
    return givenWeapon_ ? givenWeapon_ : defaultWeapon.Value();
}

void RapidFirePowerup::OnStart() {
    if (ShooterController* owner = Shooter()) owner->SetCooldownTime(timeBetweenShots);
}

glm::vec3 RapidFirePowerup::ModifyRecoilForce(const glm::vec3& force) {
    return force * recoilForceFactor;
}

glm::vec3 RapidFirePowerup::ModifyRecoilTorque(const glm::vec3& torque) {
    return torque * recoilTorqueFactor;
}

void RapidFirePowerup::OnShoot(BulletController* bullet, GameObject* /*muzzleFlash*/) {
    if (bullet) bullet->SetDamageMultiplier(damageMultiplier);
}

void RapidFirePowerup::OnUpdate() {
    ShooterController* owner = Shooter();
    if (shooting && owner && owner->CanShoot()) owner->Shoot();
}

void RapidFirePowerup::Unset() {
    ShooterController* owner = Shooter();
    if (!owner || !isSet) return;
    // Cleared before SetWeapon below, since OverrideSetWeapon names the rapid-fire weapon for as
    // long as isSet is true.
    isSet = false;
    shooting = false;
    owner->SetCooldownTime(previousCooldownTime);
    if (weapon) owner->SetWeapon(WeaponToReturnTo(), std::nullopt, Color::White(), false);
    // Has to come after WeaponToReturnTo(), which reads it.
    givenWeapon_ = nullptr;
}

}  // namespace duel
