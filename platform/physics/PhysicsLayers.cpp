/*
 * Keeps one 32-bit mask per layer, where bit b of mask a tells whether layers a and b collide.
 * SetCollide writes both directions of a pair, so Collide needs to read only one.
 */
#include "platform/physics/PhysicsLayers.h"

#include "platform/base/Log.h"

namespace duel {

PhysicsLayers::PhysicsLayers() {
    masks_.fill(kAllLayers);
}

bool PhysicsLayers::Collide(int a, int b) const {
    // The range check also keeps the shift below 32 bits.
    if (!IsValid(a) || !IsValid(b)) return false;
    return (masks_[static_cast<std::size_t>(a)] >> b) & 1u;
}

void PhysicsLayers::SetCollide(int a, int b, bool collide) {
    if (!IsValid(a) || !IsValid(b)) {
        log::Warning("Physics layers {} and {}: a layer outside 0..31 is ignored", a, b);
        return;
    }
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
