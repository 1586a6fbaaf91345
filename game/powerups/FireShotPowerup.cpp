/*
 * Replaces each shot with a fire bullet and gives ReplaceShot a callback that leaves a burn where
 * that bullet ends.
 */
#include "game/powerups/FireShotPowerup.h"

#include "game/combat/BulletController.h"
#include "game/powerups/FireBurnController.h"
#include "game/powerups/ShotReplacement.h"
#include "game/powerups/SpawnAreaEffect.h"

namespace duel {

void FireShotPowerup::OnSet() {
    scaledTransforms.Reset();
}

void FireShotPowerup::OnShoot(BulletController* bullet, GameObject* muzzleFlash) {
    if (!bullet) return;
    ShotReplacement how;
    how.speedFactor = speedFactor;
    how.damageFactor = damageFactor;
    ReplaceShot(*bullet, fireShotBulletTemplate, how,
                [self = Ref<FireShotPowerup>(this)](BulletController& b, const glm::vec3& p) {
                    if (self) self->SpawnBurn(b, p);
                });
    scaledTransforms.Enlarge(muzzleFlash, muzzleFlashScale);
}

void FireShotPowerup::Unset() {
    scaledTransforms.Restore();
}

void FireShotPowerup::SpawnBurn(BulletController& fireShotBullet, const glm::vec3& contactPoint) {
    if (auto* burn =
            SpawnAreaEffect<FireBurnController>(world(), fireShotBurnTemplate, contactPoint))
        burn->InitiateBurn(&fireShotBullet);
}

}  // namespace duel
