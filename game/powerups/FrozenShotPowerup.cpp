/*
 * Turns each fired bullet into a slower, weaker one through ReplaceShot, whose callback hands the
 * bullet and its contact point to SpawnFreeze, which starts the freeze there.
 */
#include "game/powerups/FrozenShotPowerup.h"

#include "game/combat/BulletController.h"
#include "game/powerups/FrozenBurnController.h"
#include "game/powerups/ShotReplacement.h"
#include "game/powerups/SpawnAreaEffect.h"

namespace duel {

void FrozenShotPowerup::OnSet() {
    scaledTransforms.Reset();
}

void FrozenShotPowerup::OnShoot(BulletController* bullet, GameObject* muzzleFlash) {
    if (!bullet) return;
    ShotReplacement how;
    how.speedFactor = speedFactor;
    how.damageFactor = damageFactor;
    // The callback can run long after this shot, so it holds a Ref and tests it: a bullet
    // outliving the powerup then leaves no freeze instead of calling into a dead object.
    ReplaceShot(*bullet, frozenShotBulletTemplate, how,
                [self = Ref<FrozenShotPowerup>(this)](BulletController& b, const glm::vec3& p) {
                    if (self) self->SpawnFreeze(b, p);
                });
    scaledTransforms.Enlarge(muzzleFlash, muzzleFlashScale);
}

void FrozenShotPowerup::Unset() {
    scaledTransforms.Restore();
}

void FrozenShotPowerup::SpawnFreeze(BulletController& frozenShotBullet,
                                    const glm::vec3& contactPoint) {
    if (auto* freeze =
            SpawnAreaEffect<FrozenBurnController>(world(), frozenShotFreezeTemplate, contactPoint))
        freeze->InitiateBurn(&frozenShotBullet);
}

}  // namespace duel
