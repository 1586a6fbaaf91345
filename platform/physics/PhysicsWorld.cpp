// The world's life, its step and its settings. Bodies, colliders, forces, queries,
// contacts and joints live in the PhysicsWorld*.cpp files beside this one.

#include "platform/physics/PhysicsWorld.h"

#include "platform/base/Log.h"
#include "platform/physics/PhysicsWorldImpl.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace duel {

// Bullet asks this before colliding two children of compound shapes (or a child and a
// plain shape). The broadphase filter only sees whole bodies, so this is where colliders
// of one compound body on different layers are told apart. It reads nothing but the
// shapes' tags, so one function serves every world.
bool PhysicsWorld::Impl::CompoundChildFilter(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* ta = static_cast<const ShapeTag*>(a->getUserPointer());
    const auto* tb = static_cast<const ShapeTag*>(b->getUserPointer());
    if (!ta || !tb || !ta->masks) return true;
    return ((*ta->masks)[static_cast<std::size_t>(ta->layer)] >> tb->layer) & 1u;
}

bool PhysicsWorld::Impl::OverlapFilter::needBroadphaseCollision(btBroadphaseProxy* p0,
                                                                btBroadphaseProxy* p1) const {
    const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    const auto* a = static_cast<const Proxy*>(o0->getUserPointer());
    const auto* b = static_cast<const Proxy*>(o1->getUserPointer());
    if (!a || !b) return false;
    if (a->inert || b->inert) return false;
    if (a->body == kNoSlot && b->body == kNoSlot) return false;  // static against static
    if (a->body == b->body) return false;                        // one body's own colliders
    return (a->layerBits & b->collideMask) != 0;
}

PhysicsWorld::Impl::Impl(const PhysicsWorldSettings& settings) : layers(settings.layers) {
    for (int i = 0; i < PhysicsLayers::kCount; ++i) {
        layerMasks[static_cast<std::size_t>(i)] = layers.CollisionMask(i);
    }
    gravity = settings.gravity;
    friction = std::isfinite(settings.friction) ? std::max(0.0f, settings.friction) : 0.6f;
    world.setGravity(ToBt(gravity));
    world.getPairCache()->setOverlapFilterCallback(&overlapFilter);
    // Fixed solver settings: no randomised constraint order, a set number of passes.
    btContactSolverInfo& info = world.getSolverInfo();
    info.m_numIterations = std::clamp(settings.solverIterations, 1, 255);
    info.m_solverMode = SOLVER_USE_WARMSTARTING | SOLVER_SIMD;
    // Pairs are processed sorted by proxy, not in hash-table order.
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    gCompoundChildShapePairCallback = &CompoundChildFilter;
    gCompoundCompoundChildShapePairCallback = &CompoundChildFilter;
    // Sleeping bodies and static colliders do not move: only awake objects' bounds are
    // refreshed each step (whatever moves a sleeping one wakes it first).
    world.setForceUpdateAllAabbs(false);
    sleep = settings.sleep;
    if (!(sleep.time > 0.0f) || !std::isfinite(sleep.time)) {
        log::Warning("Sleep time {} s is not positive and finite; using {}", sleep.time,
                     SleepSettings{}.time);
        sleep.time = SleepSettings{}.time;
    }
    sleep = Clamped(sleep);
    fallFloor = settings.fallFloor;
    if (!IsFallFloor(fallFloor)) {
        log::Warning("Fall floor {} is not a height; the world has none", fallFloor);
        fallFloor = -std::numeric_limits<float>::infinity();
    }
}

PhysicsWorld::Impl::~Impl() {
    // Bullet's world touches whatever is still in it when it goes, so empty it first.
    for (std::uint32_t i = 0; i < joints.Capacity(); ++i) {
        if (joints.Alive(i)) RemoveJointFromWorld(joints[i]);
    }
    for (std::uint32_t i = 0; i < bodies.Capacity(); ++i) {
        if (bodies.Alive(i)) RemoveBodyFromWorld(bodies[i]);
    }
    for (std::uint32_t i = 0; i < colliders.Capacity(); ++i) {
        if (colliders.Alive(i)) RemoveOwnObject(colliders[i]);
    }
}

