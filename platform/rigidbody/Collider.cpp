/*
 * Connects a collider component's life and property changes to the PhysicsService. Two fields
 * shared with the service steer it: handle_ is set while the collider is in the simulation, and
 * service_ can outlast it while the collider is parked. Setters store their value in any case, so
 * a change made outside the simulation stays in the component.
 */
#include "platform/rigidbody/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/rigidbody/PhysicsService.h"
#include "platform/rigidbody/PhysicsServiceEntries.h"
#include "platform/rigidbody/Rigidbody.h"

namespace duel {

// Both calls are needed: the collider may be in the simulation or parked, and the service holds
// raw pointers to it in either state. The service's destructor clears service_, so a collider that
// outlives it skips this.
Collider::~Collider() {
    if (service_) {
        service_->RemoveCollider(*this);
        service_->DropParkedCollider(*this);
    }
}

void Collider::OnEnable() {
    world().Get<PhysicsService>().AddCollider(*this);
}

void Collider::OnDisable() {
    if (service_) service_->RemoveCollider(*this);
}

// Runs while the component still exists, so the other sides of its trigger pairs can still be
// handed a valid collider.
void Collider::OnDestroy() {
    if (service_) service_->DeliverTriggerExitNow(*this);
}

void Collider::SetTrigger(bool trigger) {
    isTrigger_ = trigger;
    if (handle_) service_->physics_.SetTrigger(handle_, trigger);
}

void Collider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (handle_) service_->ShapeChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // In the simulation the service's entry is the answer, null for a static collider; only
    // outside it is the hierarchy searched, starting at the collider's own object.
    if (handle_ && slot_ >= 0) return service_->colliders_[static_cast<std::size_t>(slot_)].body;
    return gameObject().GetComponentInParent<Rigidbody>();
}

Aabb Collider::bounds() const {
    // Out of the simulation a collider has no extent, as in the engine the game was made for.
    return handle_ ? service_->physics_.GetBounds(handle_) : Aabb{};
}

// Outside the simulation there is no shape to measure against, so the input comes back unchanged,
// just as for a point inside the shape.
glm::vec3 Collider::ClosestPoint(const glm::vec3& position) const {
    return handle_ ? service_->physics_.ClosestPoint(handle_, position) : position;
}

}  // namespace duel
