#pragma once
// Material: how a surface is drawn. A plain record: data assets are Materials
// loaded from assets/ (read-only, owned by the asset database); renderers make
// per-instance copies when game code asks to change one (Renderer::material()).
//
// Properties are also reachable by the names the game's code uses:
//   "_Color"       color        main colour (Toon, Unlit, Dummy)
//   "_SColor"      shadowColor  the toon shade colour
//   "_RampSmooth"  rampSmooth   the toon ramp's smoothness, 0..1
//   "_TintColor"   tintColor    colour of transparent and additive kinds (lines,
//                               particles); its alpha is the opacity
// SetFloat/SetColor with any other name store the value in `floats`/`colors`
// (created on first write), so effects can carry extra parameters. Float and
// colour names are separate: SetFloat("_Color", x) does not touch `color`.
//
// Materials made by a renderer's copy-on-write are held by shared_ptr (hence
// enable_shared_from_this): a renderer handed another renderer's instance keeps
// it alive. A Material made on the stack or as a member is never shared that way;
// whoever hands one to a renderer keeps it alive for as long as it is used.

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/MaterialColor.h"
#include "platform/graphics/MaterialFloat.h"
#include "platform/graphics/ShaderKind.h"
#include "platform/math/Color.h"

namespace duel {

struct Material : std::enable_shared_from_this<Material> {
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kShadowColor = "_SColor";
    static constexpr std::string_view kRampSmooth = "_RampSmooth";
    static constexpr std::string_view kTintColor = "_TintColor";

    std::string name;
    ShaderKind shader = ShaderKind::Toon;
    Color color = Color::White();
    Color shadowColor{0.2f, 0.2f, 0.2f, 1.0f};
    float rampSmooth = 0.1f;
    Color tintColor = Color::White();
    // The main texture's placement, in texture units (scrolling effects move the offset).
    glm::vec2 mainTextureOffset{0.0f, 0.0f};
    glm::vec2 mainTextureScale{1.0f, 1.0f};
    std::vector<MaterialFloat> floats;
    std::vector<MaterialColor> colors;

    Material() = default;
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    // True for the built-in names and for names written before.
    bool HasFloat(std::string_view property) const;
    bool HasColor(std::string_view property) const;

    void SetFloat(std::string_view property, float value);
    void SetColor(std::string_view property, const Color& value);
    // A property never written reads as 0 / Color::Clear() and logs a warning
    // naming the material and the property (a misspelt name is a bug to see).
    float GetFloat(std::string_view property) const;
    Color GetColor(std::string_view property) const;

    // The colour the surface is drawn with before lighting: `tintColor` for the
    // transparent and additive kinds, `color` for the others.
    Color DrawColor() const;
};

}  // namespace duel
