#pragma once
// The engine's physics: rigid bodies, colliders, joints, queries and contact events over
// Bullet, addressed by handles (see PhysicsHandle.h). It knows nothing of scene objects;
// the component layer maps its bodies and colliders onto components through the user
// values every object carries.
//
// Time. Step(dt) advances exactly one fixed step of dt seconds: the caller's fixed-step
// loop calls it, there are no substeps and no interpolation. The same sequence of calls
// gives bit-identical results on every run: solver settings change only by calls,
// contact pairs are processed in a sorted order, bodies fall asleep and wake by the
// steps alone, nothing reads a clock.
//
// Sleep. Bodies at rest sleep (SleepSettings): a group of touching or jointed dynamic
// bodies whose speeds all stayed under the thresholds for the set time stops being
// simulated (velocities zeroed, poses kept) until something wakes it; a kinematic body
// not moved for that time sleeps too. Wakes a body: a force, torque, impulse or
// explosion given to it; its velocity, pose, mass, gravity, frozen axes, kinematic
// flag, collision flags or colliders changed; a move; a joint on it made, destroyed,
// or its drive, targets or limits changed; an awake body (or a moving kinematic body
// that pushes) touching it; a collider it touches changed, moved or destroyed; the
// gravity or the layers changed. A sleeping body keeps its contacts (no exits, no new
// enters) and is still seen by every query and by moving triggers, whose touch is
// reported as usual (a hit that pushes it then wakes it).
//
// Fall floor. A dynamic body whose centre of mass is below the fall floor after a step
// (PhysicsWorldSettings::fallFloor) has fallen off the world: it is stopped there and
// put to sleep, as Sleep() does, instead of falling for ever at a step's cost. It
// wakes as any sleeping body does; still under the floor after its next step, it is
// stopped again. With sleep turned off it is only stopped (its velocity zeroed) after
// every step it ends under the floor.
//
// Bodies. A body is dynamic (moved by gravity, forces, contacts and joints) or kinematic
// (moved only by SetPosition/MovePosition; it pushes dynamic bodies but nothing pushes
// it). Its position and rotation are those of its origin; its centre of mass and inertia
// come from its enabled solid colliders (mass shared by volume). A body without solid
// colliders uses the inertia of a solid sphere of diameter 1.
//
// Colliders. Sphere, capsule or box, placed by a centre and rotation in the owner's frame.
// A collider created with a body moves with it (several colliders make a compound body);
// one without a body is static. Triggers report enter and exit and never push.
// Contacts are reported between pairs where at least one side has a body, when their
// layers collide (PhysicsLayers), never between colliders of the same body. Unlike some
// engines, kinematic bodies also report collision enter against static colliders and
// other kinematic bodies (a kinematic projectile can ricochet off walls).
//
// Events. Step collects contacts during the step and publishes them after it: Events()
// holds the trigger enters and exits and collision enters of the last step, one event to
// each side, in a deterministic order. They stay valid until the next Step; creating,
// changing or destroying objects while walking them is safe. A trigger pair whose side is
// disabled, destroyed or turned into/out of a trigger gets its exit with the next Step.
//
// Queries (ray cast, sphere casts, overlap, closest point) are exact against the three
// shapes and see the world as it is now (after the last Step and any moves since).
// A ray starting inside a collider does not hit it; SphereCast ignores colliders the
// sphere already overlaps at its start; SphereCastAll reports those with distance 0, the
// collider's closest point to the origin as point and the reversed direction as normal.
//
// Stale handles: reads return defaults (zero vectors, identity rotations, false, 0),
// writes do nothing, queries never return them. No call ever touches freed memory.

#include "platform/physics/Aabb.h"
#include "platform/physics/BodySettings.h"
#include "platform/physics/ColliderSettings.h"
#include "platform/physics/ContactEvent.h"
#include "platform/physics/ContactPoint.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/JointSettings.h"
#include "platform/physics/PhysicsHandle.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorldSettings.h"
#include "platform/physics/QueryFilter.h"
#include "platform/physics/RaycastHit.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace duel {

