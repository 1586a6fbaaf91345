#pragma once
// PhysicsService: the World's physics (world.Get<PhysicsService>()). It owns the
// PhysicsWorld, keeps the Rigidbody and Collider components and their bodies and
// colliders in step, and answers queries in terms of components.
//
// Each fixed step (FramePhase::Physics, after FixedUpdate), in this order:
//   1. transforms that code moved since the last step are pushed into the simulation:
//      bodies are teleported, static colliders follow, parts of compound bodies take
//      their new relative pose; changed object layers and scales are applied;
//   2. beforeStep(dt) is emitted (joint motors, custom forces);
//   3. the world advances one step of world.time().fixedDeltaTime() (read every step:
//      the game changes it at run time);
//   4. dynamic bodies, and kinematic bodies moved with MovePosition/MoveRotation or
//      Rigidbody::SetPosition, write their poses into their transforms (parents first);
//   5. afterStep(dt) is emitted;
//   6. the step's contact events are published: OnTriggerEnter/OnTriggerExit(other
//      collider) and OnCollisionEnter(Collision) on every live component of the
//      collider's object and, when different, of its rigidbody's object; one event to
//      each side of each touch, in the world's deterministic order. A side that is no
//      longer live (disabled or deactivated by an earlier callback) gets nothing.
// A collider that leaves the simulation while in a trigger gives the live sides their
// exit with the next step; when its component is destroyed, the live sides get their
// OnTriggerExit at once (during its OnDestroy), because it will be gone by then.
//
// Layers: the service keeps only which layer numbers collide (PhysicsLayers); the names
// are the World's (world.layers(), from project.json), which it reads to resolve the
// names a layer table gives its pairs by.
//
// Queries see the world as of the last step plus the moves since (transforms that code
// moved since the last step are not seen until the next one). Default filters: every
// layer but "Ignore Raycast", triggers included, unlimited length.

#include "platform/assets/LoadError.h"
#include "platform/base/Signal.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/rigidbody/PhysicsHit.h"
#include "platform/rigidbody/PhysicsLayerTable.h"
#include "platform/rigidbody/PhysicsSettings.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace duel {

class AssetDatabase;
class Collider;
class Rigidbody;

class PhysicsService : public WorldService {
  public:
    explicit PhysicsService(World& world);
    ~PhysicsService() override;

    World& world() const { return world_; }
    // The simulation itself, for what the components do not cover (joints). Bodies and
    // colliders of components belong to the service: do not destroy them here.
    PhysicsWorld& physicsWorld() { return physics_; }
    const PhysicsWorld& physicsWorld() const { return physics_; }

    glm::vec3 gravity() const { return physics_.Gravity(); }
    void SetGravity(const glm::vec3& gravity) { physics_.SetGravity(gravity); }

    // ---- Layers -----------------------------------------------------------------------
    // The collision matrix, by layer number.
    const PhysicsLayers& layers() const { return physics_.Layers(); }
    void SetLayers(const PhysicsLayers& layers);
    // Replaces the matrix with the table's: every pair collides but those it ignores,
    // named by the World's layer names. A name no layer has is a fault naming `source`
    // and the entry ("/ignore/0/b"); the faults are returned and the valid rest applied.
    std::vector<std::string> ApplyLayerTable(const PhysicsLayerTable& table,
                                             std::string_view source);
    // Applies the data asset `id` (a PhysicsLayerTable) of a loaded database; a missing
    // asset is a fault too. The faults are logged as errors and returned.
    std::vector<std::string> LoadLayers(const AssetDatabase& assets,
                                        std::string_view id = "physics/layers");

    // ---- World settings (PhysicsServiceSettings.cpp) ----------------------------------
    // Applies gravity, solver iterations, friction, sleep and the fall floor to the live
    // world. Each bad field (a non-finite number, iterations outside 1..255, a negative
    // friction, speed or tolerance, a sleep time not above 0) is a fault naming `source`
    // as the file, the field as the JSON path ("/sleep/time") and the reason, and keeps
    // the value the world had; the valid rest is applied. An unchanged value changes
    // nothing (sleeping bodies stay asleep).
    [[nodiscard]] LoadReport ApplySettings(const PhysicsSettings& settings,
                                           std::string_view source);
    // Applies the data asset `id` (a PhysicsSettings) of a loaded database, from the
    // file "data/<id>.json". Without that asset the world keeps its settings, with no
    // fault: tools and tests load partial asset sets. An asset of another type is a
    // fault. The faults are returned, not logged: the caller reports them with the
    // other load faults (the game refuses to start on them).
    [[nodiscard]] LoadReport LoadSettings(const AssetDatabase& assets,
                                          std::string_view id = "physics/world");

    // ---- Queries ----------------------------------------------------------------------
    static constexpr float kInfinity = PhysicsWorld::kInfinity;
    static constexpr std::uint32_t kDefaultLayers = PhysicsLayers::kDefaultRaycastLayers;

