#pragma once
// IDamageable: what a hit can land on (a shooter, a shootable target, a rope).
// Every damage in the game reaches its target through RegisterHit.

#include <glm/vec3.hpp>

namespace duel {

class GameObject;
class Rigidbody;
class IDamaging;

class IDamageable {
  public:
    virtual ~IDamageable() = default;
    virtual GameObject& damageableObject() = 0;
    // `rigidbody` is the physics body that was struck, `contactPoint` where.
    virtual void RegisterHit(Rigidbody* rigidbody, const glm::vec3& contactPoint,
                             IDamaging* damagingObject) = 0;
    virtual bool IsRigidbodyPartOf(const Rigidbody* rigidbody) const = 0;
};

}  // namespace duel
