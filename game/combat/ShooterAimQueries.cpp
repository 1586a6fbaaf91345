// ShooterController: the casts along a shot: which body, heads, opponents, allies and
// explosives lie on its way.

#include "game/combat/ShooterController.h"

#include "game/combat/BulletController.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/puppet/Puppet.h"
#include "platform/puppet/PuppetMuscle.h"
#include "platform/rigidbody/Collider.h"
#include "platform/rigidbody/PhysicsService.h"
#include "platform/rigidbody/Rigidbody.h"

namespace duel {

namespace {
// Reach of the casts that go through bodies, in world units; a head 201 units along the aim is not
// found.
constexpr float kThroughCastLength = 200.0f;

// The comparison is exact because a zero vector is the callers' way to ask for the default. The
// world origin therefore cannot be passed as a real start point.
bool IsZero(const glm::vec3& v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

// The muscle of `shooter` whose body is `body`, when the shooter is alive.
PuppetMuscle* LivingMuscle(ShooterController* shooter, const Rigidbody* body) {
    // Health is compared after rounding to the nearest integer, halves to even: 0.5 reads as 0 and
    // the shooter counts as defeated, while 0.6 reads as 1 and its muscles are still found.
    if (!shooter || shooter->CurrentHealth() <= 0) return nullptr;
    duel::Puppet* rig = shooter->PuppetRig();
    return rig ? rig->GetMuscle(body) : nullptr;
}
}  // namespace

// Only the first collider touched counts. When its object carries no Rigidbody, as with a plain
// wall, the result is null even if a body stands behind it.
Rigidbody* ShooterController::GetRigidbodyAimedAt(glm::vec3 position, glm::vec3 aim,
                                                  float radius) const {
    if (IsZero(position)) position = MuzzlePosition();
    if (IsZero(aim)) aim = GetAim();
    auto hit = world().Get<PhysicsService>().SphereCast(position, radius, aim);
    return hit ? hit->collider->gameObject().GetComponent<Rigidbody>() : nullptr;
}

std::vector<Rigidbody*> ShooterController::GetRigidbodiesAimedAt(glm::vec3 position, glm::vec3 aim,
                                                                 float radius) const {
    return CollectRigidbodiesAimedAt(position, aim, radius);
}

// Takes position and aim as given, with no default for zero vectors. The returned reference is the
// shared scratch list, so a loop over it must not start another of these casts; OwnerOfMuscle is
// fine there because it casts nothing.
const std::vector<Rigidbody*>& ShooterController::CollectRigidbodiesAimedAt(glm::vec3 position,
                                                                            glm::vec3 aim,
                                                                            float radius) const {
    aimedBodies_.clear();
    const int stopLayer = world().layers().NameToLayer(FALLING_OBJECT_LAYER_NAME);
    const PhysicsService& physics = world().Get<PhysicsService>();
    // Straight on the physics world, into buffers kept from shot to shot.
    physics.physicsWorld().SphereCastAll(position, radius, aim, kThroughCastLength, QueryFilter{},
                                         aimHits_);
    for (const RaycastHit& hit : aimHits_) {
        const Collider* collider = physics.FindCollider(hit.collider);
        if (!collider) continue;  // made straight in the physics world: no component
        GameObject& object = collider->gameObject();
        // Ends the walk at the first hit on this layer, so the result depends on the order in
        // which the cast delivers its hits. The layer is tested before the body, which keeps the
        // stopping object itself out of the list.
        if (object.layer() == stopLayer) break;
        // Colliders without a Rigidbody are passed over and do not end the walk, so bodies behind
        // a wall are still listed.
        if (Rigidbody* body = object.GetComponent<Rigidbody>()) aimedBodies_.push_back(body);
    }
    return aimedBodies_;
}

// The opponent owning `body` as a living muscle: the main opponent first, then the
// first of the others; `muscle` gets that muscle.
ShooterController* ShooterController::OwnerOfMuscle(const Rigidbody* body,
                                                    PuppetMuscle** muscle) const {
    if (PuppetMuscle* m = LivingMuscle(opposingShooter.Get(), body)) {
        *muscle = m;
        return opposingShooter.Get();
    }
    for (const Ref<ShooterController>& other : otherOpposingShooters) {
        if (PuppetMuscle* m = LivingMuscle(other.Get(), body)) {
            *muscle = m;
            return other.Get();
        }
    }
    *muscle = nullptr;
    // Owner and muscle are null together, so callers may test either one.
    return nullptr;
}

// Looks at the first thing hit only: a torso or a wall in front of the head gives false, where the
// Through variant goes on to later bodies.
bool ShooterController::IsAimedAtHead(glm::vec3 position, glm::vec3 aim, float radius) const {
    Rigidbody* body = GetRigidbodyAimedAt(position, aim, radius);
    if (!body) return false;
    PuppetMuscle* muscle = nullptr;
    OwnerOfMuscle(body, &muscle);
    return muscle && muscle->group == MuscleGroup::Head;
}

bool ShooterController::IsAimedAtHeadThrough(glm::vec3 position, glm::vec3 aim,
                                             float radius) const {
    return GetOpponentAimedAtHeadThrough(position, aim, radius) != nullptr;
}

// Bodies that are not a living opponent's head are skipped, so with a torso first and a head
// second in the list, the owner of the head is returned.
ShooterController* ShooterController::GetOpponentAimedAtHeadThrough(glm::vec3 position,
                                                                    glm::vec3 aim,
                                                                    float radius) const {
    for (Rigidbody* body : CollectRigidbodiesAimedAt(position, aim, radius)) {
        PuppetMuscle* muscle = nullptr;
        ShooterController* owner = OwnerOfMuscle(body, &muscle);
        if (muscle && muscle->group == MuscleGroup::Head) return owner;
    }
    return nullptr;
}

bool ShooterController::IsAimedAtExplosiveThrough(glm::vec3 position, glm::vec3 aim,
                                                  float radius) const {
    for (Rigidbody* body : CollectRigidbodiesAimedAt(position, aim, radius)) {
        if (body->gameObject().CompareTag("Explosive")) return true;
    }
    return false;
}

// Tests whether the opponent is active and enabled, not its health, so a defeated one that is
// still active is returned, unlike in the head queries. The outer loop runs over bodies: an
// earlier body of another opponent wins over a later one of the main opponent.
ShooterController* ShooterController::GetOppponentAimedAt(glm::vec3 position, glm::vec3 aim,
                                                          float radius) const {
    for (Rigidbody* body : CollectRigidbodiesAimedAt(position, aim, radius)) {
        ShooterController* main = opposingShooter.Get();
        if (main && main->isActiveAndEnabled() && main->IsRigidbodyPartOf(body)) return main;
        for (const Ref<ShooterController>& other : otherOpposingShooters) {
            if (other && other->isActiveAndEnabled() && other->IsRigidbodyPartOf(body))
                return other.Get();
        }
    }
    return nullptr;
}

// Allies are the living shooters tagged "Opponent", so the question only makes sense for an enemy,
// and the player gets false without a cast.
bool ShooterController::IsAimedAtAlly(glm::vec3 position, glm::vec3 aim, float radius) const {
    if (isPlayer) return false;
    Rigidbody* body = GetRigidbodyAimedAt(position, aim, radius);
    if (!body) return false;
    for (GameObject* object : world().FindGameObjectsWithTag("Opponent")) {
        ShooterController* ally = object->GetComponent<ShooterController>();
        if (ally && ally->CurrentHealth() > 0 && ally->IsRigidbodyPartOf(body)) return true;
    }
    return false;
}

// Repeats the head query from where the last bullet is now, along its current velocity and with
// its own radius, so the answer can change during the flight. An inactive bullet is no longer
// flying and gives false.
bool ShooterController::TrackBulletForHeadshot() const {
    BulletController* last = lastBulletShot.Get();
    if (!last || !last->gameObject().activeInHierarchy()) return false;
    return IsAimedAtHeadThrough(last->transform().position(), last->velocity, last->radius);
}

}  // namespace duel