    // The first collider along the ray (direction need not be unit length).
    std::optional<PhysicsHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = kInfinity,
                                      std::uint32_t layerMask = kDefaultLayers,
                                      bool hitTriggers = true) const;
    // The first collider the moving sphere meets (ignores those it starts inside).
    std::optional<PhysicsHit> SphereCast(const glm::vec3& origin, float radius,
                                         const glm::vec3& direction, float maxDistance = kInfinity,
                                         std::uint32_t layerMask = kDefaultLayers,
                                         bool hitTriggers = true) const;
    // Every collider the sphere meets, nearest first (those it starts inside at 0).
    std::vector<PhysicsHit> SphereCastAll(const glm::vec3& origin, float radius,
                                          const glm::vec3& direction, float maxDistance = kInfinity,
                                          std::uint32_t layerMask = kDefaultLayers,
                                          bool hitTriggers = true) const;
    // Every collider touching the sphere.
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                         std::uint32_t layerMask = PhysicsLayers::kAllLayers,
                                         bool hitTriggers = true) const;
    // The same into `colliders` (cleared first, its room kept): a caller that keeps the
    // vector from query to query overlaps without touching the heap once it has grown.
    void OverlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& colliders,
                       std::uint32_t layerMask = PhysicsLayers::kAllLayers,
                       bool hitTriggers = true) const;

    // The components behind a physics world's handle (null when there is none, or it
    // belongs to no component).
    Collider* FindCollider(ColliderHandle handle) const;
    Rigidbody* FindRigidbody(BodyHandle handle) const;

    // ---- Step hooks -------------------------------------------------------------------
    // Emitted with the step length (see the order above).
    Signal<float>& beforeStep() { return beforeStep_; }
    Signal<float>& afterStep() { return afterStep_; }

    // Runs one physics step of `dt` seconds as the fixed step does (for tools and
    // tests that drive the service without a frame loop).
    void Simulate(float dt);

    // Wall-clock seconds spent in the physics world's own step (3. above), summed
    // since the last reset, and the steps counted: what a frame costs against the
    // raw simulation of the same bodies, measured in the same run.
    double stepSeconds() const { return stepSeconds_; }
    std::int64_t stepCount() const { return stepCount_; }
    void ResetStepTiming() {
        stepSeconds_ = 0.0;
        stepCount_ = 0;
    }

    // Bodies and colliders of components now in the simulation.
    std::size_t bodyCount() const;
    std::size_t colliderCount() const;

  private:
    friend class Rigidbody;
    friend class Collider;

    struct BodyEntry;
    struct ColliderEntry;

    // Components come and go (called from their OnEnable/OnDisable/OnDestroy).
    void AddBody(Rigidbody& body);
    // With `park`, the body is kept parked for the component's return (PhysicsServiceParking.cpp).
    void RemoveBody(Rigidbody& body, bool park = false);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    // Enter a body or collider of the physics world (made or unparked) as the component's.
    void JoinBody(Rigidbody& body, BodyHandle handle);
    void JoinCollider(Collider& collider, ColliderHandle handle);
    // Parking (PhysicsServiceParking.cpp).
    bool UnparkBody(Rigidbody& body);
    bool TakeParkedCollider(Collider& collider);
    void DropParkedBody(Rigidbody& body);
    void DropParkedCollider(Collider& collider);
    void ColliderDestroyed(Collider& collider);
    void ShapeChanged(Collider& collider);
    void BodyMovedByCode(Rigidbody& body);

    // Sync.
    void PushTransforms();
    void PullTransforms();
    void PublishEvents();
    Rigidbody* ResolveRigidbody(const Collider& collider) const;
    void Attach(ColliderEntry& entry, Rigidbody* body);
    void PlaceCollider(ColliderEntry& entry);
    void SortBodies();
    std::optional<PhysicsHit> ToHit(const RaycastHit& hit) const;
    void DeliverTriggerExitNow(Collider& gone);
    void TrackTrigger(std::uint64_t a, std::uint64_t b, bool enter);

    World& world_;
    PhysicsWorld physics_;
    Connection stepConnection_;
    Signal<float> beforeStep_;
    Signal<float> afterStep_;

    std::vector<BodyEntry> bodies_;
    std::vector<ColliderEntry> colliders_;
    bool bodiesUnsorted_ = false;
    // Scratch of the overlap queries, its room kept (only written during a query).
    mutable std::vector<ColliderHandle> overlapHandles_;
    double stepSeconds_ = 0.0;
    std::int64_t stepCount_ = 0;
    std::uint64_t serial_ = 0;
    // Trigger pairs now touching, as component id keys (smaller first), to give the
    // live side its exit when the other side's component is destroyed.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> triggerPairs_;
    // Components whose bodies or colliders are parked, to be told when the service goes.
    std::vector<Rigidbody*> parkedBodies_;
    std::vector<Collider*> parkedColliders_;
    std::vector<ColliderHandle> parkedScratch_;  // kept with its room
};

}  // namespace duel
