/*
 * Describes the powerup components and their burn effects to a TypeRegistry, so that data can fill
 * their fields by name. RegisterPowerupBehaviourTypes is the entry point and runs three local
 * groups: shot powerups, weapon powerups and area effects. Each group chains calls on one
 * component at a time, and a limit such as Positive() or Min(0) belongs to the Field named just
 * before it. Moving a line within a chain can therefore move a limit to another field.
 */
#include "game/powerups/PowerupBehaviourTypes.h"

#include "game/combat/ShooterPowerup.h"
#include "game/powerups/BigBulletPowerup.h"
#include "game/powerups/DualWieldPowerup.h"
#include "game/powerups/FireBurnController.h"
#include "game/powerups/FireShotPowerup.h"
#include "game/powerups/FrozenBurnController.h"
#include "game/powerups/FrozenShotPowerup.h"
#include "game/powerups/HeadshotShieldPowerup.h"
#include "game/powerups/MultiShootPowerup.h"
#include "game/powerups/NeedleShotPowerup.h"
#include "game/powerups/RapidFirePowerup.h"
#include "game/powerups/RicochetShotPowerup.h"
#include "platform/assets/TypeRegistry.h"

namespace duel {

namespace {

// The quoted names are the keys that data uses, so renaming a C++ member leaves data alone as long
// as its string stays the same.
void RegisterShotPowerups(TypeRegistry& r) {
    r.Component<FireShotPowerup>("FireShotPowerup")
        .Base<ShooterPowerup>()
        .Field("fireShotBulletTemplate", &FireShotPowerup::fireShotBulletTemplate)
        .Field("fireShotBurnTemplate", &FireShotPowerup::fireShotBurnTemplate)
        .Field("speedFactor", &FireShotPowerup::speedFactor)
        .Positive()
        .Field("damageFactor", &FireShotPowerup::damageFactor)
        .Min(0)
        .Field("muzzleFlashScale", &FireShotPowerup::muzzleFlashScale)
        .Positive();
    r.Component<FrozenShotPowerup>("FrozenShotPowerup")
        .Base<ShooterPowerup>()
        .Field("frozenShotBulletTemplate", &FrozenShotPowerup::frozenShotBulletTemplate)
        .Field("frozenShotFreezeTemplate", &FrozenShotPowerup::frozenShotFreezeTemplate)
        .Field("speedFactor", &FrozenShotPowerup::speedFactor)
        .Positive()
        .Field("damageFactor", &FrozenShotPowerup::damageFactor)
        .Min(0)
        .Field("muzzleFlashScale", &FrozenShotPowerup::muzzleFlashScale)
        .Positive();
    r.Component<BigBulletPowerup>("BigBulletPowerup")
        .Base<ShooterPowerup>()
        .Field("bigBulletTemplate", &BigBulletPowerup::bigBulletTemplate)
        .Field("speedFactor", &BigBulletPowerup::speedFactor)
        .Positive()
        .Field("damageFactor", &BigBulletPowerup::damageFactor)
        .Min(0)
        .Field("muzzleFlashScale", &BigBulletPowerup::muzzleFlashScale)
        .Positive();
    // fanSpread has no limit, so zero and negative values are accepted as they are; only the
    // damage multiplier is held at 0 or more.
    r.Component<MultiShootPowerup>("MultiShootPowerup")
        .Base<ShooterPowerup>()
        .Field("bulletDamageMultiplier", &MultiShootPowerup::bulletDamageMultiplier)
        .Min(0)
        .Field("fanSpread", &MultiShootPowerup::fanSpread);
    r.Component<NeedleShotPowerup>("NeedleShotPowerup")
        .Base<ShooterPowerup>()
        .Field("needleShotBulletTemplate", &NeedleShotPowerup::needleShotBulletTemplate)
        .Field("needleShotBurnTemplate", &NeedleShotPowerup::needleShotBurnTemplate)
        .Field("speedFactor", &NeedleShotPowerup::speedFactor)
        .Positive()
        .Field("damageFactor", &NeedleShotPowerup::damageFactor)
        .Min(0);
    // ReplaceShot multiplies the fired velocity by speedFactor, so 0 would leave the bullet
    // standing and a negative value would turn it back; Positive() excludes both. A damageFactor
    // of 0 is allowed and gives a bullet with a multiplier of 0.
    r.Component<RicochetShotPowerup>("RicochetShotPowerup")
        .Base<ShooterPowerup>()
        .Field("ricochetShotBulletTemplate", &RicochetShotPowerup::ricochetShotBulletTemplate)
        .Field("speedFactor", &RicochetShotPowerup::speedFactor)
        .Positive()
        .Field("damageFactor", &RicochetShotPowerup::damageFactor)
        .Min(0);
}

void RegisterWeaponPowerups(TypeRegistry& r) {
    // Only the designer's settings are listed. shooting, isSet and previousCooldownTime are public
    // too, but the powerup writes them itself at run time, so they get no key. weapon is
    // Required(), while defaultWeapon may be absent because WeaponToReturnTo uses it just when no
    // other weapon was given.
    r.Component<RapidFirePowerup>("RapidFirePowerup")
        .Base<ShooterPowerup>()
        .Field("timeBetweenShots", &RapidFirePowerup::timeBetweenShots)
        .Positive()
        .Field("damageMultiplier", &RapidFirePowerup::damageMultiplier)
        .Min(0)
        .Field("recoilForceFactor", &RapidFirePowerup::recoilForceFactor)
        .Min(0)
        .Field("recoilTorqueFactor", &RapidFirePowerup::recoilTorqueFactor)
        .Min(0)
        .Field("weapon", &RapidFirePowerup::weapon)
        .Required()
        .Field("defaultWeapon", &RapidFirePowerup::defaultWeapon);
    r.Component<HeadshotShieldPowerup>("HeadshotShieldPowerup")
        .Base<ShooterPowerup>()
        .Field("headwear", &HeadshotShieldPowerup::headwear)
        .Required()
        .Field("impactSound", &HeadshotShieldPowerup::impactSound);
    // The three recoil fields have no limit, so either sign is accepted. The pin weight stays
    // within 0 to 1, but the muscle weight is only kept from going below 0, so 1.5 passes for the
    // second and not for the first.
    r.Component<DualWieldPowerup>("DualWieldPowerup")
        .Base<ShooterPowerup>()
        .Field("damageMultiplierPerBullet", &DualWieldPowerup::damageMultiplierPerBullet)
        .Min(0)
        .Field("bulletSpeed", &DualWieldPowerup::bulletSpeed)
        .Positive()
        .Field("headshotBend", &DualWieldPowerup::headshotBend)
        .Range(0, 1)
        .Field("recoilBack", &DualWieldPowerup::recoilBack)
        .Field("recoilUp", &DualWieldPowerup::recoilUp)
        .Field("recoilTorque", &DualWieldPowerup::recoilTorque)
        .Field("looseArmPinWeight", &DualWieldPowerup::looseArmPinWeight)
        .Range(0, 1)
        .Field("looseArmMuscleDamper", &DualWieldPowerup::looseArmMuscleDamper)
        .Min(0)
        .Field("looseArmMuscleWeight", &DualWieldPowerup::looseArmMuscleWeight)
        .Min(0);
}

void RegisterAreaEffects(TypeRegistry& r) {
    // There is no Base<>() here, as the effects are not registered as ShooterPowerups. Method()
    // publishes Despawn under its name, so that a wired call in data can reach it; changing that
    // string breaks such calls. burnDuration may be 0 but burnTimeInterval may not.
    r.Component<FireBurnController>("FireBurnController")
        .Field("damageMultiplier", &FireBurnController::damageMultiplier)
        .Min(0)
        .Field("burnTimeInterval", &FireBurnController::burnTimeInterval)
        .Positive()
        .Field("burnRadius", &FireBurnController::burnRadius)
        .Positive()
        .Field("burnDuration", &FireBurnController::burnDuration)
        .Min(0)
        .Field("burnEffect", &FireBurnController::burnEffect)
        .Field("burnImpactEffect", &FireBurnController::burnImpactEffect)
        .Field("burnForce", &FireBurnController::burnForce)
        .Method("Despawn", &FireBurnController::Despawn);
    // This one takes no damage multiplier, force or impact effect, unlike FireBurnController; the
    // limits on the fields they share are the same.
    r.Component<FrozenBurnController>("FrozenBurnController")
        .Field("burnDuration", &FrozenBurnController::burnDuration)
        .Min(0)
        .Field("burnTimeInterval", &FrozenBurnController::burnTimeInterval)
        .Positive()
        .Field("burnRadius", &FrozenBurnController::burnRadius)
        .Positive()
        .Field("burnEffect", &FrozenBurnController::burnEffect)
        .Method("Despawn", &FrozenBurnController::Despawn);
}

}  // namespace

// None of the three groups names a type that another one registers, so their order among
// themselves is free.
void RegisterPowerupBehaviourTypes(TypeRegistry& registry) {
    RegisterShotPowerups(registry);
    RegisterWeaponPowerups(registry);
    RegisterAreaEffects(registry);
}

}  // namespace duel
