// Bodies: creation, destruction, pose, velocity and settings.

#include "platform/base/Log.h"
#include "platform/physics/PhysicsWorldImpl.h"

#include <cmath>

namespace duel {

namespace {

// Bullet reads a mass of zero as an immovable object, so the smallest mass let through stays above
// zero.
constexpr float kMinMass = 1e-7f;

// One NaN or infinite component rejects the whole vector. Let into a transform, it would spread
// through the products Origin() and SetOrigin() form from it.
bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Scales to unit length, so (2, 0, 0, 0) becomes (1, 0, 0, 0). A quaternion too short to give a
// direction, or one with a NaN or infinite length, becomes the identity, which also keeps the
// division away from zero.
glm::quat ValidRotation(glm::quat q) {
    const float len = glm::length(q);
    if (!std::isfinite(len) || len < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return q / len;
}

float ValidMass(float mass) {
    if (std::isfinite(mass) && mass >= kMinMass) return mass;
    log::Warning("Body mass {} is not a positive finite number; using {}", mass, kMinMass);
    return kMinMass;
}

// `what` only names the setting in the warning, so linear and angular drag share one rule. NaN
// fails isfinite and ends as 0 like a negative value.
float ValidDrag(float drag, const char* what) {
    if (std::isfinite(drag) && drag >= 0.0f) return drag;
    log::Warning("Body {} {} is not a non-negative finite number; using 0", what, drag);
    return 0.0f;
}

float ValidMaxAngularVelocity(float max) {
    if (max > 0.0f) return max;  // NaN fails too; infinity is no cap
    // Taken from a default-constructed BodySettings, so the fallback follows the default declared
    // there.
    const float fallback = BodySettings{}.maxAngularVelocity;
    log::Warning("Body maximum angular velocity {} is not positive; using {}", max, fallback);
    return fallback;
}

}  // namespace

// Needs impl.world to be constructed already. The world keeps the address of impl as its user
// info, so impl must stay at that address while the world can step.
PhysicsWorld::Impl::TurnCap::TurnCap(Impl& impl) {
    // Bullet calls this as each step starts (after the step's impulses are on the bodies)
    // and as it ends, so a kick faster than the cap never turns a body within a step.
    auto cap = [](btDynamicsWorld* world, btScalar) {
        // Bullet takes a plain function pointer, so the lambda captures nothing and finds the Impl
        // through the world's user info. Both registrations pass the same pointer because the
        // world holds just one.
        static_cast<Impl*>(world->getWorldUserInfo())->CapTurns();
    };
    impl.world.setInternalTickCallback(cap, &impl, /*isPreTick=*/true);
    impl.world.setInternalTickCallback(cap, &impl, /*isPreTick=*/false);
}

// Scales a spin that is too fast down to the cap and keeps its axis. With a cap of 7, a spin of
// (6, 8, 0) has speed2 100 > 49, so it is multiplied by 7 / 10 and becomes (4.2, 5.6, 0).
void PhysicsWorld::Impl::CapTurns() {
    for (std::uint32_t i = 0; i < bodies.Capacity(); ++i) {
        if (!bodies.Alive(i)) continue;
        Body& body = bodies[i];
        // A kinematic body's velocity reports its last move, so it is not scaled. An infinite cap
        // could never be exceeded.
        if (body.settings.isKinematic || std::isinf(body.settings.maxAngularVelocity)) continue;
        const btVector3 av = body.rigid->getAngularVelocity();
        const btScalar max = body.settings.maxAngularVelocity;
        const btScalar speed2 = av.length2();
        // Comparing squares leaves the square root to the bodies over the cap. The divisor cannot
        // be zero here, since speed2 is greater than a square.
        if (speed2 > max * max) body.rigid->setAngularVelocity(av * (max / std::sqrt(speed2)));
    }
}

// The slot's current generation goes into the handle, so a handle made before the slot was reused
// can be told from this one. kNoSlot gives the null handle.
BodyHandle PhysicsWorld::Impl::BodyHandleOf(std::uint32_t slot) const {
    if (slot == kNoSlot) return {};
    return {slot, bodies.Generation(slot)};
}

// Bullet keeps the pose of the centre of mass, which SetOrigin() builds as origin * principal;
// multiplying by the inverse undoes that. With principal a pure shift of (0, 1, 0) and an
// unrotated body whose centre of mass is at (5, 3, 0), the origin is (5, 2, 0). principal and
// principalInverse must therefore change together.
btTransform PhysicsWorld::Impl::Origin(const Body& body) const {
    return body.rigid->getWorldTransform() * body.principalInverse;
}

void PhysicsWorld::Impl::SetOrigin(Body& body, const btTransform& origin) {
    // Both transforms, so a kinematic body does not read the jump as a velocity.
    const btTransform centerOfMass = origin * body.principal;
    body.rigid->setWorldTransform(centerOfMass);
    body.rigid->setInterpolationWorldTransform(centerOfMass);
    // Bullet caches the inertia in world axes, which depends on the rotation just written; without
    // this the next torque would act on the old orientation.
    body.rigid->updateInertiaTensor();
    Wake(body);
    posesDirty = true;
}

// Bad settings are replaced by usable values instead of refused, so the caller gets a handle in
// either case. The cleaned copy is what the body stores and what the getters later return.
BodyHandle PhysicsWorld::CreateBody(const BodySettings& settings) {
    Impl& w = *impl_;
    BodySettings s = settings;
    s.mass = ValidMass(s.mass);
    s.drag = ValidDrag(s.drag, "drag");
    s.angularDrag = ValidDrag(s.angularDrag, "angular drag");
    s.maxAngularVelocity = ValidMaxAngularVelocity(s.maxAngularVelocity);
    if (!Finite(s.position)) {
        log::Warning("Body position is not finite; using the origin");
        s.position = glm::vec3(0.0f);
    }
    s.rotation = ValidRotation(s.rotation);
    // Unlike a bad position, a bad velocity is replaced without a warning.
    if (!Finite(s.velocity)) s.velocity = glm::vec3(0.0f);
    if (!Finite(s.angularVelocity)) s.angularVelocity = glm::vec3(0.0f);

    const std::uint32_t slot = w.bodies.Allocate();
    Impl::Body& body = w.bodies[slot];
    body.settings = s;
    // No motion state is given, so the pose lives in the rigid body itself and is set below by
    // hand. The placeholder fills the shape slot, as a new body has no colliders yet.
    btRigidBody::btRigidBodyConstructionInfo info(s.mass, nullptr, &w.placeholderShape);
    info.m_friction = w.friction;
    body.rigid = std::make_unique<btRigidBody>(info);
    // Bullet keeps this raw pointer, so the Body must stay at its address for as long as its rigid
    // body is in use.
    body.rigid->setUserPointer(&body.proxy);
    body.proxy.object = body.rigid.get();
    body.proxy.body = slot;
    // With no colliders attached, nothing has shifted the centre of mass yet, so the origin's pose
    // can be written directly as the rigid body's pose.
    body.rigid->setWorldTransform(ToBt(s.position, s.rotation));
    body.rigid->setLinearVelocity(ToBt(s.velocity));
    body.rigid->setAngularVelocity(ToBt(s.angularVelocity));
    // Comes last because it works on the settings, pose and velocities stored above. The setters
    // for mass, kinematic, collision detection and contact response finish with the same call.
    w.RebuildBody(slot);
    return w.BodyHandleOf(slot);
}

// The order matters: joints go while the body still exists, then the body leaves the world, then
// its colliders are handed over, and the slot is freed last because the loop still reads the
// body's collider list.
void PhysicsWorld::DestroyBody(BodyHandle handle) {
    Impl& w = *impl_;
    Impl::Body* body = w.FindBody(handle);
    if (!body) return;
    // A copy, so the loop holds even if DestroyJoint() edits body->joints on the way.
    const std::vector<std::uint32_t> attachedJoints = body->joints;
    for (std::uint32_t j : attachedJoints) DestroyJoint({j, w.joints.Generation(j)});
    w.RemoveBodyFromWorld(*body);
    const btTransform origin = w.Origin(*body);
    for (std::uint32_t c : body->colliders) {
        Impl::Collider& collider = w.colliders[c];
        // The collider's own offset is relative to its owner's frame, so giving it the body's last
        // origin as static pose keeps it in place. A collider centred at (1, 0, 0) on an unrotated
        // body at (5, 0, 0) stays at (6, 0, 0).
        collider.body = kNoSlot;
        collider.staticPosition = ToGlm(origin.getOrigin());
        collider.staticRotation = ToGlm(origin.getRotation());
        w.AddStatic(c);
    }
    w.bodies.Free(handle.index);
    w.posesDirty = true;
}

bool PhysicsWorld::IsValid(BodyHandle body) const {
    return impl_->FindBody(body) != nullptr;
}
std::size_t PhysicsWorld::BodyCount() const {
    return impl_->bodies.Count();
}

// The origin, which differs from GetWorldCenterOfMass() as soon as the colliders are not centred
// on it.
glm::vec3 PhysicsWorld::GetPosition(BodyHandle handle) const {
    const Impl::Body* body = impl_->FindBody(handle);
    return body ? ToGlm(impl_->Origin(*body).getOrigin()) : glm::vec3(0.0f);
}

glm::quat PhysicsWorld::GetRotation(BodyHandle handle) const {
    const Impl::Body* body = impl_->FindBody(handle);
    return body ? ToGlm(impl_->Origin(*body).getRotation()) : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

glm::vec3 PhysicsWorld::GetWorldCenterOfMass(BodyHandle handle) const {
    const Impl::Body* body = impl_->FindBody(handle);
    return body ? ToGlm(body->rigid->getCenterOfMassPosition()) : glm::vec3(0.0f);
}

// Replaces only the translation and keeps the rotation. A position that is not finite is ignored
// and the body stays where it was.
void PhysicsWorld::SetPosition(BodyHandle handle, glm::vec3 position) {
    Impl::Body* body = impl_->FindBody(handle);
    if (!body || !Finite(position)) return;
    btTransform origin = impl_->Origin(*body);
    origin.setOrigin(ToBt(position));
    impl_->SetOrigin(*body, origin);
}

// Turns the body about its origin, not its centre of mass. With the centre of mass at (1, 0, 0)
// from the origin, a turn from the identity to 90 degrees about y carries it to (0, 0, -1). An
// unusable rotation counts as the identity instead of being ignored.
void PhysicsWorld::SetRotation(BodyHandle handle, glm::quat rotation) {
    Impl::Body* body = impl_->FindBody(handle);
    if (!body) return;
    btTransform origin = impl_->Origin(*body);
    origin.setRotation(ToBt(ValidRotation(rotation)));
    impl_->SetOrigin(*body, origin);
}

// Only records the target, so GetPosition() still gives the old place until the step and a later
// call before it replaces the target. Position and rotation have separate flags, so either can be
// moved alone.
void PhysicsWorld::MovePosition(BodyHandle handle, glm::vec3 position) {
    Impl::Body* body = impl_->FindBody(handle);
    if (!body || body->parked || !Finite(position)) return;
    body->movePosition = position;
    body->hasMovePosition = true;
}

void PhysicsWorld::MoveRotation(BodyHandle handle, glm::quat rotation) {
    Impl::Body* body = impl_->FindBody(handle);
    if (!body || body->parked) return;
    body->moveRotation = ValidRotation(rotation);
    body->hasMoveRotation = true;
}

glm::vec3 PhysicsWorld::GetVelocity(BodyHandle handle) const {
    const Impl::Body* body = impl_->FindBody(handle);
    return body ? ToGlm(body->rigid->getLinearVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetVelocity(BodyHandle handle, glm::vec3 velocity) {
    Impl::Body* body = impl_->FindBody(handle);
    if (!body || body->settings.isKinematic || body->parked || !Finite(velocity)) return;
    body->rigid->setLinearVelocity(ToBt(velocity));
    // A sleeping body is not simulated, so without the wake the new velocity would have no effect.
    impl_->Wake(*body);
}

glm::vec3 PhysicsWorld::GetAngularVelocity(BodyHandle handle) const {
    const Impl::Body* body = impl_->FindBody(handle);
    return body ? ToGlm(body->rigid->getAngularVelocity()) : glm::vec3(0.0f);
}

// The cap is not applied here. With a cap of 7, a spin of 20 reads back as 20 until CapTurns()
// cuts it to 7 as the next step starts.
void PhysicsWorld::SetAngularVelocity(BodyHandle handle, glm::vec3 angularVelocity) {
    Impl::Body* body = impl_->FindBody(handle);
    if (!body || body->settings.isKinematic || body->parked || !Finite(angularVelocity)) return;
    body->rigid->setAngularVelocity(ToBt(angularVelocity));
    impl_->Wake(*body);
}

float PhysicsWorld::GetMass(BodyHandle handle) const {
    const Impl::Body* body = impl_->FindBody(handle);
    return body ? body->settings.mass : 0.0f;
}

// Inertia follows from mass, so storing the number is not enough and the body is rebuilt.
void PhysicsWorld::SetMass(BodyHandle handle, float mass) {
    Impl::Body* body = impl_->FindBody(handle);
    if (!body) return;
    body->settings.mass = ValidMass(mass);
    impl_->RebuildBody(handle.index);
}

bool PhysicsWorld::IsKinematic(BodyHandle handle) const {
    const Impl::Body* body = impl_->FindBody(handle);
    return body && body->settings.isKinematic;
}

void PhysicsWorld::SetKinematic(BodyHandle handle, bool kinematic) {
    Impl::Body* body = impl_->FindBody(handle);
    // Setting the same mode again must change nothing, or it would drop the forces gathered for
    // the next step.
    if (!body || body->settings.isKinematic == kinematic) return;
    body->settings.isKinematic = kinematic;
    // The gathered amounts and their flag are cleared together, so nothing collected in the old
    // mode acts in the new one.
    body->linearPerSecond = body->linearNow = glm::vec3(0.0f);
    body->angularPerSecond = body->angularNow = glm::vec3(0.0f);
    body->hasPendingForces = false;
    impl_->RebuildBody(handle.index);
}

bool PhysicsWorld::UsesGravity(BodyHandle handle) const {
    const Impl::Body* body = impl_->FindBody(handle);
    return body && body->settings.useGravity;
}

// Only a real change goes on to Bullet and wakes the body, so repeating the current value each
// frame does not keep a resting body awake. SetConstraints() follows the same pattern.
void PhysicsWorld::SetUseGravity(BodyHandle handle, bool useGravity) {
    Impl::Body* body = impl_->FindBody(handle);
    if (!body || body->settings.useGravity == useGravity) return;
    body->settings.useGravity = useGravity;
    impl_->ApplyMotionSettings(*body);
    impl_->Wake(*body);
}

float PhysicsWorld::GetDrag(BodyHandle handle) const {
    const Impl::Body* body = impl_->FindBody(handle);
    return body ? body->settings.drag : 0.0f;
}

// Does not wake the body: drag only slows motion, and a sleeping body has none.
void PhysicsWorld::SetDrag(BodyHandle handle, float drag) {
    Impl::Body* body = impl_->FindBody(handle);
    if (!body) return;
    body->settings.drag = ValidDrag(drag, "drag");
    impl_->ApplyDamping(*body);
}

float PhysicsWorld::GetAngularDrag(BodyHandle handle) const {
    const Impl::Body* body = impl_->FindBody(handle);
    return body ? body->settings.angularDrag : 0.0f;
}

void PhysicsWorld::SetAngularDrag(BodyHandle handle, float angularDrag) {
    Impl::Body* body = impl_->FindBody(handle);
    if (!body) return;
    body->settings.angularDrag = ValidDrag(angularDrag, "angular drag");
    impl_->ApplyDamping(*body);
}

float PhysicsWorld::GetMaxAngularVelocity(BodyHandle handle) const {
    const Impl::Body* body = impl_->FindBody(handle);
    return body ? body->settings.maxAngularVelocity : 0.0f;
}

// Storing the value is enough, because CapTurns() reads the setting afresh at both ends of a step.
void PhysicsWorld::SetMaxAngularVelocity(BodyHandle handle, float maxAngularVelocity) {
    Impl::Body* body = impl_->FindBody(handle);
    if (!body) return;
    body->settings.maxAngularVelocity = ValidMaxAngularVelocity(maxAngularVelocity);
}

RigidbodyConstraints PhysicsWorld::GetConstraints(BodyHandle handle) const {
    const Impl::Body* body = impl_->FindBody(handle);
    return body ? body->settings.constraints : RigidbodyConstraints::None;
}

void PhysicsWorld::SetConstraints(BodyHandle handle, RigidbodyConstraints constraints) {
    Impl::Body* body = impl_->FindBody(handle);
    if (!body || body->settings.constraints == constraints) return;
    body->settings.constraints = constraints;
    impl_->ApplyMotionSettings(*body);
    impl_->Wake(*body);
}

bool PhysicsWorld::DetectsCollisions(BodyHandle handle) const {
    const Impl::Body* body = impl_->FindBody(handle);
    return body && body->settings.detectCollisions;
}

void PhysicsWorld::SetDetectCollisions(BodyHandle handle, bool detect) {
    Impl::Body* body = impl_->FindBody(handle);
    if (!body || body->settings.detectCollisions == detect) return;
    body->settings.detectCollisions = detect;
    impl_->RebuildBody(handle.index);
}

bool PhysicsWorld::HasContactResponse(BodyHandle handle) const {
    const Impl::Body* body = impl_->FindBody(handle);
    return body && body->settings.contactResponse;
}

void PhysicsWorld::SetContactResponse(BodyHandle handle, bool response) {
    Impl::Body* body = impl_->FindBody(handle);
    if (!body || body->settings.contactResponse == response) return;
    body->settings.contactResponse = response;
    impl_->RebuildBody(handle.index);
}

std::uint64_t PhysicsWorld::GetUserValue(BodyHandle handle) const {
    const Impl::Body* body = impl_->FindBody(handle);
    return body ? body->settings.userValue : 0;
}

void PhysicsWorld::SetUserValue(BodyHandle handle, std::uint64_t value) {
    if (Impl::Body* body = impl_->FindBody(handle)) body->settings.userValue = value;
}

std::vector<ColliderHandle> PhysicsWorld::GetColliders(BodyHandle handle) const {
    std::vector<ColliderHandle> result;
    GetColliders(handle, result);
    return result;
}

void PhysicsWorld::GetColliders(BodyHandle handle, std::vector<ColliderHandle>& result) const {
    // Cleared before the lookup, so a stale handle leaves an empty list and not the previous
    // body's colliders.
    result.clear();
    if (const Impl::Body* body = impl_->FindBody(handle)) {
        for (std::uint32_t c : body->colliders) result.push_back(impl_->ColliderHandleOf(c));
    }
}

}  // namespace duel
