#pragma once
// RicochetShotPowerup: every shot becomes a slower bouncing bullet
// (`ricochetShotBulletTemplate`, a RicochetBulletController), and the walls around the
// shooter (its RicochetBoxes) are on exactly while the powerup is set. A shooter without
// walls still gets the bouncing bullets; they bounce off the level's own geometry.

#include "game/combat/ShooterPowerup.h"
#include "platform/assets/TemplateRef.h"

namespace duel {

class RicochetShotPowerup : public ShooterPowerup {
  public:
    TemplateRef ricochetShotBulletTemplate;
    float speedFactor = 0.6f;
    float damageFactor = 0.75f;

    void OnSet() override;
    void OnShoot(BulletController* bullet, GameObject* muzzleFlash) override;
    void Unset() override;
};

}  // namespace duel
