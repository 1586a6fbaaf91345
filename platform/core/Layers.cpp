/*
 * Maps between layer names and indices 0 to 31 by a linear search over a fixed array, on which the
 * mask building also relies.
 */
#include "platform/core/Layers.h"

namespace duel {

Layers::Layers() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
    names_[8] = "Ground";
    names_[9] = "MovingAndColliding";
}

int Layers::NameToLayer(std::string_view name) const {
    // Unnamed slots hold empty strings, so without this test an empty name would match the first
    // of them, index 3 by default.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i) {
        if (names_[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

const std::string& Layers::LayerToName(int layer) const {
    static const std::string empty;
    return layer >= 0 && layer < kCount ? names_[static_cast<std::size_t>(layer)] : empty;
}

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) names_[static_cast<std::size_t>(layer)] = std::move(name);
}

std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) const {
    std::uint32_t mask = 0;
    for (auto n : names) {
        const int l = NameToLayer(n);
        // "Water" and "UI" give 1<<4 | 1<<5 = 48.
        if (l >= 0) mask |= 1u << l;
    }
    return mask;
}

}  // namespace duel
