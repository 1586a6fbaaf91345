#pragma once
// FrozenBurnController: a freeze left where an ice bullet ended. It looks for the first
// opponent owning a physics body within `burnRadius` (in the order the overlap meets the
// bodies, the opponents in list order) and, when that opponent is alive and not frozen
// already, freezes it for `burnDuration` seconds of game time (its IsFrozen count up by
// one) with the ice effect `burnEffect` on it (PlayUniqueFX). Every `burnTimeInterval`
// it checks whether the target died: then the effect is cancelled and the count goes
// down early. A freeze deals no damage, never prolongs or refreshes one already
// running, and destroys its own object when it ends (at once when there is no target).

#include <vector>

#include "game/combat/IDamaging.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineHandle.h"

namespace duel {

class Collider;
class ShooterController;
class Transform;

class FrozenBurnController : public Component, public IDamaging {
  public:
    Ref<ShooterController> shooter;                 // `Shooter`
    std::vector<Ref<ShooterController>> opponents;  // `Opponents`
    float damageMultiplier = 1.0f;                  // `DamageMultiplier`; a freeze hurts no one
    float burnDuration = 2.0f;                      // seconds frozen
    float burnTimeInterval = 0.5f;                  // seconds between two checks of the target
    float burnRadius = 2.0f;                        // world units
    TemplateRef burnEffect;                         // a despawnMe shown on the frozen shooter
    Ref<ShooterController> target;
    Ref<Transform> targetHit;  // the body part the target was found by
    bool burning = false;

    void InitiateBurn(IDamaging* damagingObject);
    void Despawn() override;
    // A freeze cut short (its object destroyed with a scene, say) lets its target go: a
    // count left up would keep that shooter frozen for good.
    void OnDisable() override;

    // IDamaging.
    GameObject& damagingObject() override { return gameObject(); }
    ShooterController* Shooter() const override;
    void SetShooter(ShooterController* value) override;
    const std::vector<Ref<ShooterController>>& Opponents() const override { return opponents; }
    void SetOpponents(std::vector<Ref<ShooterController>> value) override {
        opponents = std::move(value);
    }
    float DamageMultiplier() const override { return damageMultiplier; }
    void SetDamageMultiplier(float value) override { damageMultiplier = value; }

  private:
    void FindTarget();
    Routine Freeze();

    RoutineHandle freezeRoutine_;
    std::vector<Collider*> overlaps_;  // scratch of FindTarget, its room kept
};

}  // namespace duel
