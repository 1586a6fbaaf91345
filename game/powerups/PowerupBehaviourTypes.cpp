#include "game/powerups/PowerupBehaviourTypes.h"

#include "game/combat/ShooterPowerup.h"
#include "game/powerups/BigBulletPowerup.h"
#include "game/powerups/FireBurnController.h"
#include "game/powerups/FireShotPowerup.h"
#include "game/powerups/FrozenBurnController.h"
#include "game/powerups/FrozenShotPowerup.h"
#include "game/powerups/MultiShootPowerup.h"
#include "game/powerups/NeedleShotPowerup.h"
#include "game/powerups/RicochetShotPowerup.h"
#include "platform/assets/TypeRegistry.h"

namespace duel {

namespace {

void RegisterShotPowerups(TypeRegistry& r) {
    r.Component<FireShotPowerup>("FireShotPowerup")
        .Base<ShooterPowerup>()
        .Field("fireShotBulletTemplate", &FireShotPowerup::fireShotBulletTemplate)
        .Field("fireShotBurnTemplate", &FireShotPowerup::fireShotBurnTemplate)
        .Field("speedFactor", &FireShotPowerup::speedFactor)
        .Field("damageFactor", &FireShotPowerup::damageFactor)
        .Field("muzzleFlashScale", &FireShotPowerup::muzzleFlashScale);
    r.Component<FrozenShotPowerup>("FrozenShotPowerup")
        .Base<ShooterPowerup>()
        .Field("frozenShotBulletTemplate", &FrozenShotPowerup::frozenShotBulletTemplate)
        .Field("frozenShotFreezeTemplate", &FrozenShotPowerup::frozenShotFreezeTemplate)
        .Field("speedFactor", &FrozenShotPowerup::speedFactor)
        .Field("damageFactor", &FrozenShotPowerup::damageFactor)
        .Field("muzzleFlashScale", &FrozenShotPowerup::muzzleFlashScale);
    r.Component<BigBulletPowerup>("BigBulletPowerup")
        .Base<ShooterPowerup>()
        .Field("bigBulletTemplate", &BigBulletPowerup::bigBulletTemplate)
        .Field("speedFactor", &BigBulletPowerup::speedFactor)
        .Field("damageFactor", &BigBulletPowerup::damageFactor)
        .Field("muzzleFlashScale", &BigBulletPowerup::muzzleFlashScale);
    r.Component<MultiShootPowerup>("MultiShootPowerup")
        .Base<ShooterPowerup>()
        .Field("bulletDamageMultiplier", &MultiShootPowerup::bulletDamageMultiplier)
        .Field("fanSpread", &MultiShootPowerup::fanSpread);
    r.Component<NeedleShotPowerup>("NeedleShotPowerup")
        .Base<ShooterPowerup>()
        .Field("needleShotBulletTemplate", &NeedleShotPowerup::needleShotBulletTemplate)
        .Field("needleShotBurnTemplate", &NeedleShotPowerup::needleShotBurnTemplate)
        .Field("speedFactor", &NeedleShotPowerup::speedFactor)
        .Field("damageFactor", &NeedleShotPowerup::damageFactor);
    r.Component<RicochetShotPowerup>("RicochetShotPowerup")
        .Base<ShooterPowerup>()
        .Field("ricochetShotBulletTemplate", &RicochetShotPowerup::ricochetShotBulletTemplate)
        .Field("speedFactor", &RicochetShotPowerup::speedFactor)
        .Field("damageFactor", &RicochetShotPowerup::damageFactor);
}

void RegisterAreaEffects(TypeRegistry& r) {
    r.Component<FireBurnController>("FireBurnController")
        .Field("damageMultiplier", &FireBurnController::damageMultiplier)
        .Field("burnTimeInterval", &FireBurnController::burnTimeInterval)
        .Field("burnRadius", &FireBurnController::burnRadius)
        .Field("burnDuration", &FireBurnController::burnDuration)
        .Field("burnEffect", &FireBurnController::burnEffect)
        .Field("burnImpactEffect", &FireBurnController::burnImpactEffect)
        .Field("burnForce", &FireBurnController::burnForce)
        .Method("Despawn", &FireBurnController::Despawn);
    r.Component<FrozenBurnController>("FrozenBurnController")
        .Field("burnDuration", &FrozenBurnController::burnDuration)
        .Field("burnTimeInterval", &FrozenBurnController::burnTimeInterval)
        .Field("burnRadius", &FrozenBurnController::burnRadius)
        .Field("burnEffect", &FrozenBurnController::burnEffect)
        .Method("Despawn", &FrozenBurnController::Despawn);
}

}  // namespace

void RegisterPowerupBehaviourTypes(TypeRegistry& registry) {
    RegisterShotPowerups(registry);
    RegisterAreaEffects(registry);
}

}  // namespace duel
