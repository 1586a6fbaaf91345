/*
 * Switches the shooter's ricochet walls on in OnSet and off in Unset, and in between has OnShoot
 * trade the fired bullet for the bouncing template through ReplaceShot.
 */
#include "game/powerups/RicochetShotPowerup.h"

#include "game/combat/BulletController.h"
#include "game/combat/ShooterController.h"
#include "game/powerups/ShotReplacement.h"
#include "platform/core/GameObject.h"

namespace duel {

namespace {
void SetWalls(ShooterController* shooter, bool on) {
    // A null shooter and one without walls both give null here, and nothing is switched.
    if (GameObject* walls = shooter ? shooter->RicochetBoxes() : nullptr) walls->SetActive(on);
}
}  // namespace

void RicochetShotPowerup::OnSet() {
    SetWalls(Shooter(), true);
}

void RicochetShotPowerup::OnShoot(BulletController* bullet, GameObject* /*muzzleFlash*/) {
    if (!bullet) return;
    ShotReplacement how;
    how.speedFactor = speedFactor;
    how.damageFactor = damageFactor;
    ReplaceShot(*bullet, ricochetShotBulletTemplate, how);
}

void RicochetShotPowerup::Unset() {
    SetWalls(Shooter(), false);
}

}  // namespace duel
