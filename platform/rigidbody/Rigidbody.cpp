/*
 * Backs a Rigidbody component with a body in the physics world while the component is live.
 * Enabling hands it to PhysicsService and disabling takes it out again. In between, the handle
 * decides where each call goes: with a handle it reaches the physics world, without one it falls
 * back to the stored fields or the transform, or is dropped. Calls that set or move the pose, and
 * Sleep, also report to the service, so that the transform is brought into line with the body.
 */
#include "platform/rigidbody/Rigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/rigidbody/PhysicsService.h"

namespace duel {

// A parked body keeps service_ set, so this test covers both a live and a parked component; one
// that was never enabled has a null service_ and skips it all. The body is first removed without
// parking, then one parked earlier is dropped.
Rigidbody::~Rigidbody() {
    // Normally out already (OnDisable), its body parked; a dying component leaves nothing.
    if (service_) {
        service_->RemoveBody(*this, false);
        service_->DropParkedBody(*this);
    }
}

void Rigidbody::OnEnable() {
    world().Get<PhysicsService>().AddBody(*this);
}

// Passing true parks the body for the next OnEnable instead of discarding it, while the destructor
// passes false.
void Rigidbody::OnDisable() {
    if (service_) service_->RemoveBody(*this, true);
}

// Setters keep the field (used when the body is made again) and write through.
void Rigidbody::SetMass(float mass) {
    mass_ = mass;
    // The handle, not service_, tells whether the body is in the simulation: service_ stays set
    // while the body is parked. A set handle also implies a usable service_, which is why the
    // methods here test only the handle.
    if (handle_) service_->physics_.SetMass(handle_, mass);
}
void Rigidbody::SetKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    if (handle_) service_->physics_.SetKinematic(handle_, kinematic);
}
void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    if (handle_) service_->physics_.SetUseGravity(handle_, useGravity);
}
void Rigidbody::SetDrag(float drag) {
    drag_ = drag;
    if (handle_) service_->physics_.SetDrag(handle_, drag);
}
void Rigidbody::SetAngularDrag(float angularDrag) {
    angularDrag_ = angularDrag;
    if (handle_) service_->physics_.SetAngularDrag(handle_, angularDrag);
}

void Rigidbody::SetMaxAngularVelocity(float maxAngularVelocity) {
    maxAngularVelocity_ = maxAngularVelocity;
    if (handle_) service_->physics_.SetMaxAngularVelocity(handle_, maxAngularVelocity);
}
void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    if (handle_) service_->physics_.SetConstraints(handle_, constraints);
}
void Rigidbody::SetDetectCollisions(bool detect) {
    detectCollisions_ = detect;
    if (handle_) service_->physics_.SetDetectCollisions(handle_, detect);
}
void Rigidbody::SetContactResponse(bool response) {
    contactResponse_ = response;
    if (handle_) service_->physics_.SetContactResponse(handle_, response);
}

// While the body is live the physics world holds the true velocity, and velocity_ may be out of
// date.
glm::vec3 Rigidbody::velocity() const {
    return handle_ ? service_->physics_.GetVelocity(handle_) : velocity_;
}
// Unlike the setters above, this writes to one place only. Setting (3, 0, 0) on a live body leaves
// velocity_ at, say, (0, 0, 0), so the field must not be read as the current speed.
void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (handle_) {
        service_->physics_.SetVelocity(handle_, velocity);
    } else {
        velocity_ = velocity;
    }
}
glm::vec3 Rigidbody::angularVelocity() const {
    return handle_ ? service_->physics_.GetAngularVelocity(handle_) : angularVelocity_;
}
void Rigidbody::SetAngularVelocity(const glm::vec3& angularVelocity) {
    if (handle_) {
        service_->physics_.SetAngularVelocity(handle_, angularVelocity);
    } else {
        angularVelocity_ = angularVelocity;
    }
}

// After SetPosition on a live body this gives the new place at once, while the transform still
// shows the old one until the next step.
glm::vec3 Rigidbody::position() const {
    return handle_ ? service_->physics_.GetPosition(handle_) : transform().position();
}
void Rigidbody::SetPosition(const glm::vec3& position) {
    if (!handle_) {
        transform().SetPosition(position);
        return;
    }
    service_->physics_.SetPosition(handle_, position);
    // Without this notice the service would not learn that the pose came from code and has to
    // reach the transform.
    service_->BodyMovedByCode(*this);
}
glm::quat Rigidbody::rotation() const {
    return handle_ ? service_->physics_.GetRotation(handle_) : transform().rotation();
}
void Rigidbody::SetRotation(const glm::quat& rotation) {
    if (!handle_) {
        transform().SetRotation(rotation);
        return;
    }
    service_->physics_.SetRotation(handle_, rotation);
    service_->BodyMovedByCode(*this);
}
// Without a body the object's origin stands in, wherever its colliders lie.
glm::vec3 Rigidbody::worldCenterOfMass() const {
    return handle_ ? service_->physics_.GetWorldCenterOfMass(handle_) : transform().position();
}
// Unlike SetPosition, this does not fall back to the transform: without a body the move is lost.
void Rigidbody::MovePosition(const glm::vec3& position) {
    if (!handle_) return;
    service_->physics_.MovePosition(handle_, position);
    service_->BodyMovedByCode(*this);
}
void Rigidbody::MoveRotation(const glm::quat& rotation) {
    if (!handle_) return;
    service_->physics_.MoveRotation(handle_, rotation);
    service_->BodyMovedByCode(*this);
}

// A force given without a body is not queued, so one added before OnEnable has no effect later.
void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (handle_) service_->physics_.AddForce(handle_, force, mode);
}
void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (handle_) service_->physics_.AddTorque(handle_, torque, mode);
}
void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                                   ForceMode mode) {
    if (handle_) service_->physics_.AddForceAtPosition(handle_, force, position, mode);
}
void Rigidbody::AddExplosionForce(float force, const glm::vec3& center, float radius,
                                  float upwardsModifier, ForceMode mode) {
    if (handle_)
        service_->physics_.AddExplosionForce(handle_, force, center, radius, upwardsModifier, mode);
}
bool Rigidbody::IsSleeping() const {
    return handle_ && service_->physics_.IsSleeping(handle_);
}
void Rigidbody::WakeUp() {
    if (handle_) service_->physics_.WakeUp(handle_);
}
void Rigidbody::Sleep() {
    if (!handle_) return;
    service_->physics_.Sleep(handle_);
    service_->BodyMovedByCode(*this);  // a pose set just before still reaches the transform
}

// Without a body the argument is ignored and the object's own position is returned.
glm::vec3 Rigidbody::ClosestPointOnBounds(const glm::vec3& position) const {
    return handle_ ? service_->physics_.ClosestPointOnBounds(handle_, position)
                   : transform().position();
}

}  // namespace duel
