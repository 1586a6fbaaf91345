/*
 * Turns one explosion into pushes and hits. The overload that takes a target copies its ownership,
 * then falls through to the plain one, which gathers the colliders in reach and works through them
 * in turn. Each hit passes this object as its source, so the owner, opponents and damage
 * multiplier must be settled before the loop starts.
 */
#include "game/targets/ExplosionController.h"

#include "game/combat/IDamageable.h"
#include "game/combat/ShooterController.h"
#include "game/targets/ShootableTargetController.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/rigidbody/Collider.h"
#include "platform/rigidbody/PhysicsService.h"
#include "platform/rigidbody/Rigidbody.h"

namespace duel {

namespace {
constexpr float kUpwardsModifier = 1.0f;
}  // namespace

void ExplosionController::Explode(ShootableTargetController* shootableTarget) {
    if (shootableTarget) {
        opponents = shootableTarget->Opponents();
        shooter = shootableTarget->Shooter();
    }
    Explode();
}

void ExplosionController::Explode() {
    if (exploded) return;
    // Set before any hit lands: a struck target can run its destroy event, which may be wired back
    // to this method and would otherwise start the blast again.
    exploded = true;
    damageMultiplier *= explosionDamageMultiplier;
    const glm::vec3 centre = transform().position();
    world().Get<SoundManager>().PlaySound("Explosion", centre);

    // Colliders are held by Ref: a hit may destroy what later entries belong to.
    std::vector<Ref<Collider>> inReach;
    for (Collider* c : world().Get<PhysicsService>().OverlapSphere(centre, explosionRadius))
        inReach.emplace_back(c);
    for (const Ref<Collider>& ref : inReach) {
        Collider* collider = ref.Get();
        if (!collider) continue;
        Rigidbody* r = collider->attachedRigidbody();
        if (!r) continue;
        r->AddExplosionForce(explosionForce, centre, explosionRadius, kUpwardsModifier,
                             ForceMode::Impulse);
        const glm::vec3 point = collider->ClosestPoint(centre);
        bool owned = false;
        for (std::size_t i = 0; i < opponents.size(); ++i) {
            ShooterController* s = opponents[i].Get();
            if (!s || !s->IsRigidbodyPartOf(r)) continue;
            owned = true;
            s->RegisterHit(r, point, this);
        }
        // A body part already hit through its shooter must not be hit again through a damageable
        // on its own object.
        if (owned) continue;
        if (IDamageable* damageable = r->gameObject().GetComponent<IDamageable>())
            damageable->RegisterHit(r, point, this);
    }
}

}  // namespace duel
