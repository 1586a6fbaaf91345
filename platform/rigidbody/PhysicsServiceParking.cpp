// Parked bodies and colliders: a Rigidbody that stops being live keeps its body in the
// physics world, parked (see PhysicsWorld::Park), with the colliders that leave with it;
// when the component is live again the same body comes back where its object now is,
// and each collider that comes back with it takes its old collider again. A pooled
// bullet's despawn and spawn so make and free nothing in the physics world.
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/rigidbody/Collider.h"
#include "platform/rigidbody/PhysicsService.h"
#include "platform/rigidbody/PhysicsServiceEntries.h"
#include "platform/rigidbody/Rigidbody.h"

#include <algorithm>

namespace duel {

namespace {

template <class T>
void Unlist(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

}  // namespace

bool PhysicsService::UnparkBody(Rigidbody& rb) {
    if (!rb.parked_) return false;
    const BodyHandle handle = rb.parked_;
    rb.parked_ = {};
    Unlist(parkedBodies_, &rb);
    if (rb.service_ != this || !physics_.IsParked(handle)) return false;

    // Fields written while it was out of the simulation.
    if (physics_.GetMass(handle) != rb.mass_) physics_.SetMass(handle, rb.mass_);
    physics_.SetKinematic(handle, rb.isKinematic_);
    physics_.SetUseGravity(handle, rb.useGravity_);
    if (physics_.GetDrag(handle) != rb.drag_) physics_.SetDrag(handle, rb.drag_);
    if (physics_.GetAngularDrag(handle) != rb.angularDrag_)
        physics_.SetAngularDrag(handle, rb.angularDrag_);
    physics_.SetMaxAngularVelocity(handle, rb.maxAngularVelocity_);
    physics_.SetConstraints(handle, rb.constraints_);
    physics_.SetDetectCollisions(handle, rb.detectCollisions_);
    physics_.SetContactResponse(handle, rb.contactResponse_);

    // Colliders left on it whose components do not come back with it go now; those that
    // come back (live already, their OnEnable still to come) take theirs again.
    physics_.GetColliders(handle, parkedScratch_);
    for (ColliderHandle c : parkedScratch_) {
        Collider* owner = ComponentFromKey<Collider>(physics_.GetUserValue(c));
        if (owner && owner->parked_ == c && owner->isActiveAndEnabled()) continue;
        if (owner && owner->parked_ == c) {
            owner->parked_ = {};
            Unlist(parkedColliders_, owner);
        }
        physics_.DestroyCollider(c);
    }

    const Transform& t = rb.transform();
    physics_.Unpark(handle, t.position(), t.rotation());
    physics_.SetVelocity(handle, rb.velocity_);
    physics_.SetAngularVelocity(handle, rb.angularVelocity_);
    JoinBody(rb, handle);
    return true;
}

bool PhysicsService::TakeParkedCollider(Collider& collider) {
    if (!collider.parked_) return false;
    const ColliderHandle handle = collider.parked_;
    const BodyHandle body = physics_.GetBody(handle);
    // Its body comes back first, if this collider is first of the two to be live again
    // (the body's return keeps what this collider still holds).
    if (collider.service_ == this && body && physics_.IsParked(body)) {
        for (Transform* t = &collider.transform(); t; t = t->parent()) {
            Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>();
            if (rb && rb->parked_ == body && rb->isActiveAndEnabled()) {
                AddBody(*rb);
                break;
            }
        }
    }
    collider.parked_ = {};
    Unlist(parkedColliders_, &collider);
    if (collider.service_ != this) return false;
    if (!body || physics_.IsParked(body) || !physics_.IsValid(handle)) {
        physics_.DestroyCollider(handle);  // its body stays out: made afresh where it belongs
        return false;
    }
    if (physics_.IsTrigger(handle) != collider.isTrigger_)
        physics_.SetTrigger(handle, collider.isTrigger_);
    JoinCollider(collider, handle);
    return true;
}

void PhysicsService::DropParkedBody(Rigidbody& rb) {
    if (!rb.parked_) return;
    const BodyHandle handle = rb.parked_;
    rb.parked_ = {};
    Unlist(parkedBodies_, &rb);
    // Its parked colliders go with it: their components find their handles stale.
    physics_.GetColliders(handle, parkedScratch_);
    for (ColliderHandle c : parkedScratch_) {
        Collider* owner = ComponentFromKey<Collider>(physics_.GetUserValue(c));
        if (owner && owner->parked_ == c) {
            owner->parked_ = {};
            Unlist(parkedColliders_, owner);
        }
        physics_.DestroyCollider(c);
    }
    physics_.DestroyBody(handle);
}

void PhysicsService::DropParkedCollider(Collider& collider) {
    if (!collider.parked_) return;
    physics_.DestroyCollider(collider.parked_);
    collider.parked_ = {};
    Unlist(parkedColliders_, &collider);
}

}  // namespace duel