class PhysicsWorld {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit PhysicsWorld(const PhysicsWorldSettings& settings = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // ---- Simulation -------------------------------------------------------------------
    // One step of dt seconds (dt > 0 and finite, otherwise refused with an error and
    // nothing changes). Applies pending forces and kinematic moves, simulates, then
    // replaces Events() with what the step produced.
    void Step(float dt);
    glm::vec3 Gravity() const;
    void SetGravity(glm::vec3 gravity);
    const PhysicsLayers& Layers() const;
    const SleepSettings& GetSleepSettings() const;
    // Takes effect from the next step (bodies already asleep stay so); turning sleep off
    // wakes every body. Speeds below 0 count as 0; a time that is not positive is refused.
    void SetSleepSettings(const SleepSettings& sleep);
    // Replaces the collision matrix; existing contacts are re-filtered at the next step.
    void SetLayers(const PhysicsLayers& layers);
    // Constraint solver passes per step, from the next step on (1..255; other counts
    // are refused with an error and nothing changes).
    int SolverIterations() const;
    void SetSolverIterations(int iterations);
    // The friction of every collider, those that exist included (>= 0 and finite,
    // otherwise refused with an error). A change wakes every body: what rested may slide.
    float Friction() const;
    void SetFriction(float friction);
    // See "Fall floor" above; minus infinity: none. NaN and plus infinity are refused
    // with an error. Bodies already asleep under a raised floor stay as they are.
    float FallFloor() const;
    void SetFallFloor(float height);

    // ---- Bodies -----------------------------------------------------------------------
    BodyHandle CreateBody(const BodySettings& settings);
    // Destroys the body and its joints. Its colliders stay, as static colliders where the
    // body was (their handles stay valid).
    void DestroyBody(BodyHandle body);
    bool IsValid(BodyHandle body) const;
    std::size_t BodyCount() const;

    glm::vec3 GetPosition(BodyHandle body) const;
    glm::quat GetRotation(BodyHandle body) const;
    glm::vec3 GetWorldCenterOfMass(BodyHandle body) const;
    // Teleport now: no velocity results, kinematic or not.
    void SetPosition(BodyHandle body, glm::vec3 position);
    void SetRotation(BodyHandle body, glm::quat rotation);
    // Applied at the start of the next Step. A kinematic body travels there during that
    // step (its velocity is the move over dt, so it pushes what it meets); a dynamic body
    // is teleported.
    void MovePosition(BodyHandle body, glm::vec3 position);
    void MoveRotation(BodyHandle body, glm::quat rotation);

    // Dynamic bodies: the velocity the next step starts from (writes take effect at once).
    // Kinematic bodies: the velocity of their last move (writes are ignored).
    glm::vec3 GetVelocity(BodyHandle body) const;
    void SetVelocity(BodyHandle body, glm::vec3 velocity);
    glm::vec3 GetAngularVelocity(BodyHandle body) const;
    void SetAngularVelocity(BodyHandle body, glm::vec3 angularVelocity);

    float GetMass(BodyHandle body) const;
    void SetMass(BodyHandle body, float mass);
    bool IsKinematic(BodyHandle body) const;
    void SetKinematic(BodyHandle body, bool kinematic);
    bool UsesGravity(BodyHandle body) const;
    void SetUseGravity(BodyHandle body, bool useGravity);
    float GetDrag(BodyHandle body) const;
    void SetDrag(BodyHandle body, float drag);
    float GetAngularDrag(BodyHandle body) const;
    void SetAngularDrag(BodyHandle body, float angularDrag);
    // Radians per second (see BodySettings::maxAngularVelocity).
    float GetMaxAngularVelocity(BodyHandle body) const;
    void SetMaxAngularVelocity(BodyHandle body, float maxAngularVelocity);
    RigidbodyConstraints GetConstraints(BodyHandle body) const;
    void SetConstraints(BodyHandle body, RigidbodyConstraints constraints);
    bool DetectsCollisions(BodyHandle body) const;
    void SetDetectCollisions(BodyHandle body, bool detect);
    bool HasContactResponse(BodyHandle body) const;
    void SetContactResponse(BodyHandle body, bool response);
    std::uint64_t GetUserValue(BodyHandle body) const;
    void SetUserValue(BodyHandle body, std::uint64_t value);
    // Sleep (see "Sleep" above). Sleep() puts the body to sleep now, at rest (its pending
    // forces dropped); a body touching or jointed to awake ones is woken by them at the
    // next step.
    bool IsSleeping(BodyHandle body) const;
    void WakeUp(BodyHandle body);
    void Sleep(BodyHandle body);
    // Parking: a body kept for reuse (a pooled object's) instead of destroyed and made
    // again. A parked body and its colliders stay in the world, handles valid, but touch
    // nothing, are seen by no query, cause no contact or trigger event (trigger pairs it
    // was in get their exits with the next step), are not simulated and take no forces,
    // moves or velocities; its joints are destroyed (as DestroyBody would; joints made
    // while it is parked wait for Unpark). Unpark puts it back at the pose
    // given, at rest and awake, with no travel from where it was parked. Settings and
    // colliders may be changed while parked.
    void Park(BodyHandle body);
    void Unpark(BodyHandle body, glm::vec3 position, glm::quat rotation);
    bool IsParked(BodyHandle body) const;
    // The body's colliders, in the order they were attached.
    std::vector<ColliderHandle> GetColliders(BodyHandle body) const;
    // The same into a buffer the caller keeps (cleared first, its room kept).
    void GetColliders(BodyHandle body, std::vector<ColliderHandle>& colliders) const;

    // Forces on dynamic bodies (kinematic bodies ignore them). Continuous modes act over
    // the next step; instant modes change the velocity the next step starts from. Frozen
    // axes (RigidbodyConstraints) take nothing.
    void AddForce(BodyHandle body, glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(BodyHandle body, glm::vec3 torque, ForceMode mode = ForceMode::Force);
    // The force at a world point: AddForce plus the torque (point - centre of mass) x force,
    // both in `mode`.
    void AddForceAtPosition(BodyHandle body, glm::vec3 force, glm::vec3 position,
                            ForceMode mode = ForceMode::Force);
    // An explosion of `force` at `center`. p := the body's closest point on its bounds to
    // the centre (its centre of mass without colliders), d := |p - center|. Nothing when
    // radius > 0 and d > radius; otherwise the magnitude is force * (1 - d / radius)
    // (force itself for radius 0), along the direction from center lowered by
    // upwardsModifier (center - (0, upwardsModifier, 0)) to p, applied at p in `mode`.
    // When p is that lowered centre the direction is towards the centre of mass, or up.
    void AddExplosionForce(BodyHandle body, float force, glm::vec3 center, float radius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);
    // The point of the box around the body's enabled colliders nearest to `position`
    // (the position itself when inside; the centre of mass without colliders).
    glm::vec3 ClosestPointOnBounds(BodyHandle body, glm::vec3 position) const;

    // ---- Colliders --------------------------------------------------------------------
    // With a valid body the collider moves with it; with a null body it is static at
    // settings.position/rotation. A stale body is refused (null handle, error).
    ColliderHandle CreateCollider(const ColliderSettings& settings, BodyHandle body = {});
    void DestroyCollider(ColliderHandle collider);
    bool IsValid(ColliderHandle collider) const;
    std::size_t ColliderCount() const;

    BodyHandle GetBody(ColliderHandle collider) const;
    // Moves the collider onto `body` (its geometry now relative to the body), or with a null
    // body makes it static where it is now.
    void AttachCollider(ColliderHandle collider, BodyHandle body);
    ColliderGeometry GetGeometry(ColliderHandle collider) const;
    void SetGeometry(ColliderHandle collider, const ColliderGeometry& geometry);
    // Static colliders only: the owner's world pose.
    void SetStaticPose(ColliderHandle collider, glm::vec3 position, glm::quat rotation);
    bool IsEnabled(ColliderHandle collider) const;
    void SetEnabled(ColliderHandle collider, bool enabled);
    bool IsTrigger(ColliderHandle collider) const;
    void SetTrigger(ColliderHandle collider, bool trigger);
    int GetLayer(ColliderHandle collider) const;
    void SetLayer(ColliderHandle collider, int layer);
    std::uint64_t GetUserValue(ColliderHandle collider) const;
    void SetUserValue(ColliderHandle collider, std::uint64_t value);
    // World bounds of the collider as it is now (also when disabled).
    Aabb GetBounds(ColliderHandle collider) const;
    // The point on the collider nearest to `position`; the position itself when inside.
    glm::vec3 ClosestPoint(ColliderHandle collider, glm::vec3 position) const;

    // ---- Queries ----------------------------------------------------------------------
    // `direction` need not be unit length (a zero direction hits nothing). Equal distances
    // are ordered by collider handle index.
    std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction,
                                      float maxDistance = kInfinity,
                                      const QueryFilter& filter = {}) const;
    std::optional<RaycastHit> SphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                         float maxDistance = kInfinity,
                                         const QueryFilter& filter = {}) const;
    // Every collider the sphere meets within maxDistance, one hit each, nearest first.
    std::vector<RaycastHit> SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction,
                                          float maxDistance = kInfinity,
                                          const QueryFilter& filter = {}) const;
    // Every collider touching the sphere (surfaces meeting count), by handle index.
    std::vector<ColliderHandle> OverlapSphere(glm::vec3 center, float radius,
                                              const QueryFilter& filter = {}) const;
    // The same two queries into a buffer the caller owns: `hits` (or `overlaps`) is
    // cleared and filled, keeping its capacity, so a caller that keeps its buffer from
    // call to call casts without touching the heap once the buffer has grown. The
    // buffer is only written during the call.
    void SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                       const QueryFilter& filter, std::vector<RaycastHit>& hits) const;
    void OverlapSphere(glm::vec3 center, float radius, const QueryFilter& filter,
                       std::vector<ColliderHandle>& overlaps) const;

    // ---- Contact events (valid until the next Step) -----------------------------------
    const std::vector<ContactEvent>& Events() const;
    // The points of a CollisionEnter event (empty for trigger events).
    std::span<const ContactPoint> Contacts(const ContactEvent& event) const;

    // ---- Joints -----------------------------------------------------------------------
    // A null or stale body is refused (null handle, error). Destroying either body
    // destroys the joint.
    JointHandle CreateJoint(const JointSettings& settings);
    void DestroyJoint(JointHandle joint);
    bool IsValid(JointHandle joint) const;
    std::size_t JointCount() const;
    BodyHandle GetJointBody(JointHandle joint) const;
    BodyHandle GetJointConnectedBody(JointHandle joint) const;
    std::uint64_t GetUserValue(JointHandle joint) const;
    // axis: 0..2 linear, 3..5 angular (as JointSettings::drives).
    JointDrive GetJointDrive(JointHandle joint, int axis) const;
    void SetJointDrive(JointHandle joint, int axis, const JointDrive& drive);
    // Servo targets of the three angular axes, each kept inside its limits.
    void SetJointAngularTargets(JointHandle joint, glm::vec3 targets);
    void SetJointMaxMotorImpulse(JointHandle joint, int axis, float impulse);
    void SetJointAngularLimits(JointHandle joint, glm::vec3 lower, glm::vec3 upper);
    void SetJointLinearLimits(JointHandle joint, glm::vec3 lower, glm::vec3 upper);
    // The current angles of the body's frame about the connected frame's axes, radians.
    glm::vec3 GetJointAngles(JointHandle joint) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace duel
