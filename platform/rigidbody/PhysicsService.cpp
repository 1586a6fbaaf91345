/*
 * Drives the physics world once per fixed step and loads its layer matrix. A step copies
 * transforms in, advances the world, copies poses out and only then publishes events, so callbacks
 * find transforms that already hold the step's result. The entry lists and the components'
 * service_, handle_, slot_ and parked_ fields describe the same state from two sides and must
 * change together.
 */
#include "platform/rigidbody/PhysicsService.h"

#include <chrono>

#include "platform/assets/AssetDatabase.h"
#include "platform/base/Log.h"
#include "platform/rigidbody/Collider.h"
#include "platform/rigidbody/PhysicsServiceEntries.h"
#include "platform/rigidbody/Rigidbody.h"

#include <fmt/format.h>

#include <tuple>

namespace duel {

// The physics world knows layers by number only: the World's names are for the same numbers.
static_assert(PhysicsLayers::kCount == Layers::kCount);
static_assert(PhysicsLayers::kDefault == Layers::kDefault);
static_assert(PhysicsLayers::kIgnoreRaycast == Layers::kIgnoreRaycast);

PhysicsService::PhysicsService(World& world) : world_(world), physics_(PhysicsWorldSettings{}) {
    stepConnection_ = world_.OnPhase(FramePhase::Physics).Connect([this] {
        Simulate(world_.time().fixedDeltaTime());
    });
    // A scene of a few hundred bodies and colliders never grows these during play.
    bodies_.reserve(256);
    colliders_.reserve(512);
    triggerPairs_.reserve(64);
    parkedBodies_.reserve(256);
    parkedColliders_.reserve(512);
    parkedScratch_.reserve(16);
}

PhysicsService::~PhysicsService() {
    // Scenes die before services, so nothing should be left; whatever is, forgets us.
    for (BodyEntry& e : bodies_) {
        // A component that outlives the service must not call back into it: ~Collider does so
        // whenever service_ is set.
        e.component->service_ = nullptr;
        e.component->handle_ = {};
        e.component->slot_ = -1;
    }
    for (ColliderEntry& e : colliders_) {
        e.component->service_ = nullptr;
        e.component->handle_ = {};
        e.component->slot_ = -1;
    }
    // Parked components are reached through their own lists, since they still point at the service
    // while out of the simulation.
    for (Rigidbody* rb : parkedBodies_) {
        rb->service_ = nullptr;
        rb->parked_ = {};
    }
    for (Collider* c : parkedColliders_) {
        c->service_ = nullptr;
        c->parked_ = {};
    }
}

std::size_t PhysicsService::bodyCount() const {
    return bodies_.size();
}
std::size_t PhysicsService::colliderCount() const {
    return colliders_.size();
}

void PhysicsService::Simulate(float dt) {
    // Written as a negated comparison so that NaN is refused along with zero and negative lengths.
    // Nothing is emitted or counted for a skipped step.
    if (!(dt > 0.0f)) {
        log::Error("Physics step skipped: the fixed step length is {}", dt);
        return;
    }
    PushTransforms();
    // Handlers run after the push, so forces they apply act on bodies already at the poses that
    // code gave them.
    beforeStep_.Emit(dt);
    const auto started = std::chrono::steady_clock::now();
    physics_.Step(dt);
    // Only the world's own step is timed; transform syncing, hooks and event callbacks are left
    // out of the sum.
    stepSeconds_ +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ++stepCount_;
    PullTransforms();
    afterStep_.Emit(dt);
    PublishEvents();
}

// ---- layers -----------------------------------------------------------------------

void PhysicsService::SetLayers(const PhysicsLayers& layers) {
    physics_.SetLayers(layers);
}

std::vector<std::string> PhysicsService::ApplyLayerTable(const PhysicsLayerTable& table,
                                                         std::string_view source) {
    std::vector<std::string> faults;
    const Layers& names = world_.layers();
    PhysicsLayers next;  // every pair collides but those the table names
    for (std::size_t i = 0; i < table.ignore.size(); ++i) {
        const PhysicsLayerPair& pair = table.ignore[i];
        const int a = names.NameToLayer(pair.a);
        const int b = names.NameToLayer(pair.b);
        // Both names are checked, so one entry can yield two faults. If only the second name of
        // the first entry is unknown, the single fault points at /ignore/0/b.
        for (const auto& [name, layer, key] :
             {std::tuple{&pair.a, a, "a"}, std::tuple{&pair.b, b, "b"}}) {
            if (layer < 0)
                faults.push_back(fmt::format("{}: /ignore/{}/{}: no layer is named \"{}\"", source,
                                             i, key, *name));
        }
        // NameToLayer's negative result marks an unknown name; such a pair is skipped whole, and
        // its layers go on colliding unless another entry names them.
        if (a >= 0 && b >= 0) next.SetCollide(a, b, false);
    }
    // Replaces the whole matrix, even when there were faults: pairs ignored before but absent from
    // this table collide again.
    SetLayers(next);
    return faults;
}

std::vector<std::string> PhysicsService::LoadLayers(const AssetDatabase& assets,
                                                    std::string_view id) {
    std::vector<std::string> faults;
    const PhysicsLayerTable* table = assets.Get<PhysicsLayerTable>(id);
    // Without the asset the current matrix stays as it is; only a table that was found replaces
    // it.
    if (!table) {
        faults.push_back(
            fmt::format("data/{}.json: there is no PhysicsLayerTable asset \"{}\"", id, id));
    } else {
        faults = ApplyLayerTable(*table, fmt::format("data/{}.json", id));
    }
    for (const std::string& f : faults) log::Error("{}", f);
    return faults;
}

// ---- look-ups ---------------------------------------------------------------------

Collider* PhysicsService::FindCollider(ColliderHandle handle) const {
    // The validity check comes first because a caller may hold a handle whose collider has since
    // gone. The component is then recovered from the key stored as the collider's user value.
    if (!physics_.IsValid(handle)) return nullptr;
    return ComponentFromKey<Collider>(physics_.GetUserValue(handle));
}

Rigidbody* PhysicsService::FindRigidbody(BodyHandle handle) const {
    if (!physics_.IsValid(handle)) return nullptr;
    return ComponentFromKey<Rigidbody>(physics_.GetUserValue(handle));
}

}  // namespace duel
