// Parking: bodies kept for reuse. A pooled object leaves and comes back many times a
// fight; removing its body from Bullet and adding it again each time costs broadphase
// proxies and tree nodes from the heap. A parked body keeps them: its proxies stay in
// the broadphase, inert (the pair filter rejects them, their pairs are dropped), and
// the body is out of the simulation (Bullet's DISABLE_SIMULATION, which no activation
// overrides). Unparking moves the proxies where the body now is and lets them meet
// again; the tree node they free and take is the one Bullet keeps spare.

#include "platform/physics/PhysicsWorldImpl.h"

#include <vector>

namespace duel {

namespace {

void DropPairs(btCollisionWorld& world, btCollisionDispatcher& dispatcher,
               btCollisionObject* object) {
    if (btBroadphaseProxy* proxy = object->getBroadphaseHandle()) {
        world.getBroadphase()->getOverlappingPairCache()->removeOverlappingPairsContainingProxy(
            proxy, &dispatcher);
    }
}

// The proxy where the object is now, pairs looked for again at the next step.
void Refresh(btCollisionWorld& world, btCollisionDispatcher& dispatcher,
             btCollisionObject* object) {
    btBroadphaseProxy* proxy = object->getBroadphaseHandle();
    if (!proxy) return;
    btVector3 min, max;
    object->getCollisionShape()->getAabb(object->getWorldTransform(), min, max);
    static_cast<btDbvtBroadphase*>(world.getBroadphase())
        ->setAabbForceUpdate(proxy, min, max, &dispatcher);
}

}  // namespace

void PhysicsWorld::Park(BodyHandle handle) {
    Impl& w = *impl_;
    Impl::Body* body = w.FindBody(handle);
    if (!body || body->parked) return;
    for (std::uint32_t c : body->colliders) w.PurgePairs(c);
    // Its joints go, as they would with the body (pooled bodies have none to copy).
    const std::vector<std::uint32_t> attachedJoints = body->joints;
    for (std::uint32_t j : attachedJoints) DestroyJoint({j, w.joints.Generation(j)});
    body = w.FindBody(handle);
    btRigidBody& rb = *body->rigid;
    if (!body->proxy.trigger) w.WakeTouching(&rb);  // what rested on it must not float
    body->parked = true;
    body->proxy.inert = true;
    DropPairs(w.world, w.dispatcher, &rb);
    for (std::uint32_t c : body->separateTriggers) {
        Impl::Collider& t = w.colliders[c];
        t.ownProxy.inert = true;
        DropPairs(w.world, w.dispatcher, t.object.get());
        t.object->forceActivationState(DISABLE_SIMULATION);
    }
    for (std::uint32_t c : body->colliders) w.colliders[c].parked = true;
    body->linearPerSecond = body->linearNow = glm::vec3(0.0f);
    body->angularPerSecond = body->angularNow = glm::vec3(0.0f);
    body->hasPendingForces = body->hasMovePosition = body->hasMoveRotation = false;
    body->stepVelocity = glm::vec3(0.0f);
    rb.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    rb.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    rb.forceActivationState(DISABLE_SIMULATION);
    w.posesDirty = true;
}

void PhysicsWorld::Unpark(BodyHandle handle, glm::vec3 position, glm::quat rotation) {
    Impl& w = *impl_;
    Impl::Body* body = w.FindBody(handle);
    if (!body || !body->parked) return;
    body->parked = false;
    btRigidBody& rb = *body->rigid;
    rb.forceActivationState(ACTIVE_TAG);
    w.ApplyMotionSettings(*body);  // Bullet gave a gravity changed meanwhile to awake bodies only
    SetRotation(handle, rotation);
    SetPosition(handle, position);  // a teleport: no velocity, no sweep from the old place
    rb.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    rb.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    w.Wake(*body);
    body->proxy.inert = body->proxy.colliders.empty() || !body->settings.detectCollisions;
    Refresh(w.world, w.dispatcher, &rb);
    for (std::uint32_t c : body->separateTriggers) {
        Impl::Collider& t = w.colliders[c];
        t.ownProxy.inert = !body->settings.detectCollisions;
        t.object->setWorldTransform(rb.getWorldTransform() * t.inCenterOfMass);
        t.object->forceActivationState(ACTIVE_TAG);
        Refresh(w.world, w.dispatcher, t.object.get());
    }
    for (std::uint32_t c : body->colliders) w.colliders[c].parked = false;
    for (std::uint32_t j : body->joints) w.AddJointToWorld(w.joints[j]);  // made while parked
    w.posesDirty = true;
}

bool PhysicsWorld::IsParked(BodyHandle handle) const {
    const Impl::Body* body = impl_->FindBody(handle);
    return body && body->parked;
}

}  // namespace duel
