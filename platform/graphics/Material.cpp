/*
 * Reads and writes a material's properties by name. A built-in name goes straight to its own
 * field; another name is looked up in the float or colour list, where a first write adds an entry
 * and a failed read logs a warning and returns a fallback. Because built-in names are tested first
 * in both setters and getters, their values never end up in the lists.
 */
#include "platform/graphics/Material.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace duel {

namespace {

// Linear search returning an iterator, or end() when no entry has that name. The const overload
// below serves the const methods.
template <class P>
auto FindNamed(std::vector<P>& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [&](const P& p) { return p.name == name; });
}
template <class P>
auto FindNamed(const std::vector<P>& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [&](const P& p) { return p.name == name; });
}

}  // namespace

bool Material::HasFloat(std::string_view property) const {
    return property == kRampSmooth || FindNamed(floats, property) != floats.end();
}

// The built-in colours count as present even if nobody has set them.
bool Material::HasColor(std::string_view property) const {
    return property == kColor || property == kShadowColor || property == kTintColor ||
           FindNamed(colors, property) != colors.end();
}

void Material::SetFloat(std::string_view property, float value) {
    if (property == kRampSmooth) {
        rampSmooth = value;
        return;
    }
    auto it = FindNamed(floats, property);
    if (it != floats.end()) {
        it->value = value;
    } else {
        // The view's characters belong to the caller, so the entry keeps its own string.
        floats.push_back(MaterialFloat{std::string(property), value});
    }
}

void Material::SetColor(std::string_view property, const Color& value) {
    if (property == kColor) {
        color = value;
    } else if (property == kShadowColor) {
        shadowColor = value;
    } else if (property == kTintColor) {
        tintColor = value;
    } else if (auto it = FindNamed(colors, property); it != colors.end()) {
        it->value = value;
    } else {
        colors.push_back(MaterialColor{std::string(property), value});
    }
}

float Material::GetFloat(std::string_view property) const {
    if (property == kRampSmooth) return rampSmooth;
    if (auto it = FindNamed(floats, property); it != floats.end()) return it->value;
    // A miss adds no entry, so HasFloat stays false and a repeated read warns again.
    log::Warning("Material '{}' has no float property '{}'", name, property);
    return 0.0f;
}

Color Material::GetColor(std::string_view property) const {
    if (property == kColor) return color;
    if (property == kShadowColor) return shadowColor;
    if (property == kTintColor) return tintColor;
    if (auto it = FindNamed(colors, property); it != colors.end()) return it->value;
    log::Warning("Material '{}' has no colour property '{}'", name, property);
    return Color::Clear();
}

Color Material::DrawColor() const {
    // One colour is picked, not a product of both: a white tintColor on an Additive material draws
    // white even when color is red.
    return shader == ShaderKind::TransparentUnlit || shader == ShaderKind::Additive ? tintColor
                                                                                    : color;
}

}  // namespace duel
