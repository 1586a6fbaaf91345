#pragma once
// ExplosionController: area damage and push (a barrel going up). Explode() runs once per
// object: it multiplies its DamageMultiplier by `explosionDamageMultiplier`, plays
// "Explosion", and for every collider within `explosionRadius` that has a body: pushes the
// body away (an explosion impulse of `explosionForce`, upwards modifier 1), then hits it
// (RegisterHit at the collider's point nearest the centre) on each opponent owning it as a
// body part, or else on a damageable component of the body's object. A shooter is hit once
// per body part in reach. Explode(target) first takes over the target's owner and
// opponents; it is wired in data (a barrel's destroy event). Despawn() does nothing.
//
// Units: metres; the force is an impulse in newton-seconds at the centre.

#include <vector>

#include "game/combat/IDamaging.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace duel {

class ShootableTargetController;

class ExplosionController : public Component, public IDamaging {
  public:
    Ref<ShooterController> shooter;                 // `Shooter`
    std::vector<Ref<ShooterController>> opponents;  // `Opponents`
    float damageMultiplier = 1.0f;                  // `DamageMultiplier`
    float explosionDamageMultiplier = 1.0f;
    float explosionRadius = 2.0f;
    float explosionForce = 10.0f;
    bool exploded = false;

    void Explode(ShootableTargetController* shootableTarget);
    void Explode();

    // IDamaging.
    GameObject& damagingObject() override { return gameObject(); }
    ShooterController* Shooter() const override { return shooter.Get(); }
    void SetShooter(ShooterController* newShooter) override { shooter = newShooter; }
    const std::vector<Ref<ShooterController>>& Opponents() const override { return opponents; }
    void SetOpponents(std::vector<Ref<ShooterController>> newOpponents) override {
        opponents = std::move(newOpponents);
    }
    float DamageMultiplier() const override { return damageMultiplier; }
    void SetDamageMultiplier(float multiplier) override { damageMultiplier = multiplier; }
    void Despawn() override {}
};

}  // namespace duel
