#pragma once
// Rigidbody: puts its object under the physics simulation. While the component is
// live (enabled, on an object active in the hierarchy) it has a body in the
// PhysicsService's world, made at the object's world pose from the fields below;
// when it stops being live the body leaves the simulation (nothing touches it, no
// query sees it, its velocities are dropped) and it is back, at rest, where the
// object then is, when it is live again. The body is kept parked meanwhile (see
// PhysicsWorld::Park), so that a pooled object's comings and goings make nothing anew.
//
// The body's colliders are the live Colliders whose attachedRigidbody() is this one
// (on this object or on children without a Rigidbody of their own): a compound body.
// Its centre of mass and inertia come from those solid colliders.
//
// Who moves whom. A dynamic body moves its transform: after each physics step the
// transform gets the body's pose. Code that sets the transform between steps
// teleports the body (no velocity results). A kinematic body follows its transform
// (a teleport) unless moved with MovePosition/MoveRotation, which travel during the
// next step (pushing what they meet) and then write the transform.
//
// Units: metres, kilograms, seconds, radians; vectors in world space. Reads while the
// body is out of the simulation give the fields (position and rotation: the
// transform's); forces and moves given then are dropped.

#include "platform/core/Component.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/PhysicsHandle.h"
#include "platform/physics/RigidbodyConstraints.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <limits>

namespace duel {

class PhysicsService;
class TypeRegistry;

class Rigidbody : public Component {
  public:
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    // Per second: each step the velocity is multiplied by 1 / (1 + drag * dt).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    // Radians per second: the body never turns faster (infinity: no cap).
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float maxAngularVelocity);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    // false: the body touches nothing (no contacts, no events) but still moves.
    bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool detect);
    // false: contacts are detected and reported but push neither side (projectiles
    // that only report what they touch).
    bool contactResponse() const { return contactResponse_; }
    void SetContactResponse(bool response);

    // Dynamic: the velocity the next step starts from (writes take effect at once).
    // Kinematic: the velocity of its last move (writes are ignored).
    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 angularVelocity() const;  // radians per second, world axes
    void SetAngularVelocity(const glm::vec3& angularVelocity);

    // The body's origin (its object's position). Setting teleports the body now; the
    // transform follows after the next step.
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 worldCenterOfMass() const;
    // Kinematic: travel to the pose during the next step. Dynamic: teleport at its start.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    // Forces on dynamic bodies (kinematic ones ignore them); see ForceMode.h and
    // PhysicsWorld::AddExplosionForce for the explosion's falloff and upward modifier.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                            ForceMode mode = ForceMode::Force);
    void AddExplosionForce(float force, const glm::vec3& center, float radius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);
    // The point of the box around the body's colliders nearest to `position`.
    glm::vec3 ClosestPointOnBounds(const glm::vec3& position) const;

    // Sleep (see PhysicsWorld.h): a body at rest long enough sleeps until something
    // moves it (a force, a set velocity or pose, a move, a touch, a joint's drive...).
    // Sleep() puts it to sleep now, at rest; one touching awake bodies wakes again at the
    // next step. Out of the simulation: not sleeping, and these do nothing.
    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    // The physics world's body (null while out of the simulation); for joints made
    // directly in PhysicsService::physicsWorld().
    BodyHandle handle() const { return handle_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsService;
    friend void RegisterPhysicsTypes(TypeRegistry& registry);

    float mass_ = 1.0f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = std::numeric_limits<float>::infinity();
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    bool detectCollisions_ = true;
    bool contactResponse_ = true;
    bool sweepTriggers_ = false;  // see BodySettings::sweepTriggers; fixed once the body exists
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};

    // Kept by PhysicsService while the body is in the simulation.
    PhysicsService* service_ = nullptr;
    BodyHandle handle_;
    int slot_ = -1;
    BodyHandle parked_;  // the body kept while out of the simulation (service_ kept too)
};

}  // namespace duel
