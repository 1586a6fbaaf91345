/*
 * Keeps a name and a 32-bit collision mask for each layer. Bit b of row a says whether layers a
 * and b collide, and changes go to both rows, so either order of a pair gives the same answer.
 * Layer numbers are range-checked before they index or shift.
 */
#include "platform/physics/PhysicsLayers.h"

#include "platform/base/Log.h"

namespace duel {

namespace {
// Name() returns a reference, so its fallback must outlive the call.
const std::string kNoName;
}

PhysicsLayers::PhysicsLayers() {
    masks_.fill(kAllLayers);
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
    names_[8] = "Ground";
    names_[9] = "MovingAndColliding";
}

const std::string& PhysicsLayers::Name(int layer) const {
    return IsValid(layer) ? names_[static_cast<std::size_t>(layer)] : kNoName;
}

void PhysicsLayers::SetName(int layer, std::string name) {
    if (!IsValid(layer)) {
        log::Warning("Physics layer {} does not exist (0..31); name \"{}\" ignored", layer, name);
        return;
    }
    names_[static_cast<std::size_t>(layer)] = std::move(name);
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
    // Unnamed slots hold empty strings, so an empty name would otherwise match one, layer 3 in a
    // fresh table.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i) {
        // If two layers share a name, the lower number wins.
        if (names_[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::uint32_t PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            log::Warning("No physics layer is named \"{}\"", name);
            continue;
        }
        // Layers 0 and 4 give 1 | 16 = 17.
        mask |= 1u << layer;
    }
    return mask;
}

bool PhysicsLayers::Collide(int a, int b) const {
    if (!IsValid(a) || !IsValid(b)) return false;
    return (masks_[static_cast<std::size_t>(a)] >> b) & 1u;
}

void PhysicsLayers::SetCollide(int a, int b, bool collide) {
    if (!IsValid(a) || !IsValid(b)) {
        log::Warning("Physics layers {} and {}: a layer outside 0..31 is ignored", a, b);
        return;
    }
    // Run once per row; when a equals b, both runs write the same bit.
    auto set = [collide](std::uint32_t& mask, int bit) {
        if (collide) {
            mask |= 1u << bit;
        } else {
            mask &= ~(1u << bit);
        }
    };
    set(masks_[static_cast<std::size_t>(a)], b);
    set(masks_[static_cast<std::size_t>(b)], a);
}

std::uint32_t PhysicsLayers::CollisionMask(int layer) const {
    return IsValid(layer) ? masks_[static_cast<std::size_t>(layer)] : 0u;
}

}  // namespace duel
