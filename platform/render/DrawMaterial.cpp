/*
 * Copies a material's drawing parameters by value, taking the colour from DrawColor().
 */
#include "platform/render/DrawMaterial.h"

#include "platform/graphics/Material.h"

namespace duel {

DrawMaterial DrawMaterial::From(const Material& material) {
    return {material.shader, material.DrawColor(), material.shadowColor, material.rampSmooth};
}

}  // namespace duel
