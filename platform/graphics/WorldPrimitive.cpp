/*
 * Places a renderer's shape in the world and boxes it, keeping size apart from the matrix.
 */
#include "platform/graphics/WorldPrimitive.h"

#include <glm/gtc/matrix_transform.hpp>

namespace duel {

WorldPrimitive PlacePrimitive(const MeshPrimitive& primitive, const glm::mat4& parentToWorld) {
    // The rotation applies first, then the translation, so the shape turns about its own centre.
    const glm::mat4 local =
        glm::translate(glm::mat4(1.0f), primitive.position) * glm::mat4_cast(primitive.rotation);
    return WorldPrimitive{primitive.shape, parentToWorld * local, primitive.size,
                          primitive.materialIndex};
}

Bounds WorldBounds(const WorldPrimitive& primitive) {
    return TransformBounds(
        primitive.matrix,
        Bounds{glm::vec3(0.0f), PrimitiveHalfExtents(primitive.shape, primitive.size)});
}

}  // namespace duel
