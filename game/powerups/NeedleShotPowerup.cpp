/*
 * Replaces each fired bullet with a needle through ReplaceShot, whose callback hands the contact
 * point to SpawnBurn, which starts a burn there.
 */
#include "game/powerups/NeedleShotPowerup.h"

#include "game/combat/BulletController.h"
#include "game/powerups/FireBurnController.h"
#include "game/powerups/ShotReplacement.h"
#include "game/powerups/SpawnAreaEffect.h"

namespace duel {

void NeedleShotPowerup::OnSet() {
    scaledTransforms.Reset();
}

void NeedleShotPowerup::OnShoot(BulletController* bullet, GameObject* /*muzzleFlash*/) {
    if (!bullet) return;
    ShotReplacement how;
    how.speedFactor = speedFactor;
    how.damageFactor = damageFactor;
    how.subscribe = ShotReplacement::Subscribe::BeforeInit;
    // The Ref is tested when the needle ends, as the powerup may be gone by then; in that case no
    // burn is left. With the default factors the needle keeps 60% of the speed and 15% of the
    // damage.
    ReplaceShot(*bullet, needleShotBulletTemplate, how,
                [self = Ref<NeedleShotPowerup>(this)](BulletController& b, const glm::vec3& p) {
                    if (self) self->SpawnBurn(b, p);
                });
}

void NeedleShotPowerup::SpawnBurn(BulletController& needleShotBullet,
                                  const glm::vec3& contactPoint) {
    if (auto* burn =
            SpawnAreaEffect<FireBurnController>(world(), needleShotBurnTemplate, contactPoint))
        burn->InitiateBurn(&needleShotBullet);
}

}  // namespace duel
