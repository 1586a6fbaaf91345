#pragma once
// MeshPrimitive: one shape of a mesh, placed relative to the mesh's origin, or to
// a bone when the mesh is drawn by a SkinnedMeshRenderer.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <string>

#include "platform/graphics/PrimitiveShape.h"

namespace duel {

struct MeshPrimitive {
    PrimitiveShape shape = PrimitiveShape::Box;
    glm::vec3 position{0.0f};  // metres, in the parent's space
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 size{1.0f};  // see PrimitiveShape
    // The bone this shape follows (by transform name), for skinned renderers; empty
    // follows the renderer's own object. Plain mesh renderers ignore it.
    std::string bone;
    // The renderer's material slot it is drawn with (see Renderer::sharedMaterialAt).
    int materialIndex = 0;
};

}  // namespace duel
