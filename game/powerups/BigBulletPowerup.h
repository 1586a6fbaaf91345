#pragma once
// BigBulletPowerup: every shot becomes a big bullet (`bigBulletTemplate`), slower
// (`speedFactor`) and harder (`damageFactor`). The big bullet is not initialised: it
// keeps the fired bullet's rotation, starts no trail and keeps the radius and flags its
// last flight left (a pooled one that spawned its impact before spawns none again);
// the fired bullet goes straight back to the pool, without its impact. Muzzle flashes
// are enlarged as the fire shot's are.

#include "game/combat/ShooterPowerup.h"
#include "game/powerups/ScaledTransforms.h"
#include "platform/assets/TemplateRef.h"

namespace duel {

class BigBulletPowerup : public ShooterPowerup {
  public:
    TemplateRef bigBulletTemplate;  // a BulletController
    float speedFactor = 0.75f;
    float damageFactor = 1.5f;
    float muzzleFlashScale = 5.0f;
    ScaledTransforms scaledTransforms;

    void OnSet() override;
    void OnShoot(BulletController* bullet, GameObject* muzzleFlash) override;
    void Unset() override;
};

}  // namespace duel
