#pragma once
// WorldPrimitive: one shape of a renderer, placed in the world, ready to draw.
// The render module draws `shape` of `size` (see PrimitiveShape) through `matrix`.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/graphics/Bounds.h"
#include "platform/graphics/MeshPrimitive.h"
#include "platform/graphics/PrimitiveShape.h"

namespace duel {

struct WorldPrimitive {
    PrimitiveShape shape = PrimitiveShape::Box;
    glm::mat4 matrix{
        1.0f};  // the primitive's own axes to world (scale of the parents included, not `size`)
    glm::vec3 size{1.0f};
    int materialIndex = 0;
};

// `primitive` placed under a parent whose local-to-world matrix is `parentToWorld`.
WorldPrimitive PlacePrimitive(const MeshPrimitive& primitive, const glm::mat4& parentToWorld);

// The world box around the placed shape.
Bounds WorldBounds(const WorldPrimitive& primitive);

}  // namespace duel
