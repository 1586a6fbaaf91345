#include "game/combat/BulletController.h"

#include <glm/glm.hpp>

#include "game/combat/IDamageable.h"
#include "game/combat/ShooterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vector.h"
#include "platform/pool/ObjectPool.h"
#include "platform/rigidbody/CapsuleCollider.h"
#include "platform/rigidbody/Collider.h"
#include "platform/rigidbody/Rigidbody.h"

namespace duel {

namespace {
constexpr const char* kGroundLayer = "Ground";
}  // namespace

ShooterController* BulletController::Shooter() const {
    return shooter.Get();
}

void BulletController::SetShooter(ShooterController* newShooter) {
    shooter = newShooter;
}

void BulletController::SetOpponents(const Ref<ShooterController>& first,
                                    const std::vector<Ref<ShooterController>>& others) {
    opponents.clear();
    opponents.push_back(first);
    opponents.insert(opponents.end(), others.begin(), others.end());
}

void BulletController::Awake() {
    if (!rb) rb = gameObject().GetComponent<Rigidbody>();
}

bool BulletController::InFlight() const {
    return gameObject().activeInHierarchy();
}

void BulletController::FaceVelocity() {
    if (velocity != glm::vec3(0.0f)) transform().SetRotation(LookRotation(velocity, kWorldUp));
}

void BulletController::SetVelocity(const glm::vec3& newVelocity) {
    velocity = newVelocity;
    FaceVelocity();
}

void BulletController::Init() {
    FaceVelocity();
    if (const auto* capsule = gameObject().GetComponent<CapsuleCollider>())
        radius = capsule->radius();
    opponents.clear();
    if (bulletTrail) {
        const Transform& t = transform();
        GameObject* trail = world().Get<ObjectPool>().Spawn(
            bulletTrail, t.position() + kTrailOffset * t.forward(), t.rotation(), &transform());
        bulletTrailParticleSystem = trail ? trail->GetComponent<ParticleSystem>() : nullptr;
        if (ParticleSystem* ps = bulletTrailParticleSystem.Get()) ps->Play();
    }
    spawnedBulletImpact = false;
    attached = false;
}

void BulletController::FixedUpdate() {
    const glm::vec3 step = velocity * world().time().fixedDeltaTime();
    if (Rigidbody* body = rb.Get()) {
        body->MovePosition(body->position() + step);
    } else {
        transform().SetPosition(transform().position() + step);
    }
    // The bullets of a defeated shooter vanish in flight; so do those of a shooter whose
    // object is gone (its Ref reads null though one was set).
    if (shooter.id().valid()) {
        const ShooterController* s = shooter.Get();
        if (!s || s->CurrentHealth() <= 0) Despawn();
    }
}

void BulletController::OnTriggerEnter(Collider& other) {
    GameObject& go = other.gameObject();
    Rigidbody* body = go.GetComponent<Rigidbody>();
    if (body) {
        const glm::vec3 contact = other.ClosestPoint(transform().position());
        if (IDamageable* damageable = go.GetComponent<IDamageable>()) {
            damageable->RegisterHit(body, contact, this);
            AttachItems(body);
            return;
        }
        // A body of nobody among the opponents (the shooter's own, say): flies on.
        HitOpponents(body, contact, true);
        return;
    }
    if (go.layer() == world().layers().NameToLayer(kGroundLayer)) {
        AttachItems(nullptr);
        DespawnWithImpact(other.ClosestPoint(transform().position()));
    }
}

bool BulletController::HitOpponents(Rigidbody* body, const glm::vec3& contact, bool attach) {
    bool hit = false;
    // By index: a hit may end the bullet, and its callbacks may touch the list.
    for (std::size_t i = 0; i < opponents.size(); ++i) {
        ShooterController* opponent = opponents[i].Get();
        if (!opponent || !opponent->IsRigidbodyPartOf(body)) continue;
        opponent->RegisterHit(body, contact, this);
        if (attach) AttachItems(body);
        hit = true;
    }
    return hit;
}

void BulletController::AttachItems(Rigidbody* body) {
    if (attached) return;
    ObjectPool& pool = world().Get<ObjectPool>();
    const Transform& t = transform();
    for (const TemplateRef& item : attachables) {
        pool.Spawn(item, t.position(), t.rotation(), body ? &body->transform() : nullptr);
    }
    attached = true;
}

void BulletController::DespawnWithImpact(const glm::vec3& impactPoint) {
    DespawnWithImpact(impactPoint, glm::inverse(transform().rotation()));
}

void BulletController::DespawnWithImpact(const glm::vec3& impactPoint,
                                         const glm::quat& impactRotation) {
    if (!InFlight() || ending_) return;
    if (bulletImpact) {
        world().Get<ObjectPool>().Spawn(bulletImpact, impactPoint, impactRotation);
        spawnedBulletImpact = true;
    }
    Despawn();
}

void BulletController::Despawn() {
    if (!InFlight() || ending_) return;
    ending_ = true;
    const glm::vec3 position = transform().position();
    if (!onImpact.empty()) onImpact.Invoke(*this, position);
    ReleaseTrail();
    onHit.Invoke();
    ObjectPool& pool = world().Get<ObjectPool>();
    if (bulletImpact && !spawnedBulletImpact) {
        pool.Spawn(bulletImpact, position, glm::inverse(transform().rotation()));
        spawnedBulletImpact = true;
    }
    onImpact.Clear();
    pool.Despawn(&gameObject());
    ending_ = false;
}

void BulletController::OnDespawn() {
    // Also when the pool takes the bullet back past Despawn() (a lifetime running out,
    // a powerup replacing the shot): its flight is over, and nothing of it may reach the
    // next one.
    ReleaseTrail();
    onImpact.Clear();
    onFlightHandedOver.DisconnectAll();
}

void BulletController::HandFlightTo(BulletController& replacement) {
    if (ShooterController* s = Shooter()) s->ShotBulletReplaced(*this, replacement);
    onFlightHandedOver.Emit(replacement);
}

void BulletController::ReleaseTrail() {
    ParticleSystem* trail = bulletTrailParticleSystem.Get();
    bulletTrailParticleSystem.Reset();
    // Only a trail still riding on this bullet is ours: one that went back to the pool
    // on its own may be flying with another bullet by now.
    if (!trail || trail->transform().parent() != &transform()) return;
    trail->transform().SetParent(nullptr, true);
    trail->Stop();
}

}  // namespace duel
