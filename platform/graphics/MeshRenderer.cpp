/*
 * Places the shared mesh by the object's matrix, read again on each call, so moving the object or
 * swapping the mesh needs no refresh.
 */
#include "platform/graphics/MeshRenderer.h"

#include "platform/core/Transform.h"

namespace duel {

int MeshRenderer::AppendWorldPrimitives(std::vector<WorldPrimitive>& out) const {
    if (!sharedMesh) return 0;
    const glm::mat4 toWorld = transform().localToWorldMatrix();
    for (const MeshPrimitive& p : sharedMesh->primitives) out.push_back(PlacePrimitive(p, toWorld));
    return static_cast<int>(sharedMesh->primitives.size());
}

Bounds MeshRenderer::bounds() const {
    if (!sharedMesh || sharedMesh->primitives.empty())
        return Bounds{transform().position(), glm::vec3(0.0f)};
    // Transforms the mesh's box, not its shapes, so a rotated object can get looser bounds.
    return TransformBounds(transform().localToWorldMatrix(), sharedMesh->LocalBounds());
}

}  // namespace duel
