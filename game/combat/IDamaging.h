#pragma once
// IDamaging: what deals a hit (a bullet, an explosion, a thrown target, a burn or
// freeze effect): who it belongs to, whom it may hurt, and how hard.

#include <vector>

#include "platform/core/Ref.h"

namespace duel {

class GameObject;
class ShooterController;

class IDamaging {
  public:
    virtual ~IDamaging() = default;
    virtual GameObject& damagingObject() = 0;
    virtual ShooterController* Shooter() const = 0;
    virtual void SetShooter(ShooterController* shooter) = 0;
    virtual const std::vector<Ref<ShooterController>>& Opponents() const = 0;
    virtual void SetOpponents(std::vector<Ref<ShooterController>> opponents) = 0;
    virtual float DamageMultiplier() const = 0;
    virtual void SetDamageMultiplier(float multiplier) = 0;
    virtual void Despawn() = 0;
};

}  // namespace duel
