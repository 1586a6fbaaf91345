#include "platform/rigidbody/PhysicsService.h"

#include <chrono>

#include "platform/assets/AssetDatabase.h"
#include "platform/base/Log.h"
#include "platform/rigidbody/Collider.h"
#include "platform/rigidbody/PhysicsServiceEntries.h"
#include "platform/rigidbody/Rigidbody.h"

#include <fmt/format.h>

#include <array>
#include <tuple>

namespace duel {

namespace {

PhysicsWorldSettings SettingsFor(World& world) {
    PhysicsWorldSettings settings;
    // The World's layer names (defaults and the project file) are the physics layers' names.
    for (int i = 0; i < PhysicsLayers::kCount; ++i)
        settings.layers.SetName(i, world.layers().LayerToName(i));
    return settings;
}

}  // namespace

PhysicsService::PhysicsService(World& world) : world_(world), physics_(SettingsFor(world)) {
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
        e.component->service_ = nullptr;
        e.component->handle_ = {};
        e.component->slot_ = -1;
    }
    for (ColliderEntry& e : colliders_) {
        e.component->service_ = nullptr;
        e.component->handle_ = {};
        e.component->slot_ = -1;
    }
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
    if (!(dt > 0.0f)) {
        log::Error("Physics step skipped: the fixed step length is {}", dt);
        return;
    }
    PushTransforms();
    beforeStep_.Emit(dt);
    const auto started = std::chrono::steady_clock::now();
    physics_.Step(dt);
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
    for (int i = 0; i < PhysicsLayers::kCount; ++i) world_.layers().SetName(i, layers.Name(i));
}

std::vector<std::string> PhysicsService::ApplyLayerTable(const PhysicsLayerTable& table,
                                                         std::string_view source) {
    std::vector<std::string> faults;
    PhysicsLayers next = physics_.Layers();
    std::array<bool, PhysicsLayers::kCount> named{};
    for (std::size_t i = 0; i < table.layers.size(); ++i) {
        const PhysicsLayerName& entry = table.layers[i];
        if (!PhysicsLayers::IsValid(entry.layer)) {
            faults.push_back(fmt::format("{}: /layers/{}: layer numbers go from 0 to {}, got {}",
                                         source, i, PhysicsLayers::kCount - 1, entry.layer));
            continue;
        }
        const auto index = static_cast<std::size_t>(entry.layer);
        if (named[index]) {
            faults.push_back(
                fmt::format("{}: /layers/{}: layer {} is named twice", source, i, entry.layer));
            continue;
        }
        bool duplicate = false;
        for (std::size_t j = 0; j < i; ++j) {
            duplicate = duplicate || (!entry.name.empty() && table.layers[j].name == entry.name);
        }
        if (duplicate) {
            faults.push_back(fmt::format("{}: /layers/{}: the name \"{}\" is given to two layers",
                                         source, i, entry.name));
            continue;
        }
        named[index] = true;
        next.SetName(entry.layer, entry.name);
    }
    for (int a = 0; a < PhysicsLayers::kCount; ++a) {
        for (int b = a; b < PhysicsLayers::kCount; ++b) next.SetCollide(a, b, true);
    }
    for (std::size_t i = 0; i < table.ignore.size(); ++i) {
        const PhysicsLayerPair& pair = table.ignore[i];
        const int a = next.NameToLayer(pair.a);
        const int b = next.NameToLayer(pair.b);
        for (const auto& [name, layer, key] :
             {std::tuple{&pair.a, a, "a"}, std::tuple{&pair.b, b, "b"}}) {
            if (layer < 0)
                faults.push_back(fmt::format("{}: /ignore/{}/{}: no layer is named \"{}\"", source,
                                             i, key, *name));
        }
        if (a >= 0 && b >= 0) next.SetCollide(a, b, false);
    }
    for (int i = 0; i < PhysicsLayers::kCount; ++i) {
        const std::string& had = world_.layers().LayerToName(i);
        if (named[static_cast<std::size_t>(i)] && !had.empty() && had != next.Name(i)) {
            log::Warning("{}: layer {} was named \"{}\" by the project; it is now \"{}\"", source,
                         i, had, next.Name(i));
        }
    }
    SetLayers(next);
    return faults;
}

std::vector<std::string> PhysicsService::LoadLayers(const AssetDatabase& assets,
                                                    std::string_view id) {
    std::vector<std::string> faults;
    const PhysicsLayerTable* table = assets.Get<PhysicsLayerTable>(id);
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
    if (!physics_.IsValid(handle)) return nullptr;
    return ComponentFromKey<Collider>(physics_.GetUserValue(handle));
}

Rigidbody* PhysicsService::FindRigidbody(BodyHandle handle) const {
    if (!physics_.IsValid(handle)) return nullptr;
    return ComponentFromKey<Rigidbody>(physics_.GetUserValue(handle));
}

}  // namespace duel
