#pragma once
// HeadshotShieldPowerup: its carrier wears `headwear`, a helmet put on at every reset
// (each stage), that takes the first head hit whole: that hit deals 0, rings
// `impactSound` where it struck and knocks the helmet off; later head hits hurt as
// usual until the next reset. Hits elsewhere leave the shield armed.
//
// Only the helmet rings: a head hit once it is gone sounds like any other. Unset puts
// back what the carrier wore before (a whole skin's own hat first), so the helmet does
// not come back at the next reset without its shield.

#include <string>

#include "game/combat/ShooterPowerup.h"
#include "game/data/HeadwearAsset.h"

namespace duel {

class HeadshotShieldPowerup : public ShooterPowerup {
  public:
    bool isHeadHit = false;
    bool shieldDestroyed = false;
    const HeadwearAsset* headwear = nullptr;
    std::string impactSound = "Metal_Impact";

    void OnHit(Rigidbody* rigidbody, PuppetMuscle* muscle, const glm::vec3& contactPoint,
               IDamaging* damagingObject) override;
    float ModifyDamage(float damage) override;
    void OnSet() override;
    void OnStart() override { Reset(); }
    void Reset() override;
    void Unset() override;

  private:
    const HeadwearAsset* headwearBefore_ = nullptr;
};

}  // namespace duel
