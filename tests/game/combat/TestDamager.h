#pragma once
// TestDamager: a damaging object of the tests that hands hits directly, without being
// a bullet (an explosion, a thrown object); its body's velocity is what pushes.

#include <utility>
#include <vector>

#include "game/combat/IDamaging.h"
#include "game/combat/ShooterController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace duel::test {

class TestDamager : public Component, public IDamaging {
  public:
    Ref<ShooterController> shooter;
    std::vector<Ref<ShooterController>> opponents;
    float multiplier = 1.0f;
    int despawns = 0;

    GameObject& damagingObject() override { return gameObject(); }
    ShooterController* Shooter() const override { return shooter.Get(); }
    void SetShooter(ShooterController* s) override { shooter = s; }
    const std::vector<Ref<ShooterController>>& Opponents() const override { return opponents; }
    void SetOpponents(std::vector<Ref<ShooterController>> o) override { opponents = std::move(o); }
    float DamageMultiplier() const override { return multiplier; }
    void SetDamageMultiplier(float m) override { multiplier = m; }
    void Despawn() override { ++despawns; }
};

}  // namespace duel::test
