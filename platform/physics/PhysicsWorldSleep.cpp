// Sleep: bodies at rest stop being simulated until something wakes them.
//
// Bullet does the bookkeeping: each step it times how long every dynamic body has been
// under its thresholds, groups bodies into islands (joined by contacts and joints) and
// puts an island to sleep when all of it has been at rest long enough; an awake body
// touching a sleeping one, or a moving kinematic body that pushes, wakes its island.
// What Bullet cannot see is woken here: calls that change a body, and colliders that
// come, go or move under what rests on them. Static colliders are kept asleep, so a
// pair of a static collider and a sleeping body is not tested each step.
//
// Bullet's time before sleep is a global (gDeactivationTime); each world sets it to its
// own just before it steps.

#include "platform/base/Log.h"
#include "platform/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace duel {

void PhysicsWorld::Impl::Wake(Body& body) {
    body.rigid->activate(true);
}

void PhysicsWorld::Impl::WakeTouching(const btCollisionObject* object) {
    const int count = dispatcher.getNumManifolds();
    for (int m = 0; m < count; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject* other = nullptr;
        if (manifold->getBody0() == object)
            other = manifold->getBody1();
        else if (manifold->getBody1() == object)
            other = manifold->getBody0();
        if (!other || manifold->getNumContacts() == 0) continue;
        const auto* owner = static_cast<const Proxy*>(other->getUserPointer());
        // activate() without force leaves kinematic bodies alone: nothing holds them up.
        if (owner && owner->body != kNoSlot) bodies[owner->body].rigid->activate();
    }
}

void PhysicsWorld::Impl::WakeInBounds(const btVector3& min, const btVector3& max) {
    // Bullet's broadphase walk over the proxies in a box.
    struct WakeCallback : btBroadphaseAabbCallback {
        explicit WakeCallback(Impl& w) : impl(w) {}
        bool process(const btBroadphaseProxy* proxy) override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const auto* owner = static_cast<const Proxy*>(object->getUserPointer());
            if (owner && owner->body != kNoSlot) impl.bodies[owner->body].rigid->activate();
            return true;
        }
        Impl& impl;
    } callback(*this);
    broadphase.aabbTest(min, max, callback);
}

void PhysicsWorld::Impl::WakeAll() {
    for (std::uint32_t i = 0; i < bodies.Capacity(); ++i) {
        if (bodies.Alive(i)) Wake(bodies[i]);
    }
}

void PhysicsWorld::Impl::WakeJoint(const Joint& joint) {
    Wake(bodies[joint.body]);
    if (joint.connected != kNoSlot) Wake(bodies[joint.connected]);
}

void PhysicsWorld::Impl::ApplySleepThresholds(Body& body) {
    body.rigid->setSleepingThresholds(sleep.linearSpeed, sleep.angularSpeed);
}

void PhysicsWorld::Impl::SyncSeparateTriggers(Body& body) {
    const btRigidBody& rb = *body.rigid;
    const bool asleep = rb.getActivationState() == ISLAND_SLEEPING;
    for (std::uint32_t c : body.separateTriggers) {
        btCollisionObject& object = *colliders[c].object;
        const bool wasAsleep = object.getActivationState() == ISLAND_SLEEPING;
        if (asleep && wasAsleep) continue;  // neither has moved since
        object.setWorldTransform(rb.getWorldTransform() * colliders[c].inCenterOfMass);
        object.forceActivationState(asleep ? ISLAND_SLEEPING : ACTIVE_TAG);
        // Bullet refreshes the bounds of awake objects only: this last pose must be in them.
        if (asleep) world.updateSingleAabb(&object);
    }
}

const SleepSettings& PhysicsWorld::GetSleepSettings() const {
    return impl_->sleep;
}

void PhysicsWorld::SetSleepSettings(const SleepSettings& sleep) {
    Impl& w = *impl_;
    if (!(sleep.time > 0.0f) || !std::isfinite(sleep.time)) {
        log::Error(
            "Sleep settings refused: the time before sleep ({} s) must be positive and finite",
            sleep.time);
        return;
    }
    w.sleep = Impl::Clamped(sleep);
    for (std::uint32_t i = 0; i < w.bodies.Capacity(); ++i) {
        if (w.bodies.Alive(i)) w.ApplySleepThresholds(w.bodies[i]);
    }
    if (!w.sleep.enabled) w.WakeAll();
}

bool PhysicsWorld::IsSleeping(BodyHandle handle) const {
    const Impl::Body* body = impl_->FindBody(handle);
    return body && body->rigid->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::WakeUp(BodyHandle handle) {
    if (Impl::Body* body = impl_->FindBody(handle)) impl_->Wake(*body);
}

void PhysicsWorld::Impl::Stop(Body& body) {
    btRigidBody& rb = *body.rigid;
    body.linearPerSecond = body.linearNow = glm::vec3(0.0f);
    body.angularPerSecond = body.angularNow = glm::vec3(0.0f);
    body.hasPendingForces = false;
    if (!body.settings.isKinematic) {
        rb.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
        rb.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    }
    if (sleep.enabled) rb.setActivationState(ISLAND_SLEEPING);
}

SleepSettings PhysicsWorld::Impl::Clamped(SleepSettings sleep) {
    for (float* value : {&sleep.linearSpeed, &sleep.angularSpeed, &sleep.driveTargetTolerance}) {
        *value = std::isfinite(*value) ? std::max(0.0f, *value) : 0.0f;
    }
    return sleep;
}

bool PhysicsWorld::Impl::IsFallFloor(float height) {
    return !std::isnan(height) && height != std::numeric_limits<float>::infinity();
}

void PhysicsWorld::Impl::StopFallen() {
    if (!(fallFloor > -std::numeric_limits<float>::infinity())) return;
    for (std::uint32_t i = 0; i < bodies.Capacity(); ++i) {
        if (!bodies.Alive(i)) continue;
        Body& body = bodies[i];
        // Parked bodies are out of the world; asleep ones have already been stopped
        // (or rest on something): only what this step moved can have fallen.
        if (body.parked || body.settings.isKinematic || !body.rigid->isActive()) continue;
        if (body.rigid->getCenterOfMassPosition().y() < fallFloor) Stop(body);
    }
}

void PhysicsWorld::Sleep(BodyHandle handle) {
    Impl::Body* body = impl_->FindBody(handle);
    if (!body || !impl_->sleep.enabled) return;
    impl_->Stop(*body);
}

}  // namespace duel