PhysicsWorld::PhysicsWorld(const PhysicsWorldSettings& settings)
    : impl_(std::make_unique<Impl>(settings)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float dt) {
    Impl& w = *impl_;
    if (!(dt > 0.0f) || !std::isfinite(dt)) {
        log::Error("Physics step of {} s refused: a step must be positive and finite", dt);
        return;
    }
    if (dt != w.stepDt) {
        w.stepDt = dt;
        for (std::uint32_t i = 0; i < w.bodies.Capacity(); ++i) {
            if (w.bodies.Alive(i)) w.ApplyDamping(w.bodies[i]);
        }
    }
    w.events.swap(w.pendingExits);
    w.pendingExits.clear();
    w.contacts.clear();
    w.sweeps.clear();

    for (std::uint32_t i = 0; i < w.bodies.Capacity(); ++i) {
        if (!w.bodies.Alive(i)) continue;
        Impl::Body& body = w.bodies[i];
        if (body.parked) continue;
        btRigidBody& rb = *body.rigid;
        if (body.hasMovePosition || body.hasMoveRotation) {
            btTransform target = w.Origin(body);
            const glm::vec3 from = ToGlm(target.getOrigin());
            if (body.hasMovePosition) target.setOrigin(ToBt(body.movePosition));
            if (body.hasMoveRotation) target.setRotation(ToBt(body.moveRotation));
            body.hasMovePosition = body.hasMoveRotation = false;
            w.Wake(body);
            if (body.settings.isKinematic) {
                // Only the current transform: Bullet derives the kinematic velocity from
                // the move, so the body pushes what it sweeps into during this step.
                if (body.settings.sweepTriggers) w.sweeps.push_back({i, w.Origin(body), target});
                rb.setWorldTransform(target * body.principal);
                body.stepVelocity = (ToGlm(target.getOrigin()) - from) / dt;
            } else {
                w.SetOrigin(body, target);
            }
        } else if (body.settings.isKinematic) {
            body.stepVelocity = glm::vec3(0.0f);
        }
        if (!body.settings.isKinematic) {
            btVector3 v = rb.getLinearVelocity();
            btVector3 av = rb.getAngularVelocity();
            if (body.hasPendingForces) {
                v += ToBt(body.linearPerSecond * dt + body.linearNow) * rb.getLinearFactor();
                av += ToBt(body.angularPerSecond * dt + body.angularNow) * rb.getAngularFactor();
                body.linearPerSecond = body.linearNow = glm::vec3(0.0f);
                body.angularPerSecond = body.angularNow = glm::vec3(0.0f);
                body.hasPendingForces = false;
            }
            if (body.settings.constraints != RigidbodyConstraints::None) {
                v *= rb.getLinearFactor();
                av *= rb.getAngularFactor();
            }
            rb.setLinearVelocity(v);
            rb.setAngularVelocity(av);
            body.stepVelocity = ToGlm(v);
        }
        if (!body.separateTriggers.empty()) w.SyncSeparateTriggers(body);
    }

    // Pairs that never push (triggers, report-only bodies, kinematic against static) start
    // each step without old points: a point whose normal runs along the motion of a body
    // passing through never expires, and would keep such a pair touching after it parted.
    // A pair with both sides asleep is not tested again: it keeps its points, and so
    // stays touching, until one side wakes.
    for (int m = 0; m < w.dispatcher.getNumManifolds(); ++m) {
        btPersistentManifold* manifold = w.dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        if ((a->isActive() || b->isActive()) && !w.dispatcher.needsResponse(a, b)) {
            manifold->clearManifold();
        }
    }

    // Bullet's one global time before sleep is this world's (0: never).
    gDeactivationTime = w.sleep.enabled ? w.sleep.time : 0.0f;
    // One step of exactly dt: no substeps, no interpolation.
    w.world.stepSimulation(dt, 0, dt);
    w.StopFallen();
    w.SettleStatics();
    w.posesDirty = true;
    w.CollectContacts();
}

