#pragma once
// FireShotPowerup: every shot becomes a slower fire bullet (`speedFactor` of the fired
// speed, `damageFactor` of its damage), and wherever that bullet ends (a body, a target,
// the ground, or in flight when its shooter falls) it leaves a burn
// (`fireShotBurnTemplate`, a FireBurnController). The muzzle flash of each shot is
// enlarged `muzzleFlashScale` times, once per pooled flash; Unset puts the flashes back.
// Burns already burning go on after the powerup is taken away.

#include "game/combat/ShooterPowerup.h"
#include "game/powerups/ScaledTransforms.h"
#include "platform/assets/TemplateRef.h"

namespace duel {

class FireShotPowerup : public ShooterPowerup {
  public:
    TemplateRef fireShotBulletTemplate;  // a BulletController
    TemplateRef fireShotBurnTemplate;    // a FireBurnController
    float speedFactor = 0.6f;
    float damageFactor = 0.75f;
    float muzzleFlashScale = 5.0f;
    ScaledTransforms scaledTransforms;

    void OnSet() override;
    void OnShoot(BulletController* bullet, GameObject* muzzleFlash) override;
    void Unset() override;
    // Where a fire bullet ended: the burn there, started for that bullet.
    void SpawnBurn(BulletController& fireShotBullet, const glm::vec3& contactPoint);
};

}  // namespace duel
