// ShootableTargetController: the first frame, the plane constraint, ownership and a hit.

#include "game/targets/ShootableTargetController.h"

#include <glm/glm.hpp>

#include "game/combat/BulletController.h"
#include "game/combat/ShooterController.h"
#include "game/data/ABTestManager.h"
#include "game/targets/DestroyedChunksController.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/NodeSpec.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/TypeInfo.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/events/EventBus.h"
#include "platform/graphics/Renderer.h"
#include "platform/math/Rotation.h"
#include "platform/math/Scalar.h"
#include "platform/math/Vector.h"
#include "platform/pool/ObjectPool.h"
#include "platform/rigidbody/Collider.h"
#include "platform/rigidbody/Rigidbody.h"
#include "platform/tween/TweenManager.h"

namespace duel {

namespace {

constexpr glm::vec3 kWorldUpAxis{0.0f, 1.0f, 0.0f};

// Debris is told apart from a plain effect by the DestroyedChunksController it carries
// (on its root or below): debris is a fresh instance, effects come from the pool.
bool CarriesChunks(const NodeSpec& node) {
    for (const ComponentSpec* c : ComponentsOf(node)) {
        // The types must be identical: a class derived from DestroyedChunksController does not
        // count, and a component without type information is passed over.
        if (c->type && c->type->cpp == typeid(DestroyedChunksController)) return true;
    }
    for (const NodeSpec* child : ChildrenOf(node)) {
        if (CarriesChunks(*child)) return true;
    }
    return false;
}

}  // namespace

int ShootableTargetController::CurrentHealth() const {
    return RoundToInt(currentHealth.Value());
}

void ShootableTargetController::SetCurrentHealth(int health) {
    currentHealth.SetValue(static_cast<float>(health));
}

ShooterController* ShootableTargetController::Shooter() const {
    return shooter.Get();
}

void ShootableTargetController::SetShooter(ShooterController* newShooter) {
    shooter = newShooter;
}

bool ShootableTargetController::IsRigidbodyPartOf(const Rigidbody* rigidbody) const {
    // Without the null test, a null argument would match a target that has no body.
    return rigidbody != nullptr && rigidbody == physicsBody.Get();
}

void ShootableTargetController::Despawn() {
    world().Destroy(&gameObject());
}

void ShootableTargetController::TransferOwnership(ShootableTargetController* other) {
    if (!other) return;
    other->opponents = opponents;
    other->shooter = shooter;
}

void ShootableTargetController::ReceiveOwnership(ShootableTargetController* other) {
    if (!other) return;
    opponents = other->opponents;
    shooter = other->shooter;
}

void ShootableTargetController::Start() {
    SetCurrentHealth(startingHealth);
    // With no opponents the target hurts no shooter on contact, until a hit or a transfer of
    // ownership hands it some.
    opponents.clear();
    if (!physicsBody) physicsBody = gameObject().GetComponent<Rigidbody>();
    if (currentEnemy.HoldsVar()) {
        CharacterData named;
        named.characterName = shootableTargetName;
        currentEnemy.SetValue(std::move(named));
    }
    if (interactiveObject) {
        SetEnabled(ABTestManager::InteractiveObjects);
        gameObject().SetActive(ABTestManager::InteractiveObjects);
    }
    player = world().FindWithTag("Player");
    opponent = world().FindWithTag("Opponent");
}

void ShootableTargetController::FixedUpdate() {
    Rigidbody* body = physicsBody.Get();
    if (!constrainAlongPlane || !body || !player || !opponent) return;
    const glm::vec3 across = opponent->transform().position() - player->transform().position();
    // The cross product is the horizontal normal of the upright plane through both objects, and
    // projecting removes the speed along it. With the player at the origin and the opponent at (0,
    // 0, 10) the normal is (-10, 0, 0), so a velocity of (2, 3, 4) becomes (0, 3, 4).
    body->SetVelocity(ProjectOnPlane(body->velocity(), glm::cross(across, kWorldUpAxis)));
}

void ShootableTargetController::RegisterHit(Rigidbody* /*rigidbody*/, const glm::vec3& contactPoint,
                                            IDamaging* damagingObject) {
    if (!damagingObject || hidden) return;
    if (ignoreOpponentShots && opponent) {
        const ShooterController* by = damagingObject->Shooter();
        if (by && &by->gameObject() == opponent.Get()) return;
    }
    if (!impactSfx.empty()) world().Get<SoundManager>().PlaySound(impactSfx, contactPoint);

    Rigidbody* hitter = damagingObject->damagingObject().GetComponent<Rigidbody>();
    // Ownership is taken before Destroyed() runs, because the destroy event may pass it on, as
    // ExplosionController does when it copies both from the target.
    shooter = damagingObject->Shooter();
    opponents = damagingObject->Opponents();

    SetCurrentHealth(CurrentHealth() - damagePerHit);
    if (CurrentHealth() <= 0) {
        // With 5 health left and 10 lost per hit the result is -5; setting 0 keeps that from
        // pulling down a group's sum.
        SetCurrentHealth(0);
        Destroyed();
    } else {
        onHitEvent.Invoke();
    }

    Rigidbody* body = physicsBody.Get();
    // The push has to come before the hitter is deflected or despawned, since it uses the velocity
    // the hitter arrived with. At 20 m/s and a forcePerHit of 100 the force is 2000 N.
    if (body && hitter)
        body->AddForceAtPosition(hitter->velocity() * forcePerHit, contactPoint, ForceMode::Force);

    if (deflectIfBullet) {
        Deflect(*damagingObject);
    } else {
        // The event carries the hitter's object, so it goes out before the hitter is told to
        // despawn.
        world().Get<EventBus>().Send("EndSlowMotion", &damagingObject->damagingObject());
        damagingObject->Despawn();
    }

    if (impact) {
        const glm::vec3 at = spawnImpactAtContactPoint ? contactPoint : transform().position();
        world().Get<ObjectPool>().Spawn(impact, at, IdentityRotation());
    }
    // Health is final by now, and DropItems picks the per-hit or the destroying count from it.
    // onHit follows last, so that listeners such as a group see the finished state.
    DropItems(contactPoint);
    onHit.Emit();
}

void ShootableTargetController::Destroyed() {
    if (onlyTarget && !interactiveObject && !sentDefeatEvent) {
        // A target that is neither hidden nor destroyed stays at 0 health and can come here again
        // on a later hit, so the flag keeps the defeat to one event.
        sentDefeatEvent = true;
        world().Get<EventBus>().Send("ShooterDefeated", &gameObject());
    }
    // Without a meshRenderer nothing is hidden, and the target can still be hit.
    if (hideInsteadOfDestroy && meshRenderer) {
        hidden = true;
        meshRenderer->SetEnabled(false);
        if (Collider* collider = gameObject().GetComponent<Collider>()) collider->SetEnabled(false);
    }
    onDestroyEvent.Invoke();
    if (impactOnDestroy) {
        const glm::vec3 at = transform().position();
        if (CarriesChunks(impactOnDestroy.get()->root())) {
            GameObject* debris =
                world().Get<AssetDatabase>().Instantiate(impactOnDestroy, at, IdentityRotation());
            if (debris) debris->transform().SetLocalScale(transform().localScale());
        } else {
            world().Get<ObjectPool>().Spawn(impactOnDestroy, at, IdentityRotation());
        }
    }
    if (destroy) {
        // At the next update: the rest of this hit (push, drops, callbacks) still runs.
        World& w = world();
        // The delayed call keeps a Ref instead of `this`, so it does not reach into the component
        // if the object goes first.
        Ref<GameObject> self(&gameObject());
        w.Get<TweenManager>()
            .DelayedCall(0.0f, [&w, self] { w.Destroy(self.Get()); })
            .SetTarget(gameObject());
    }
}

void ShootableTargetController::Deflect(IDamaging& damagingObject) {
    GameObject& by = damagingObject.damagingObject();
    BulletController* bullet = by.GetComponent<BulletController>();
    if (!bullet) bullet = by.GetComponentInChildren<BulletController>();
    // A second contact with the same bullet would turn it back: (3, -4, 20) becomes (3, 4, 20),
    // and mirroring again restores the -4. Just the last bullet is remembered.
    if (!bullet || bullet == lastDeflectedBullet.Get()) return;
    lastDeflectedBullet = bullet;
    const glm::vec3 v = bullet->Velocity();
    bullet->SetVelocity(glm::vec3(v.x, -v.y, v.z));
}

}  // namespace duel