glm::vec3 PhysicsWorld::Gravity() const {
    return impl_->gravity;
}

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
    impl_->gravity = gravity;
    // Bullet gives the new gravity to awake bodies only: wake them all first. Bodies that
    // opted out of gravity carry BT_DISABLE_WORLD_GRAVITY and keep zero.
    impl_->WakeAll();
    impl_->world.setGravity(ToBt(gravity));
}

const PhysicsLayers& PhysicsWorld::Layers() const {
    return impl_->layers;
}

void PhysicsWorld::SetLayers(const PhysicsLayers& layers) {
    Impl& w = *impl_;
    w.layers = layers;
    for (int i = 0; i < PhysicsLayers::kCount; ++i) {
        w.layerMasks[static_cast<std::size_t>(i)] = layers.CollisionMask(i);
    }
    for (std::uint32_t i = 0; i < w.bodies.Capacity(); ++i) {
        if (!w.bodies.Alive(i)) continue;
        w.UpdateProxyMasks(w.bodies[i].proxy);
        w.RefilterProxy(w.bodies[i].proxy);
    }
    w.WakeAll();  // what rested on a layer that no longer collides must fall
    for (std::uint32_t i = 0; i < w.colliders.Capacity(); ++i) {
        if (!w.colliders.Alive(i) || !w.colliders[i].objectInWorld) continue;
        w.UpdateProxyMasks(w.colliders[i].ownProxy);
        w.RefilterProxy(w.colliders[i].ownProxy);
    }
}

int PhysicsWorld::SolverIterations() const {
    return impl_->world.getSolverInfo().m_numIterations;
}

void PhysicsWorld::SetSolverIterations(int iterations) {
    if (iterations < 1 || iterations > 255) {
        log::Error("Solver iterations refused: {} is outside 1..255", iterations);
        return;
    }
    // Bullet reads the count afresh at every step.
    impl_->world.getSolverInfo().m_numIterations = iterations;
}

float PhysicsWorld::Friction() const {
    return impl_->friction;
}

void PhysicsWorld::SetFriction(float friction) {
    Impl& w = *impl_;
    if (!(friction >= 0.0f) || !std::isfinite(friction)) {
        log::Error("Friction refused: {} must be a finite number of at least 0", friction);
        return;
    }
    if (friction == w.friction) return;
    w.friction = friction;
    // Bullet combines the two objects' frictions into each contact point as it finds
    // it again, so the new value holds from the next step on, for touches that last too.
    for (std::uint32_t i = 0; i < w.bodies.Capacity(); ++i) {
        if (w.bodies.Alive(i)) w.bodies[i].rigid->setFriction(friction);
    }
    for (std::uint32_t i = 0; i < w.colliders.Capacity(); ++i) {
        if (w.colliders.Alive(i) && w.colliders[i].object)
            w.colliders[i].object->setFriction(friction);
    }
    for (const std::unique_ptr<btCollisionObject>& spare : w.spareObjects)
        spare->setFriction(friction);
    w.WakeAll();  // a sleeping pair is not tested again: what rests on a slope must slide
}

float PhysicsWorld::FallFloor() const {
    return impl_->fallFloor;
}

void PhysicsWorld::SetFallFloor(float height) {
    if (!Impl::IsFallFloor(height)) {
        log::Error("Fall floor refused: {} is not a height", height);
        return;
    }
    impl_->fallFloor = height;
}

const std::vector<ContactEvent>& PhysicsWorld::Events() const {
    return impl_->events;
}

std::span<const ContactPoint> PhysicsWorld::Contacts(const ContactEvent& event) const {
    const std::vector<ContactPoint>& all = impl_->contacts;
    if (event.contactCount == 0 || event.firstContact >= all.size()) return {};
    const std::size_t count =
        std::min<std::size_t>(event.contactCount, all.size() - event.firstContact);
    return std::span<const ContactPoint>(all.data() + event.firstContact, count);
}

}  // namespace duel
