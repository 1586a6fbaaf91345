/*
 * Trades each fired bullet for one from bigBulletTemplate through ReplaceShot and enlarges its
 * muzzle flash; scaledTransforms remembers the enlarged flashes from OnSet until Unset restores
 * them.
 */
#include "game/powerups/BigBulletPowerup.h"

#include "game/combat/BulletController.h"
#include "game/powerups/ShotReplacement.h"

namespace duel {

void BigBulletPowerup::OnSet() {
    scaledTransforms.Reset();
}

void BigBulletPowerup::OnShoot(BulletController* bullet, GameObject* muzzleFlash) {
    if (!bullet) return;
    ShotReplacement how;
    how.speedFactor = speedFactor;
    how.damageFactor = damageFactor;
    how.init = false;
    how.firedEndsByDespawn = false;
    ReplaceShot(*bullet, bigBulletTemplate, how);
    scaledTransforms.Enlarge(muzzleFlash, muzzleFlashScale);
}

void BigBulletPowerup::Unset() {
    scaledTransforms.Restore();
}

}  // namespace duel
