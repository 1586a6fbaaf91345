/*
 * Keeps the layer names unique, so that a name leads to one number and back. SetName checks
 * everything before it writes, and its returned text is empty on success.
 */
#include "platform/core/Layers.h"

#include <fmt/format.h>

namespace duel {

namespace {

const std::string& BuiltInName(int layer) {
    static const std::string kDefaultName = "Default";
    static const std::string kIgnoreRaycastName = "Ignore Raycast";
    // Anything but layer 0 gets the second name, so callers check IsBuiltIn first.
    return layer == Layers::kDefault ? kDefaultName : kIgnoreRaycastName;
}

}  // namespace

Layers::Layers() {
    for (int layer : {kDefault, kIgnoreRaycast})
        names_[static_cast<std::size_t>(layer)] = BuiltInName(layer);
}

int Layers::NameToLayer(std::string_view name) const {
    // Unnamed layers hold empty strings; without this check an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i) {
        if (names_[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

const std::string& Layers::LayerToName(int layer) const {
    static const std::string empty;
    return IsValid(layer) ? names_[static_cast<std::size_t>(layer)] : empty;
}

std::string Layers::SetName(int layer, std::string name) {
    if (!IsValid(layer))
        return fmt::format("layer numbers go from 0 to {}, got {}", kCount - 1, layer);
    if (name.empty()) return fmt::format("layer {} is given an empty name", layer);
    if (IsBuiltIn(layer) && name != BuiltInName(layer))
        return fmt::format("layer {} is the engine's \"{}\"; it cannot be renamed \"{}\"", layer,
                           BuiltInName(layer), name);
    // Finding the name on the same layer is allowed, so repeating a SetName succeeds.
    if (const int other = NameToLayer(name); other >= 0 && other != layer)
        return fmt::format("the name \"{}\" is layer {}'s already", name, other);
    names_[static_cast<std::size_t>(layer)] = std::move(name);
    return {};
}

std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) const {
    std::uint32_t mask = 0;
    for (auto n : names) {
        const int l = NameToLayer(n);
        // Layers 0 and 2 give 1 | 4 = 5. The unsigned 1 keeps the shift to bit 31 well defined.
        if (l >= 0) mask |= 1u << l;
    }
    return mask;
}

}  // namespace duel
