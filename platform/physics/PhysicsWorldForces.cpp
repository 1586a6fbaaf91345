// Forces, torques and explosions.
//
// Every force becomes a pending change of velocity, applied at the start of the next
// Step (continuous modes scaled by that step's dt). Bullet's own force accumulators are
// not used: they apply the angular freeze factor before the inverse inertia, which lets
// a frozen axis turn, and they would make the four modes differ in when they act.

#include "platform/base/Log.h"
#include "platform/physics/PhysicsWorldImpl.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace duel {

namespace {

// One NaN or infinite part would spread through the velocity into the body's pose, so such input
// is stopped before it is accumulated.
bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// A kinematic or parked body ignores the call silently; only a force that isn't finite is logged.
void PhysicsWorld::AddForce(BodyHandle handle, glm::vec3 force, ForceMode mode) {
    Impl::Body* body = impl_->FindBody(handle);
    if (!body || body->settings.isKinematic || body->parked) return;
    if (!Finite(force)) {
        log::Warning("Force ({}, {}, {}) ignored: not finite", force.x, force.y, force.z);
        return;
    }
    // Force and Impulse are divided by mass, the other two modes are not: a force of 10 on a mass
    // of 2 adds 5 per second, an impulse of 10 adds 5 at once.
    const float inverseMass = 1.0f / body->settings.mass;
    switch (mode) {
        case ForceMode::Force:
            body->linearPerSecond += force * inverseMass;
            break;
        case ForceMode::Acceleration:
            body->linearPerSecond += force;
            break;
        case ForceMode::Impulse:
            body->linearNow += force * inverseMass;
            break;
        case ForceMode::VelocityChange:
            body->linearNow += force;
            break;
    }
    body->hasPendingForces = true;
    // A sleeping body would otherwise not move under the pending change.
    impl_->Wake(*body);
}

void PhysicsWorld::AddTorque(BodyHandle handle, glm::vec3 torque, ForceMode mode) {
    Impl::Body* body = impl_->FindBody(handle);
    if (!body || body->settings.isKinematic || body->parked) return;
    if (!Finite(torque)) {
        log::Warning("Torque ({}, {}, {}) ignored: not finite", torque.x, torque.y, torque.z);
        return;
    }
    // The inverse inertia is taken at the body's orientation at the time of the call, so turning
    // it afterwards doesn't alter what has been accumulated.
    const glm::vec3 throughInertia = ToGlm(body->rigid->getInvInertiaTensorWorld() * ToBt(torque));
    switch (mode) {
        case ForceMode::Force:
            body->angularPerSecond += throughInertia;
            break;
        case ForceMode::Acceleration:
            body->angularPerSecond += torque;
            break;
        case ForceMode::Impulse:
            body->angularNow += throughInertia;
            break;
        case ForceMode::VelocityChange:
            body->angularNow += torque;
            break;
    }
    body->hasPendingForces = true;
    impl_->Wake(*body);
}

// The parked state and the force itself are checked by the two calls below; only the position has
// to be checked here.
void PhysicsWorld::AddForceAtPosition(BodyHandle handle, glm::vec3 force, glm::vec3 position,
                                      ForceMode mode) {
    const Impl::Body* body = impl_->FindBody(handle);
    if (!body || body->settings.isKinematic || !Finite(position)) return;
    const glm::vec3 arm = position - ToGlm(body->rigid->getCenterOfMassPosition());
    AddForce(handle, force, mode);
    // A force (0, 2, 0) applied 1 to the right of the centre of mass gives a torque of (0, 0, 2).
    // A force through the centre gives none.
    AddTorque(handle, glm::cross(arm, force), mode);
}

void PhysicsWorld::AddExplosionForce(BodyHandle handle, float force, glm::vec3 center, float radius,
                                     float upwardsModifier, ForceMode mode) {
    const Impl::Body* body = impl_->FindBody(handle);
    if (!body || body->settings.isKinematic) return;
    if (!std::isfinite(force) || !std::isfinite(radius) || !std::isfinite(upwardsModifier) ||
        !Finite(center)) {
        log::Warning("Explosion force ignored: force, radius, modifier and centre must be finite");
        return;
    }
    const glm::vec3 point = ClosestPointOnBounds(handle, center);
    const float distance = glm::distance(point, center);
    // A radius of zero or less means no limit and no falloff.
    if (radius > 0.0f && distance > radius) return;
    // Falls linearly to zero at the radius: force 100, radius 10 and distance 4 give 60.
    const float magnitude = radius > 0.0f ? force * (1.0f - distance / radius) : force;
    // Lowering the centre tilts the push upwards without changing the falloff. With the centre at
    // the origin, the point at (3, 0, 0) and a modifier of 4, the direction is (3, 4, 0), or (0.6,
    // 0.8, 0) once normalized.
    const glm::vec3 lowered = center - glm::vec3(0.0f, upwardsModifier, 0.0f);
    glm::vec3 direction = point - lowered;
    // When the point coincides with the lowered centre there is no direction, so the push goes
    // towards the centre of mass, and straight up if that coincides too.
    if (glm::length(direction) < 1e-6f) {
        direction = ToGlm(body->rigid->getCenterOfMassPosition()) - lowered;
    }
    const float length = glm::length(direction);
    direction = length < 1e-6f ? glm::vec3(0.0f, 1.0f, 0.0f) : direction / length;
    AddForceAtPosition(handle, direction * magnitude, point, mode);
}

// Uses one axis-aligned box around all enabled colliders, so the point may lie in a gap between
// them. A dead handle gives the origin.
glm::vec3 PhysicsWorld::ClosestPointOnBounds(BodyHandle handle, glm::vec3 position) const {
    Impl& w = *impl_;
    const Impl::Body* body = w.FindBody(handle);
    if (!body) return glm::vec3(0.0f);
    // The cached bounds read below may predate the body's latest pose.
    w.RefreshPoses();
    bool any = false;
    Aabb bounds;
    for (std::uint32_t c : body->colliders) {
        const Impl::Collider& collider = w.colliders[c];
        if (!collider.enabled) continue;
        // The first enabled collider sets the box, so a default Aabb's corners never count towards
        // the union.
        if (!any) {
            bounds = collider.bounds;
            any = true;
        } else {
            bounds.min = glm::min(bounds.min, collider.bounds.min);
            bounds.max = glm::max(bounds.max, collider.bounds.max);
        }
    }
    // Without an enabled collider there are no bounds, and the centre of mass stands in for them.
    if (!any) return ToGlm(body->rigid->getCenterOfMassPosition());
    return bounds.ClosestPoint(position);
}

}  // namespace duel
