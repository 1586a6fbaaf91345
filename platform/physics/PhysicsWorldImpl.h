#pragma once
// Internal to the physics world (included by its source files only): the records behind
// the handles and how they map onto Bullet objects.
//
// Bullet objects ("proxies"). A body is one btRigidBody whose shape is its enabled solid
// colliders (one collider's shape directly, several in a compound). A body with no solid
// colliders uses its trigger colliders as its shape instead and never responds to
// contacts (a projectile). Trigger colliders of a body that also has solid ones get a
// btCollisionObject each that follows the body, and so does every static collider. Each
// proxy knows its colliders, so a contact or a compound child maps back to a collider.
//
// Frames. Bullet places a rigid body at its centre of mass with principal axes; the world
// reports the body's origin. `principal` is the centre-of-mass frame in the origin's frame:
// Bullet transform = origin * principal.

#include "platform/physics/HandlePool.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SortedPairCache.h"
#include "platform/physics/WorldShape.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <limits>
#include <memory>
#include <vector>

namespace duel {

using physics_internal::HandlePool;
using physics_internal::kNoSlot;
using physics_internal::WorldShape;

inline btVector3 ToBt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBt(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBt(glm::vec3 p, glm::quat q) {
    return btTransform(ToBt(q), ToBt(p));
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

struct PhysicsWorld::Impl {
    // What a Bullet object stands for; its user pointer points here.
    struct Proxy {
        btCollisionObject* object = nullptr;
        std::uint32_t body = kNoSlot;  // kNoSlot: static
        bool trigger = false;
        bool inert = false;           // touches nothing (no colliders, or collisions switched off)
        std::uint32_t layerBits = 0;  // layers of its colliders
        std::uint32_t collideMask = 0;         // layers any of its colliders collides with
        std::vector<std::uint32_t> colliders;  // compound child index -> collider slot
    };

    // A collider's shape carries this, so compound children can be filtered by layer.
    struct ShapeTag {
        const std::array<std::uint32_t, 32>* masks = nullptr;
        int layer = 0;
    };

    struct Collider {
        ColliderGeometry geometry;
        bool isTrigger = false;
        bool enabled = true;
        bool parked = false;  // on a parked body: seen by nothing
        int layer = 0;
        std::uint64_t userValue = 0;
        std::uint32_t body = kNoSlot;
        glm::vec3 staticPosition{0.0f};
        glm::quat staticRotation{1.0f, 0.0f, 0.0f, 0.0f};
        std::unique_ptr<btCollisionShape> shape;
        ShapeTag tag;
        // Own Bullet object: a static collider, or a trigger beside a body's solid colliders.
        std::unique_ptr<btCollisionObject> object;
        Proxy ownProxy;
        bool objectInWorld = false;
        btTransform inCenterOfMass = btTransform::getIdentity();  // pose in the body's COM frame
        WorldShape world;  // query cache, refreshed by RefreshPoses
        Aabb bounds;
        // The cache is made again only when stale (shape, placement or static pose changed)
        // or when its body has moved since (a sleeping body's colliders keep theirs).
        bool poseStale = true;
        btTransform refreshedFrom = btTransform::getIdentity();  // the body's transform then
    };

    struct Body {
        BodySettings settings;  // pose and velocity fields are unused after creation
        std::unique_ptr<btRigidBody> rigid;
        std::unique_ptr<btCompoundShape> compound;
        Proxy proxy;
        btTransform principal = btTransform::getIdentity();
        btTransform principalInverse = btTransform::getIdentity();
        std::vector<std::uint32_t> colliders;  // attached, in attach order
        std::vector<std::uint32_t> separateTriggers;
        std::vector<std::uint32_t> joints;
        glm::vec3 linearPerSecond{0.0f}, linearNow{0.0f};  // pending velocity changes
        glm::vec3 angularPerSecond{0.0f}, angularNow{0.0f};
        bool hasPendingForces = false;
        bool hasMovePosition = false, hasMoveRotation = false;
        glm::vec3 movePosition{0.0f};
        glm::quat moveRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 stepVelocity{0.0f};  // linear velocity at the start of the last step
        bool parked = false;  // kept for reuse, out of everything (PhysicsWorldParking.cpp)
    };

    struct Joint {
        JointSettings settings;
        std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
        std::uint32_t body = kNoSlot;
        std::uint32_t connected = kNoSlot;  // kNoSlot: the world
        bool inWorld = false;
        // The servo targets when the bodies were last seen awake (see DriveChanged).
        std::array<float, 6> restTargets{};
    };

    // A touching collider pair, lower slot first.
    struct Pair {
        std::uint32_t a = 0, b = 0;
        bool trigger = false;
        bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
        bool SameAs(const Pair& o) const { return a == o.a && b == o.b; }
    };
    // One manifold point of a pair, found this step.
    struct Sample {
        Pair pair;
        std::uint32_t manifold = 0;
        std::uint32_t point = 0;
        bool aIsBody0 = true;  // the pair's `a` collider is on the manifold's first object
    };

    struct OverlapFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    };
    static bool CompoundChildFilter(const btCollisionShape* a, const btCollisionShape* b);

    explicit Impl(const PhysicsWorldSettings& settings);
    ~Impl();

    // ---- bodies (PhysicsWorldBodies.cpp) ----
    Body* FindBody(BodyHandle h) { return bodies.Find(h.index, h.generation); }
    const Body* FindBody(BodyHandle h) const { return bodies.Find(h.index, h.generation); }
    BodyHandle BodyHandleOf(std::uint32_t slot) const;
    btTransform Origin(const Body& body) const;
    void SetOrigin(Body& body, const btTransform& origin);
    bool IsDynamic(const Body& body) const { return !body.settings.isKinematic; }
    void ApplyDamping(Body& body);

    // ---- sleep (PhysicsWorldSleep.cpp) ----
    // Wakes the body (dynamic or kinematic) and restarts its time at rest.
    void Wake(Body& body);
    // Wakes the dynamic bodies with a contact against `object` (it is about to go or to
    // change: what rests on it must not float).
    void WakeTouching(const btCollisionObject* object);
    // Wakes the dynamic bodies whose Bullet bounds overlap the box.
    void WakeInBounds(const btVector3& min, const btVector3& max);
    void WakeAll();
    void WakeJoint(const Joint& joint);
    // A drive of `axis` was set (PhysicsWorldJoints.cpp): wakes the bodies when they
    // sleep and its settings changed or its target moved off the one they fell asleep at.
    void DriveChanged(Joint& joint, int axis, bool settingsChanged);
    // A static collider added or moved: awake for the next step, waking the bodies in its
    // way; SettleStatics, after the step, puts those placed since the last one to sleep.
    void StaticPlaced(std::uint32_t slot);
    void SettleStatics();
    // The body's thresholds from `sleep`.
    void ApplySleepThresholds(Body& body);
    // Triggers beside solid colliders sleep with their body, so that a sleeping body's
    // pairs cost nothing; they follow it again when it wakes.
    void SyncSeparateTriggers(Body& body);
    // Slows every dynamic body that turns faster than its maximum angular velocity.
    void CapTurns();
    // Zeroes the body's velocities and pending forces and, while sleep is on, puts it
    // to sleep (Sleep(), and bodies under the fall floor).
    void Stop(Body& body);
    // After a step: stops the awake dynamic bodies under the fall floor.
    void StopFallen();
    // The settings' speeds and tolerance made finite and at least 0 (a bad one: 0).
    static SleepSettings Clamped(SleepSettings sleep);
    // A fall floor is a height or minus infinity (none); NaN and plus infinity are not.
    static bool IsFallFloor(float height);

    // ---- rebuilding Bullet objects (PhysicsWorldRebuild.cpp) ----
    void RemoveBodyFromWorld(Body& body);
    // Re-derives a body's Bullet shape, mass, flags and proxies from its records.
    void RebuildBody(std::uint32_t slot);
    // Gravity, drag and frozen axes: changed in place, the body stays in the world.
    void ApplyMotionSettings(Body& body);
    void AddStatic(std::uint32_t slot);
    void RemoveOwnObject(Collider& collider);
    void UpdateProxyMasks(Proxy& proxy);
    void RefilterProxy(Proxy& proxy);
    void RefilterCollider(std::uint32_t slot);
    void AddJointToWorld(Joint& joint);
    void RemoveJointFromWorld(Joint& joint);

    // ---- colliders (PhysicsWorldColliders.cpp) ----
    Collider* FindCollider(ColliderHandle h) { return colliders.Find(h.index, h.generation); }
    const Collider* FindCollider(ColliderHandle h) const {
        return colliders.Find(h.index, h.generation);
    }
    ColliderHandle ColliderHandleOf(std::uint32_t slot) const;
    static btTransform ColliderLocal(const Collider& c) {
        return ToBt(c.geometry.center, c.geometry.rotation);
    }
    // The collider's own frame in world space, as Bullet places it.
    btTransform ColliderFrame(const Collider& c) const;
    void ResetShape(std::uint32_t slot);
    // A destroyed collider's shape, Bullet object and list go to the spares; a new
    // collider takes them back (see spareShapes).
    void KeepSpareShape(Collider& collider);
    void KeepSpareParts(Collider& collider);
    void TakeSpareParts(Collider& collider);
    // Re-applies a collider change: rebuilds its body or re-adds its static object.
    void ColliderChanged(std::uint32_t slot);
    void RefreshPoses();

    // ---- queries (PhysicsWorldQueries.cpp) ----
    static bool Visible(const Collider& c, const QueryFilter& filter) {
        return c.enabled && !c.parked && ((filter.layerMask >> c.layer) & 1u) &&
               (filter.hitTriggers || !c.isTrigger);
    }
    RaycastHit MakeHit(std::uint32_t slot, float distance, glm::vec3 point, glm::vec3 normal) const;
    // The nearest or every hit of a sphere (radius 0: a ray) cast; see PhysicsWorld.h.
    std::optional<RaycastHit> CastFirst(glm::vec3 origin, glm::vec3 direction, float radius,
                                        float maxDistance, const QueryFilter& filter);
    // Clears `hits` and fills it (its capacity kept).
    void CastAll(glm::vec3 origin, glm::vec3 direction, float radius, float maxDistance,
                 const QueryFilter& filter, std::vector<RaycastHit>& hits);

    // ---- contacts (PhysicsWorldContacts.cpp) ----
    void CollectContacts();
    // A sweeping body's move in the current step (see BodySettings::sweepTriggers).
    struct Sweep {
        std::uint32_t body = kNoSlot;
        btTransform from, to;  // body origins
    };
    // Adds to `samples` the trigger pairs the sweeping bodies passed through this step
    // (PhysicsWorldSweeps.cpp).
    void SampleSweeps();
    // Drops a collider's touching pairs; trigger pairs get their exits with the next Step.
    void PurgePairs(std::uint32_t colliderSlot);
    ContactEvent::Side SideOf(std::uint32_t colliderSlot) const;
    std::uint32_t ColliderOfPoint(const Proxy& proxy, int childIndex) const;

    // ---- Bullet ----
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    physics_internal::SortedPairCache pairCache;  // outlives the broadphase that uses it
    btDbvtBroadphase broadphase{&pairCache};
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    OverlapFilter overlapFilter;
    // Installs, on the world just made, the cap of each body's turn (PhysicsWorldBodies.cpp).
    struct TurnCap {
        explicit TurnCap(Impl& impl);
    } turnCap{*this};
    btSphereShape placeholderShape{0.5f};

    // ---- state ----
    PhysicsLayers layers;
    std::array<std::uint32_t, 32> layerMasks{};
    glm::vec3 gravity{0.0f};
    float friction = 0.6f;
    SleepSettings sleep;
    float fallFloor = -std::numeric_limits<float>::infinity();
    float stepDt = 0.02f;  // the last step's length, for drag
    bool posesDirty = true;
    HandlePool<Body> bodies;
    HandlePool<Collider> colliders;
    HandlePool<Joint> joints;

    std::vector<ContactEvent> events;
    std::vector<ContactEvent> pendingExits;
    std::vector<ContactPoint> contacts;
    std::vector<Pair> touching;                // sorted
    std::vector<Pair> current;                 // scratch
    std::vector<Sample> samples;               // scratch
    std::vector<Sweep> sweeps;                 // this step's, kept with their room
    std::vector<RaycastHit> sweepHits;         // scratch
    std::vector<std::uint32_t> placedStatics;  // collider slots, see StaticPlaced

    // Scratch of RebuildBody, kept with its room.
    std::vector<std::uint32_t> rebuildSolids, rebuildTriggers;
    std::vector<btScalar> rebuildMasses;
    // What destroyed colliders leave for the next ones (PhysicsWorldColliders.cpp), so
    // that a pooled object coming back takes no new shape, Bullet object or list: shapes
    // by their geometry, out of the Bullet world and unused.
    struct SpareShape {
        ColliderGeometry geometry;
        std::unique_ptr<btCollisionShape> shape;
    };
    std::vector<SpareShape> spareShapes;
    std::vector<std::unique_ptr<btCollisionObject>> spareObjects;
    std::vector<std::vector<std::uint32_t>> spareLists;
};

}  // namespace duel
