#pragma once
// FrozenShotPowerup: every shot becomes a slower ice bullet (`speedFactor` of the fired
// speed, `damageFactor` of its damage); wherever it ends it leaves a freeze
// (`frozenShotFreezeTemplate`, a FrozenBurnController) that stops the first opponent in
// reach for a while. Muzzle flashes are enlarged as the fire shot's are.

#include "game/combat/ShooterPowerup.h"
#include "game/powerups/ScaledTransforms.h"
#include "platform/assets/TemplateRef.h"

namespace duel {

class FrozenShotPowerup : public ShooterPowerup {
  public:
    TemplateRef frozenShotBulletTemplate;  // a BulletController
    TemplateRef frozenShotFreezeTemplate;  // a FrozenBurnController
    float speedFactor = 0.6f;
    float damageFactor = 0.75f;
    float muzzleFlashScale = 5.0f;
    ScaledTransforms scaledTransforms;

    void OnSet() override;
    void OnShoot(BulletController* bullet, GameObject* muzzleFlash) override;
    void Unset() override;
    void SpawnFreeze(BulletController& frozenShotBullet, const glm::vec3& contactPoint);
};

}  // namespace duel
