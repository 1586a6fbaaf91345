/*
 * Runs an area burn as a timed routine. InitiateBurn takes shooter and opponents from the damaging
 * object, looks once to place flames, then starts BurnOverTime, which waits, looks again and hits
 * what it finds until the duration is used up. DetectRigidbodies rebuilds two lists, opponents'
 * parts and other damageable bodies, and each tick walks copies of them. Hits pass this object as
 * their source, so the damage multiplier and shooter are read from here while the burn lasts.
 */
#include "game/powerups/FireBurnController.h"

#include <algorithm>

#include "game/combat/IDamageable.h"
#include "game/combat/ShooterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/ForceMode.h"
#include "platform/pool/ObjectPool.h"
#include "platform/rigidbody/Collider.h"
#include "platform/rigidbody/PhysicsService.h"
#include "platform/rigidbody/Rigidbody.h"
#include "platform/time/RoutineWaits.h"

namespace duel {

namespace {
constexpr float kShortestInterval = 0.01f;  // seconds
// Room for the colliders in reach at once: two ragdolls' bodies and some scenery.
constexpr std::size_t kOverlapRoom = 48;
}  // namespace

ShooterController* FireBurnController::Shooter() const {
    return shooter.Get();
}

void FireBurnController::SetShooter(ShooterController* value) {
    shooter = value;
}

void FireBurnController::InitiateBurn(IDamaging* damagingObject) {
    // With no damaging object, the shooter and opponents set earlier stay in use.
    if (damagingObject) {
        opponents = damagingObject->Opponents();
        shooter = damagingObject->Shooter();
    }
    burningOpponentRigidbodies_.clear();
    burningDamageableRigidbodies_.clear();
    currentDamageMultiplier = damageMultiplier;
    // This first look deals no damage: the first hits come one interval later, on whatever is in
    // reach by then.
    DetectRigidbodies(true);
    // Stopping the earlier routine keeps a repeated call from running two loops on the same lists,
    // which would double the hits.
    StopRoutine(burnRoutine_);
    burnRoutine_ = StartRoutine(BurnOverTime());
}

void FireBurnController::DetectRigidbodies(bool spawnBurnEffect) {
    burningOpponentRigidbodies_.clear();
    burningDamageableRigidbodies_.clear();
    const glm::vec3 centre = transform().position();
    const ShooterController* owner = shooter.Get();
    // The flames face the shooter: they sit on the side of each body it sees.
    const glm::vec3 viewer = owner ? owner->transform().position() : centre;
    overlaps_.reserve(kOverlapRoom);
    burningOpponentRigidbodies_.reserve(kOverlapRoom);
    world().Get<PhysicsService>().OverlapSphere(centre, burnRadius, overlaps_);
    for (Collider* collider : overlaps_) {
        // Only a Rigidbody on the collider's own object counts; a collider on a child object
        // without one is passed over.
        Rigidbody* body = collider->gameObject().GetComponent<Rigidbody>();
        if (!body) continue;
        ShooterController* opponent = nullptr;
        for (const Ref<ShooterController>& candidate : opponents) {
            ShooterController* o = candidate.Get();
            // The first opponent in list order that owns the body takes it, and the search ends
            // there.
            if (o && o->IsRigidbodyPartOf(body)) {
                opponent = o;
                break;
            }
        }
        if (opponent) {
            // The overlap reports colliders, and a body with several comes up several times.
            // Recording it once keeps it to one hit a tick, however many of its colliders are in
            // reach.
            const bool known =
                std::any_of(burningOpponentRigidbodies_.begin(), burningOpponentRigidbodies_.end(),
                            [body](const OpponentPart& part) { return part.body.Get() == body; });
            if (!known) burningOpponentRigidbodies_.push_back({body, opponent});
        } else if (body->gameObject().GetComponent<IDamageable>()) {
            const bool known = std::any_of(
                burningDamageableRigidbodies_.begin(), burningDamageableRigidbodies_.end(),
                [body](const Ref<Rigidbody>& seen) { return seen.Get() == body; });
            if (!known) burningDamageableRigidbodies_.push_back(body);
        }
        if (spawnBurnEffect && burnEffect)
            SpawnOn(burnEffect, *body, body->ClosestPointOnBounds(viewer));
    }
}

void FireBurnController::SpawnOn(const TemplateRef& effect, Rigidbody& body,
                                 const glm::vec3& position) {
    // The effect is parented to the body, so it moves along with a falling or pushed part.
    world().Get<ObjectPool>().Spawn(effect, position, transform().rotation(), &body.transform());
}

void FireBurnController::HitOpponentPart(Rigidbody& body, ShooterController& owner) {
    if (burnImpactEffect) SpawnOn(burnImpactEffect, body, body.transform().position());
    // The hit point is the spot on the body's bounds nearest the burn's centre, while the impact
    // effect sits at the body's own position.
    owner.RegisterHit(&body, body.ClosestPointOnBounds(transform().position()), this);
}

void FireBurnController::HitDamageable(Rigidbody& body) {
    // Looked up afresh at each hit, because the list stores only the body and the component may
    // have gone since the look.
    IDamageable* damageable = body.gameObject().GetComponent<IDamageable>();
    if (!damageable) return;
    if (burnImpactEffect) SpawnOn(burnImpactEffect, body, body.transform().position());
    const glm::vec3 centre = transform().position();
    damageable->RegisterHit(&body, body.ClosestPointOnBounds(centre), this);
    body.AddExplosionForce(burnForce, centre, burnRadius, 1.0f, ForceMode::Impulse);
}

Routine FireBurnController::BurnOverTime() {
    burning = true;
    // An interval of 0 would tick without end within one frame's wait.
    const float interval = std::max(burnTimeInterval, kShortestInterval);
    float elapsed = 0.0f;
    // Time is counted in whole intervals, with the wait before the hits. With a duration of 2 and
    // an interval of 0.5, ticks fall at 0.5, 1, 1.5 and 2, four in all. A duration of 0.6 still
    // gives two, since 0.5 is below it, and the burn then ends at about 1 second.
    while (elapsed < burnDuration) {
        co_await WaitSeconds(interval);
        // Looking again at each tick drops bodies that have left the radius and picks up those
        // that have entered; false keeps flames from piling up on bodies that stay.
        DetectRigidbodies(false);
        // Snapshots: a hit may end a fight, and whatever that sets off may look again.
        // The snapshots are this routine's alone: nothing a hit sets off ticks this burn.
        partsSnapshot_.assign(burningOpponentRigidbodies_.begin(),
                              burningOpponentRigidbodies_.end());
        for (const OpponentPart& part : partsSnapshot_) {
            Rigidbody* body = part.body.Get();
            ShooterController* owner = part.owner.Get();
            // Both references are checked at the moment of the hit, since an earlier hit in the
            // same tick may have destroyed the body or its owner.
            if (body && owner) HitOpponentPart(*body, *owner);
        }
        damageablesSnapshot_.assign(burningDamageableRigidbodies_.begin(),
                                    burningDamageableRigidbodies_.end());
        for (const Ref<Rigidbody>& other : damageablesSnapshot_) {
            if (Rigidbody* body = other.Get()) HitDamageable(*body);
        }
        elapsed += interval;
    }
    burning = false;
    Despawn();
}

void FireBurnController::Despawn() {
    burningOpponentRigidbodies_.clear();
    burningDamageableRigidbodies_.clear();
    world().Destroy(&gameObject());
}

}  // namespace duel
