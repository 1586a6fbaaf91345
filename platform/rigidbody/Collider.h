#pragma once
// Collider: the base of the three collider shapes (SphereCollider, CapsuleCollider,
// BoxCollider). A collider is in the simulation while it is live (enabled, on an
// object active in the hierarchy); it leaves it when disabled or deactivated and
// comes back when live again.
//
// Placement. The shape sits at `center` in its object's local space and is scaled by
// the object's lossy scale. A collider belongs to its attachedRigidbody(): the
// Rigidbody on its own object or, failing that, on the nearest parent. On a child
// object of that rigidbody it becomes one part of the body's compound shape, at its
// pose relative to the body. Without a rigidbody it is static and follows its
// transform when code moves it (noticed before each physics step).
//
// Layer: the game object's layer (a change is noticed before each physics step).
// isTrigger colliders report OnTriggerEnter/Exit and never push; solid ones report
// OnCollisionEnter. See PhysicsService for when and to whom contacts are published.

#include "platform/core/Component.h"
#include "platform/physics/Aabb.h"
#include "platform/physics/ColliderGeometry.h"
#include "platform/physics/PhysicsHandle.h"

#include <glm/vec3.hpp>

namespace duel {

class PhysicsService;
class Rigidbody;
class TypeRegistry;

class Collider : public Component {
  public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // Local space of the collider's object, before scaling.
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);

    // The Rigidbody this collider belongs to (own object first, then the nearest
    // parent; one that is not in the simulation, being disabled, is passed over), or
    // null: then the collider is static. Out of the simulation: the nearest Rigidbody.
    Rigidbody* attachedRigidbody() const;
    // World bounds of the shape as it is in the simulation; for a collider out of the
    // simulation, the bounds at its transform.
    Aabb bounds() const;
    // The point of the shape nearest to `position` (world space); the position itself
    // when it is inside.
    glm::vec3 ClosestPoint(const glm::vec3& position) const;

    // The physics world's collider (null while the collider is out of the simulation).
    ColliderHandle handle() const { return handle_; }

    // The shape in world units, centred in the object's frame (scale applied, no
    // placement relative to a body). Each shape fills in its own.
    virtual ColliderGeometry LocalGeometry(const glm::vec3& lossyScale) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    Collider() = default;
    // A shape field changed: re-send the geometry to the simulation.
    void ShapeChanged();

  private:
    friend class PhysicsService;
    friend void RegisterPhysicsTypes(TypeRegistry& registry);

    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};

    // Kept by PhysicsService while the collider is in the simulation.
    PhysicsService* service_ = nullptr;
    ColliderHandle handle_;
    int slot_ = -1;  // the service's entry
    // Out of the simulation with its parked body: the world's collider, still on that
    // body, taken back when both are live again (service_ kept too).
    ColliderHandle parked_;
};

}  // namespace duel
