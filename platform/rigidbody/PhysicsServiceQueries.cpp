// Queries in terms of components.
#include "platform/rigidbody/Collider.h"
#include "platform/rigidbody/PhysicsService.h"
#include "platform/rigidbody/PhysicsServiceEntries.h"
#include "platform/rigidbody/Rigidbody.h"

namespace duel {

// Turns the world's hit into one in terms of components. The hit carries id keys, not pointers, so
// each is looked up in the object table at the time of the query: a key whose object is dead or of
// another type gives null, and a null collider drops the whole hit.
std::optional<PhysicsHit> PhysicsService::ToHit(const RaycastHit& hit) const {
    // Colliders made directly in the physics world (no component) are not reported.
    Collider* collider = ComponentFromKey<Collider>(hit.colliderUserValue);
    if (!collider) return std::nullopt;
    PhysicsHit out;
    out.collider = collider;
    // Unlike the collider, a null rigidbody does not drop the hit, so callers must check this
    // field before using it.
    out.rigidbody = ComponentFromKey<Rigidbody>(hit.bodyUserValue);
    out.point = hit.point;
    out.normal = hit.normal;
    out.distance = hit.distance;
    return out;
}

std::optional<PhysicsHit> PhysicsService::Raycast(const glm::vec3& origin,
                                                  const glm::vec3& direction, float maxDistance,
                                                  std::uint32_t layerMask, bool hitTriggers) const {
    // One hit is asked for and there is no second try: when it resolves to no component the result
    // is empty, even if a collider with a component lies further along the ray.
    auto hit =
        physics_.Raycast(origin, direction, maxDistance, QueryFilter{layerMask, hitTriggers});
    return hit ? ToHit(*hit) : std::nullopt;
}

std::optional<PhysicsHit> PhysicsService::SphereCast(const glm::vec3& origin, float radius,
                                                     const glm::vec3& direction, float maxDistance,
                                                     std::uint32_t layerMask,
                                                     bool hitTriggers) const {
    auto hit = physics_.SphereCast(origin, radius, direction, maxDistance,
                                   QueryFilter{layerMask, hitTriggers});
    return hit ? ToHit(*hit) : std::nullopt;
}

// Keeps the order in which the world lists its hits and leaves out those that ToHit refuses: three
// hits, one of them without a live component, give two entries.
std::vector<PhysicsHit> PhysicsService::SphereCastAll(const glm::vec3& origin, float radius,
                                                      const glm::vec3& direction, float maxDistance,
                                                      std::uint32_t layerMask,
                                                      bool hitTriggers) const {
    std::vector<PhysicsHit> out;
    for (const RaycastHit& h : physics_.SphereCastAll(origin, radius, direction, maxDistance,
                                                      QueryFilter{layerMask, hitTriggers})) {
        if (auto hit = ToHit(h)) out.push_back(*hit);
    }
    return out;
}

// Convenience form that builds a new vector on each call; frequent callers can keep their own
// vector and use the overload below, which this one forwards to.
std::vector<Collider*> PhysicsService::OverlapSphere(const glm::vec3& center, float radius,
                                                     std::uint32_t layerMask,
                                                     bool hitTriggers) const {
    std::vector<Collider*> out;
    OverlapSphere(center, radius, out, layerMask, hitTriggers);
    return out;
}

void PhysicsService::OverlapSphere(const glm::vec3& center, float radius,
                                   std::vector<Collider*>& colliders, std::uint32_t layerMask,
                                   bool hitTriggers) const {
    // The results replace what the caller's vector held, and its capacity is reused.
    colliders.clear();
    // The handles go through a member buffer even though the method is const, so two overlap
    // queries on one service must not run at the same time.
    physics_.OverlapSphere(center, radius, QueryFilter{layerMask, hitTriggers}, overlapHandles_);
    for (ColliderHandle h : overlapHandles_) {
        if (Collider* c = ComponentFromKey<Collider>(physics_.GetUserValue(h)))
            colliders.push_back(c);
    }
}

}  // namespace duel
