// Turning the world's records into Bullet objects: a body's shape, mass properties and
// flags, the objects of static and trigger colliders, joint frames.
//
// Any change that alters what a body is made of (its colliders, kinematic flag, mass)
// rebuilds it whole: out of the Bullet world, re-derived, back in. That is simple and
// leaves no half-updated Bullet state; the price (contact caches rebuilt for that body)
// is paid only on such changes, never per step.

#include "platform/physics/PhysicsWorldImpl.h"

#include <cmath>
#include <numbers>

namespace duel {

namespace {

constexpr int kAllGroups = btBroadphaseProxy::AllFilter;

float Volume(const ColliderGeometry& g) {
    constexpr float pi = std::numbers::pi_v<float>;
    switch (g.shape) {
        case ColliderGeometry::Shape::Sphere:
            return 4.0f / 3.0f * pi * g.radius * g.radius * g.radius;
        case ColliderGeometry::Shape::Capsule: {
            const float cylinder = std::max(0.0f, g.height - 2.0f * g.radius);
            return pi * g.radius * g.radius * cylinder +
                   4.0f / 3.0f * pi * g.radius * g.radius * g.radius;
        }
        case ColliderGeometry::Shape::Box:
            return g.size.x * g.size.y * g.size.z;
    }
    return 0.0f;
}

}  // namespace

void PhysicsWorld::Impl::UpdateProxyMasks(Proxy& proxy) {
    proxy.layerBits = 0;
    proxy.collideMask = 0;
    for (std::uint32_t c : proxy.colliders) {
        const int layer = colliders[c].layer;
        proxy.layerBits |= 1u << layer;
        proxy.collideMask |= layerMasks[static_cast<std::size_t>(layer)];
    }
}

void PhysicsWorld::Impl::RefilterProxy(Proxy& proxy) {
    // A new broadphase proxy drops the old pairs; the filter then decides afresh.
    if (proxy.object && proxy.object->getBroadphaseHandle())
        world.refreshBroadphaseProxy(proxy.object);
}

void PhysicsWorld::Impl::RemoveOwnObject(Collider& collider) {
    if (collider.objectInWorld) {
        // What rests on a solid collider that goes (or changes) must not float asleep.
        if (!collider.isTrigger) WakeTouching(collider.object.get());
        world.removeCollisionObject(collider.object.get());
        collider.objectInWorld = false;
    }
}

void PhysicsWorld::Impl::RemoveJointFromWorld(Joint& joint) {
    if (joint.inWorld) {
        world.removeConstraint(joint.constraint.get());
        joint.inWorld = false;
        WakeJoint(joint);  // no longer held
    }
}

void PhysicsWorld::Impl::AddJointToWorld(Joint& joint) {
    if (joint.inWorld) return;
    if (bodies[joint.body].parked || (joint.connected != kNoSlot && bodies[joint.connected].parked))
        return;
    const JointSettings& s = joint.settings;
    const Body& body = bodies[joint.body];
    const btTransform frameB = body.principalInverse * ToBt(s.anchor, s.axes);
    btTransform frameA = ToBt(s.connectedAnchor, s.connectedAxes);
    if (joint.connected != kNoSlot) frameA = bodies[joint.connected].principalInverse * frameA;
    joint.constraint->setFrames(frameA, frameB);
    world.addConstraint(joint.constraint.get(), !s.enableCollision);
    joint.inWorld = true;
    WakeJoint(joint);
}

void PhysicsWorld::Impl::RemoveBodyFromWorld(Body& body) {
    for (std::uint32_t j : body.joints) RemoveJointFromWorld(joints[j]);
    if (body.rigid && body.rigid->isInWorld()) {
        if (!body.proxy.trigger) WakeTouching(body.rigid.get());
        world.removeRigidBody(body.rigid.get());
    }
    for (std::uint32_t c : body.colliders) RemoveOwnObject(colliders[c]);
    body.separateTriggers.clear();
}

void PhysicsWorld::Impl::ApplyDamping(Body& body) {
    // The drag law is v *= 1 / (1 + drag * dt) per step; Bullet damps by (1 - d)^dt.
    const double dt = stepDt;
    auto toBullet = [dt](float drag) {
        return static_cast<btScalar>(1.0 - std::pow(1.0 + dt * drag, -1.0 / dt));
    };
    body.rigid->setDamping(toBullet(body.settings.drag), toBullet(body.settings.angularDrag));
}

void PhysicsWorld::Impl::ApplyMotionSettings(Body& body) {
    btRigidBody& rb = *body.rigid;
    const BodySettings& s = body.settings;
    const bool freezesRotation =
        (s.constraints & RigidbodyConstraints::FreezeRotation) != RigidbodyConstraints::None;
    int bodyFlags = 0;
    if (!s.useGravity) bodyFlags |= BT_DISABLE_WORLD_GRAVITY;
    // The implicit gyroscopic term bypasses the angular factor, so a body with a frozen
    // rotation axis goes without it.
    if (!freezesRotation) bodyFlags |= BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    rb.setFlags(bodyFlags);
    rb.setGravity(s.useGravity && !s.isKinematic ? ToBt(gravity) : btVector3(0.0f, 0.0f, 0.0f));
    ApplyDamping(body);
    auto factor = [&](RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
        auto free = [&](RigidbodyConstraints f) { return HasAll(s.constraints, f) ? 0.0f : 1.0f; };
        return btVector3(free(x), free(y), free(z));
    };
    rb.setLinearFactor(factor(RigidbodyConstraints::FreezePositionX,
                              RigidbodyConstraints::FreezePositionY,
                              RigidbodyConstraints::FreezePositionZ));
    rb.setAngularFactor(factor(RigidbodyConstraints::FreezeRotationX,
                               RigidbodyConstraints::FreezeRotationY,
                               RigidbodyConstraints::FreezeRotationZ));
}

void PhysicsWorld::Impl::RebuildBody(std::uint32_t slot) {
    Body& body = bodies[slot];
    btRigidBody& rb = *body.rigid;
    const btTransform origin = Origin(body);
    const btVector3 velocity = rb.getLinearVelocity();
    const btVector3 angularVelocity = rb.getAngularVelocity();
    RemoveBodyFromWorld(body);

    std::vector<std::uint32_t>& solids = rebuildSolids;
    std::vector<std::uint32_t>& triggers = rebuildTriggers;
    solids.clear();
    triggers.clear();
    for (std::uint32_t c : body.colliders) {
        if (colliders[c].enabled) (colliders[c].isTrigger ? triggers : solids).push_back(c);
    }
    const bool triggerRole = solids.empty() && !triggers.empty();
    const BodySettings& s = body.settings;
    body.proxy.colliders = solids.empty() ? triggers : solids;
    body.proxy.trigger = triggerRole;
    body.proxy.inert = body.proxy.colliders.empty() || !s.detectCollisions || body.parked;
    for (std::uint32_t c : body.colliders) colliders[c].parked = body.parked;
    UpdateProxyMasks(body.proxy);

    // Shape and mass properties.
    const std::vector<std::uint32_t>& members = body.proxy.colliders;
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    btCollisionShape* shape = &placeholderShape;
    std::unique_ptr<btCompoundShape> compound;
    if (members.empty()) {
        body.principal.setIdentity();
        placeholderShape.calculateLocalInertia(s.mass, inertia);
    } else if (members.size() == 1) {
        const Collider& c = colliders[members[0]];
        shape = c.shape.get();
        // A primitive's inertia is diagonal in its own frame: that frame is the principal one.
        body.principal = ColliderLocal(c);
        shape->calculateLocalInertia(s.mass, inertia);
    } else {
        btCompoundShape layout(false, static_cast<int>(members.size()));
        std::vector<btScalar>& masses = rebuildMasses;
        masses.clear();
        float totalVolume = 0.0f;
        for (std::uint32_t c : members) {
            layout.addChildShape(ColliderLocal(colliders[c]), colliders[c].shape.get());
            totalVolume += Volume(colliders[c].geometry);
        }
        for (std::uint32_t c : members) {
            masses.push_back(s.mass * Volume(colliders[c].geometry) / totalVolume);
        }
        layout.calculatePrincipalAxisTransform(masses.data(), body.principal, inertia);
        compound = std::make_unique<btCompoundShape>(true, static_cast<int>(members.size()));
        const btTransform toPrincipal = body.principal.inverse();
        for (std::uint32_t c : members) {
            compound->addChildShape(toPrincipal * ColliderLocal(colliders[c]),
                                    colliders[c].shape.get());
        }
        shape = compound.get();
    }
    body.principalInverse = body.principal.inverse();
    for (std::uint32_t c : body.colliders) {
        colliders[c].inCenterOfMass = body.principalInverse * ColliderLocal(colliders[c]);
        colliders[c].poseStale = true;
    }
    rb.setCollisionShape(shape);
    body.compound = std::move(compound);  // the previous compound goes only now

    // Mass, flags, gravity, damping, freezing.
    int flags = rb.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (s.isKinematic) {
        rb.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;  // not static: Bullet must track its moves
    } else {
        rb.setMassProps(s.mass, inertia);
    }
    if (triggerRole || !s.contactResponse) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rb.setCollisionFlags(flags);

    ApplyMotionSettings(body);
    ApplySleepThresholds(body);
    if (body.parked) rb.forceActivationState(DISABLE_SIMULATION);
    Wake(body);  // whatever changed may move it (a parked body stays out)

    const btTransform centerOfMass = origin * body.principal;
    rb.setWorldTransform(centerOfMass);
    rb.setInterpolationWorldTransform(centerOfMass);
    rb.updateInertiaTensor();
    const bool dynamic = !s.isKinematic;
    rb.setLinearVelocity(dynamic ? velocity : btVector3(0.0f, 0.0f, 0.0f));
    rb.setAngularVelocity(dynamic ? angularVelocity : btVector3(0.0f, 0.0f, 0.0f));
    world.addRigidBody(&rb, kAllGroups, kAllGroups);

    // Triggers beside solid colliders follow the body as objects of their own.
    if (!solids.empty()) {
        for (std::uint32_t c : triggers) {
            Collider& t = colliders[c];
            if (!t.object) {
                t.object = std::make_unique<btCollisionObject>();
                t.object->setUserPointer(&t.ownProxy);
                t.ownProxy.object = t.object.get();
            }
            t.object->setCollisionShape(t.shape.get());
            t.ownProxy.body = slot;
            t.ownProxy.trigger = true;
            t.ownProxy.inert = !s.detectCollisions || body.parked;
            t.ownProxy.colliders.assign(1, c);
            UpdateProxyMasks(t.ownProxy);
            t.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
            // SyncSeparateTriggers: asleep with the body.
            t.object->forceActivationState(body.parked ? DISABLE_SIMULATION : ACTIVE_TAG);
            t.object->setWorldTransform(centerOfMass * t.inCenterOfMass);
            world.addCollisionObject(t.object.get(), kAllGroups, kAllGroups);
            t.objectInWorld = true;
            body.separateTriggers.push_back(c);
        }
    }
    for (std::uint32_t j : body.joints) AddJointToWorld(joints[j]);
    posesDirty = true;
}

void PhysicsWorld::Impl::AddStatic(std::uint32_t slot) {
    Collider& c = colliders[slot];
    c.poseStale = true;  // static where it now is (a body's colliders left behind, say)
    if (!c.enabled || c.objectInWorld || c.body != kNoSlot) return;
    if (!c.object) {
        c.object = std::make_unique<btCollisionObject>();
        c.object->setUserPointer(&c.ownProxy);
        c.ownProxy.object = c.object.get();
    }
    c.object->setCollisionShape(c.shape.get());
    c.object->setFriction(friction);
    c.parked = false;
    c.ownProxy.body = kNoSlot;
    c.ownProxy.trigger = c.isTrigger;
    c.ownProxy.inert = false;
    c.ownProxy.colliders.assign(1, slot);
    UpdateProxyMasks(c.ownProxy);
    c.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                (c.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    c.object->setWorldTransform(ColliderFrame(c));
    world.addCollisionObject(c.object.get(), kAllGroups, kAllGroups);
    c.objectInWorld = true;
    StaticPlaced(slot);
    posesDirty = true;
}

void PhysicsWorld::Impl::StaticPlaced(std::uint32_t slot) {
    Collider& c = colliders[slot];
    // Awake for the next step, so that it meets sleeping bodies where it now is; then
    // asleep again (see PhysicsWorldSleep.cpp).
    c.object->forceActivationState(ACTIVE_TAG);
    placedStatics.push_back(slot);
    if (!c.isTrigger) {
        btVector3 min, max;
        c.object->getCollisionShape()->getAabb(c.object->getWorldTransform(), min, max);
        WakeInBounds(min, max);  // a solid collider appearing under or in a sleeping body
    }
}

void PhysicsWorld::Impl::SettleStatics() {
    for (std::uint32_t slot : placedStatics) {
        if (!colliders.Alive(slot)) continue;
        Collider& c = colliders[slot];
        if (c.objectInWorld && c.body == kNoSlot) c.object->forceActivationState(ISLAND_SLEEPING);
    }
    placedStatics.clear();
}

btTransform PhysicsWorld::Impl::ColliderFrame(const Collider& c) const {
    if (c.body != kNoSlot) return bodies[c.body].rigid->getWorldTransform() * c.inCenterOfMass;
    return ToBt(c.staticPosition, c.staticRotation) * ColliderLocal(c);
}

}  // namespace duel
