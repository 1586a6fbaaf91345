#pragma once
// A shot that only tells whom it flies at (its opponents), as a bullet does: the slow
// motion asks the level controller, whose shooters read a shot's opponents.

#include <vector>

#include "game/combat/IDamaging.h"
#include "game/combat/ShooterController.h"
#include "platform/core/Component.h"

namespace duel::testing {

class AimedShot : public Component, public IDamaging {
  public:
    std::vector<Ref<ShooterController>> opponents;

    GameObject& damagingObject() override { return gameObject(); }
    ShooterController* Shooter() const override { return nullptr; }
    void SetShooter(ShooterController*) override {}
    const std::vector<Ref<ShooterController>>& Opponents() const override { return opponents; }
    void SetOpponents(std::vector<Ref<ShooterController>> o) override { opponents = std::move(o); }
    float DamageMultiplier() const override { return 1.0f; }
    void SetDamageMultiplier(float) override {}
    void Despawn() override {}
};

}  // namespace duel::testing
