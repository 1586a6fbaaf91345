#pragma once
// NeedleShotPowerup: every shot becomes a needle bullet of low damage (`damageFactor`)
// that leaves, where it ends, a burn of its own (`needleShotBurnTemplate`, a
// FireBurnController with the needle's values and effects) hurting what is around it for
// a while. Its shots announce no headshot; the muzzle flash stays as it is.

#include "game/combat/ShooterPowerup.h"
#include "game/powerups/ScaledTransforms.h"
#include "platform/assets/TemplateRef.h"

namespace duel {

class NeedleShotPowerup : public ShooterPowerup {
  public:
    TemplateRef needleShotBulletTemplate;  // a BulletController
    TemplateRef needleShotBurnTemplate;    // a FireBurnController
    float speedFactor = 0.6f;
    float damageFactor = 0.15f;
    // Made new on OnSet like the other shot powerups' record; no flash is enlarged.
    ScaledTransforms scaledTransforms;

    void OnSet() override;
    bool DoHeadshotDetect() override { return false; }
    void OnShoot(BulletController* bullet, GameObject* muzzleFlash) override;
    void SpawnBurn(BulletController& needleShotBullet, const glm::vec3& contactPoint);
};

}  // namespace duel
