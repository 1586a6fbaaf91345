/*
 * Makes the shooter component and the whole-skin record known to the type registry, pairing each
 * text name with a pointer to the member it stands for. Data then sets fields and wired events
 * call methods through these names, without code written for each one. The work is a single pass
 * that fills the registry passed in; no shooter is created or changed by it.
 */
#include "game/combat/ShooterTypes.h"

#include "game/combat/BulletController.h"
#include "game/combat/DespawnMe.h"
#include "game/combat/ShooterController.h"
#include "game/combat/ShooterPowerup.h"
#include "game/combat/ShooterWholeSkin.h"
#include "game/combat/TrajectoryLineController.h"
#include "game/data/HeadwearAsset.h"
#include "game/data/PowerupAsset.h"
#include "game/data/WeaponAsset.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/path/PathFollower.h"
#include "platform/puppet/AimSolver.h"
#include "platform/puppet/CharacterPuppet.h"
// PuppetProp.h needs the mount complete for its inline holder().
#include "platform/puppet/PuppetProp.h"
#include "platform/puppet/PuppetPropMuscle.h"
#include "platform/rigidbody/Rigidbody.h"

namespace duel {

// The strings are the contract with the data, and the compiler does not check them against the
// members. Renaming a member forces an edit to its pointer here, but the string should stay as it
// is unless the data that uses it changes too. A new member stays unknown to the data until it
// gets its own entry. The alias S only keeps the long list readable.
void RegisterShooterTypes(TypeRegistry& r) {
    using S = ShooterController;
    // A record rather than a component, since ShooterWholeSkin is a plain struct that is not
    // attached to a game object. The keys keep the capital first letter of the members, unlike
    // most of the shooter's keys below. Weapon and Hat are raw pointers to const assets, so the
    // record refers to them without owning them.
    r.Record<ShooterWholeSkin>("ShooterWholeSkin")
        .Field("CharacterSkin", &ShooterWholeSkin::CharacterSkin)
        .Field("Weapon", &ShooterWholeSkin::Weapon)
        .Field("Hat", &ShooterWholeSkin::Hat)
        .Field("Bullet", &ShooterWholeSkin::Bullet);
    // Fields come first, then the methods open to wired events. Run-time values such as aimWeight,
    // waitingToShoot and frozenCounter are listed beside the settings, so data can give them a
    // starting value as well. A few keys, among them CanKill, DamageMultiplier and ForceHeadshot,
    // begin with a capital and must be spelled that way. The casts on SetActive, StopMoving and
    // SetArmPinWeight name one exact signature: the address of an overloaded method is ambiguous
    // without it. They select the form with a single bool for SetActive and the forms without
    // arguments for the other two, so a change to those signatures has to be repeated here.
    r.Component<S>("ShooterController")
        .Field("puppet", &S::puppet)
        .Field("puppetOverride", &S::puppetOverride)
        .Field("muzzleFlash", &S::muzzleFlash)
        .Field("muzzleFlashSpawn", &S::muzzleFlashSpawn)
        .Field("meshRootMuzzleFlashTransform", &S::meshRootMuzzleFlashTransform)
        .Field("bullet", &S::bullet)
        .Field("bulletImpact", &S::bulletImpact)
        .Field("dummyBulletImpact", &S::dummyBulletImpact)
        .Field("isPlayer", &S::isPlayer)
        .Field("currentLevel", &S::currentLevel)
        .Field("currentHealth", &S::currentHealth)
        .Field("trajectoryLine", &S::trajectoryLine)
        .Field("cooldownTime", &S::cooldownTime)
        .Field("canShoot", &S::canShoot)
        .Field("opposingShooter", &S::opposingShooter)
        .Field("otherOpposingShooters", &S::otherOpposingShooters)
        .Field("active", &S::active)
        .Field("stayOnGround", &S::stayOnGround)
        .Field("maxWaitTime", &S::maxWaitTime)
        .Field("ShotWaitTimeMultiplier", &S::ShotWaitTimeMultiplier)
        .Field("DamageMultiplier", &S::DamageMultiplier)
        .Field("CanKill", &S::CanKill)
        .Field("isDummy", &S::isDummy)
        .Field("dummy", &S::dummy)
        .Field("dummyBody", &S::dummyBody)
        .Field("shooterMesh", &S::shooterMesh)
        .Field("baseMaxHealth", &S::baseMaxHealth)
        .Field("basePowerValue", &S::basePowerValue)
        .Field("currentWeapon", &S::currentWeapon)
        .Field("currentHeadwear", &S::currentHeadwear)
        .Field("weaponProp", &S::weaponProp)
        .Field("headwearProp", &S::headwearProp)
        .Field("cachedSpawnPoint", &S::cachedSpawnPoint)
        .Field("headShotEventFired", &S::headShotEventFired)
        .Field("pathFollower", &S::pathFollower)
        .Field("aiming", &S::aiming)
        .Field("waitingToShoot", &S::waitingToShoot)
        .Field("moving", &S::moving)
        .Field("stumbling", &S::stumbling)
        .Field("aimSolver", &S::aimSolver)
        .Field("aimWeight", &S::aimWeight)
        .Field("aimingUp", &S::aimingUp)
        .Field("aimAngle", &S::aimAngle)
        .Field("aimSpeed", &S::aimSpeed)
        .Field("shootAimWeight", &S::shootAimWeight)
        .Field("upperRotationCap", &S::upperRotationCap)
        .Field("lowerRotationCap", &S::lowerRotationCap)
        .Field("aimRotator", &S::aimRotator)
        .Field("head", &S::head)
        .Field("skinVirtualCamera", &S::skinVirtualCamera)
        .Field("originalDanceAnimation", &S::originalDanceAnimation)
        .Field("currentPowerupAsset", &S::currentPowerupAsset)
        .Field("currentPowerup", &S::currentPowerup)
        .Field("ricochetBoxes", &S::ricochetBoxes)
        .Field("currentUniqueFX", &S::currentUniqueFX)
        .Field("ForceHeadshot", &S::ForceHeadshot)
        .Field("lastObjectDamagedBy", &S::lastObjectDamagedBy)
        .Field("lastBulletShot", &S::lastBulletShot)
        .Field("alternativeBody", &S::alternativeBody)
        .Field("defaultModelPuppet", &S::defaultModelPuppet)
        .Field("healthStages", &S::healthStages)
        .Field("frozenCounter", &S::frozenCounter)
        .Method("Shoot", &S::Shoot)
        .Method("SetActive", static_cast<void (S::*)(bool)>(&S::SetActive))
        .Method("SetMoving", &S::SetMoving)
        .Method("StopMoving", static_cast<void (S::*)()>(&S::StopMoving))
        .Method("DoDance", &S::DoDance)
        .Method("DoDie", &S::DoDie)
        .Method("DoHealthStageDefeat", &S::DoHealthStageDefeat)
        .Method("DropWeapon", &S::DropWeapon)
        .Method("LoseHeadwear", &S::LoseHeadwear)
        .Method("ResetHeadWear", &S::ResetHeadWear)
        .Method("ResetHealth", &S::ResetHealth)
        .Method("ResetArmSwing", &S::ResetArmSwing)
        .Method("ResetAnimator", &S::ResetAnimator)
        .Method("ResetShooter", &S::ResetShooter)
        .Method("Revive", &S::Revive)
        .Method("LookAtShop", &S::LookAtShop)
        .Method("AimInit", &S::AimInit)
        .Method("SetAiming", &S::SetAiming)
        .Method("SetArmPinWeight", static_cast<void (S::*)()>(&S::SetArmPinWeight))
        .Method("SetIsDummy", &S::SetIsDummy)
        .Method("SetIsFrozen", &S::SetIsFrozen)
        .Method("SetHealthStages", &S::SetHealthStages)
        .Method("SetCooldownTime", &S::SetCooldownTime);
}

}  // namespace duel
