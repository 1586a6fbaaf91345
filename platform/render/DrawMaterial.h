#pragma once
// DrawMaterial: the material parameters one draw item is shaded with (see
// ShaderKind for what each kind does with them).

#include "platform/graphics/ShaderKind.h"
#include "platform/math/Color.h"

namespace duel {

struct Material;

struct DrawMaterial {
    ShaderKind shader = ShaderKind::Toon;
    // The colour before lighting: the main colour, or the tint of the transparent
    // and additive kinds (its alpha is their opacity).
    Color color = Color::White();
    Color shadowColor{0.2f, 0.2f, 0.2f, 1.0f};  // Toon: the colour of the shaded side
    float rampSmooth = 0.1f;                    // Toon: 0 a hard edge, 1 a full gradient

    static DrawMaterial Toon(const Color& color, const Color& shadow, float rampSmooth = 0.1f) {
        return {ShaderKind::Toon, color, shadow, rampSmooth};
    }
    static DrawMaterial Unlit(const Color& color) {
        return {ShaderKind::Unlit, color, color, 0.0f};
    }
    // A data model material's drawing parameters (the draw colour, shade and ramp).
    static DrawMaterial From(const Material& material);

    // Drawn after the opaque items, blended.
    bool blended() const {
        return shader == ShaderKind::TransparentUnlit || shader == ShaderKind::Additive;
    }
};

}  // namespace duel
