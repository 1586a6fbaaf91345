/*
 * Freezes one opponent near the impact and thaws it after a set time. InitiateBurn picks the
 * target through FindTarget and either destroys this object at once or starts Freeze, which raises
 * the target's frozen count and polls its health. The burning flag marks that this object owes one
 * release of that count; each way out must pay it exactly once, be it the time running out, the
 * target's death or OnDisable.
 */
#include "game/powerups/FrozenBurnController.h"

#include <algorithm>

#include "game/combat/ShooterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/rigidbody/Collider.h"
#include "platform/rigidbody/PhysicsService.h"
#include "platform/rigidbody/Rigidbody.h"
#include "platform/time/RoutineWaits.h"

namespace duel {

namespace {
constexpr float kShortestInterval = 0.01f;  // seconds; 0 would check without end in one wait
// Room for the colliders in reach at once: two ragdolls' bodies and some scenery.
constexpr std::size_t kOverlapRoom = 48;
}  // namespace

ShooterController* FrozenBurnController::Shooter() const {
    return shooter.Get();
}

void FrozenBurnController::SetShooter(ShooterController* value) {
    shooter = value;
}

void FrozenBurnController::InitiateBurn(IDamaging* damagingObject) {
    if (damagingObject) {
        opponents = damagingObject->Opponents();
        shooter = damagingObject->Shooter();
    }
    // Seen before the target is frozen: a target frozen by another freeze is skipped.
    FindTarget();
    ShooterController* t = target.Get();
    // This check must come before Freeze: starting on a target already frozen would add a second
    // count and hold it past the first freeze's end.
    if (!t || t->CurrentHealth() <= 0 || t->IsFrozen()) {
        Despawn();
        return;
    }
    StopRoutine(freezeRoutine_);
    freezeRoutine_ = StartRoutine(Freeze());
}

void FrozenBurnController::FindTarget() {
    target = nullptr;
    targetHit = nullptr;
    const glm::vec3 centre = transform().position();
    overlaps_.reserve(kOverlapRoom);
    world().Get<PhysicsService>().OverlapSphere(centre, burnRadius, overlaps_);
    for (Collider* collider : overlaps_) {
        Rigidbody* body = collider->gameObject().GetComponent<Rigidbody>();
        if (!body) continue;
        for (const Ref<ShooterController>& candidate : opponents) {
            ShooterController* o = candidate.Get();
            if (!o || !o->IsRigidbodyPartOf(body)) continue;
            target = o;
            targetHit = &body->transform();
            // A target frozen by another freeze is still recorded, which lets InitiateBurn turn it
            // down, but gets no second ice effect.
            if (!o->IsFrozen()) {
                o->PlayUniqueFX(burnEffect, burnDuration);
                if (o->CurrentHealth() <= 0) o->CancelUniqueFX(burnEffect);
            }
            return;
        }
    }
}

Routine FrozenBurnController::Freeze() {
    burning = true;
    if (ShooterController* t = target.Get()) t->SetIsFrozen(true);
    const float interval = std::max(burnTimeInterval, kShortestInterval);
    float elapsed = 0.0f;
    // Time advances in whole intervals, so the freeze can outlast burnDuration: with 2 seconds and
    // an interval of 0.75 the waits end at 0.75, 1.5 and 2.25, and the thaw comes at 2.25.
    while (elapsed < burnDuration) {
        co_await WaitSeconds(interval);
        ShooterController* t = target.Get();
        // A target that no longer exists has no count to lower, so the loop just ends and the
        // object is destroyed below.
        if (!t) break;
        if (t->CurrentHealth() <= 0) {
            t->CancelUniqueFX(burnEffect);
            t->SetIsFrozen(false);
            // Cleared before Despawn, so that OnDisable, when destruction triggers it, finds
            // nothing owed and does not lower the count a second time.
            burning = false;
            Despawn();
            co_return;
        }
        elapsed += interval;
    }
    // The ice effect is left to run out on its own lifetime.
    if (ShooterController* t = target.Get()) t->SetIsFrozen(false);
    burning = false;
    Despawn();
}

void FrozenBurnController::OnDisable() {
    // Before the freeze starts or after it has ended, the count is not this object's to lower, and
    // another freeze may be holding it.
    if (!burning) return;
    burning = false;
    if (ShooterController* t = target.Get()) t->SetIsFrozen(false);
}

void FrozenBurnController::Despawn() {
    world().Destroy(&gameObject());
}

}  // namespace duel
