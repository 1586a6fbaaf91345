#pragma once
// MultiShootPowerup: every shot is joined by two more bullets of the same template,
// fanned below and above it (the shot's direction tipped by `fanSpread` x world up,
// about 11.3 degrees for 0.2), at the same speed; the shot and both extra bullets deal
// `bulletDamageMultiplier` of their damage. The extra bullets take part in no headshot or
// explosive announcement: only the fired one did.

#include "game/combat/ShooterPowerup.h"

namespace duel {

class MultiShootPowerup : public ShooterPowerup {
  public:
    float bulletDamageMultiplier = 0.5f;
    float fanSpread = 0.2f;  // upward offset of the extra bullets' directions, per unit direction

    void OnShoot(BulletController* bullet, GameObject* muzzleFlash) override;
};

}  // namespace duel
