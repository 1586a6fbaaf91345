#pragma once
// PrimitiveShape: the shapes meshes are made of. Each is centred on its origin;
// `size` (metres, in the primitive's own axes) gives its dimensions:
//   Box       edges size.x, size.y, size.z
//   Sphere    an ellipsoid with diameters size (a sphere when they are equal)
//   Cylinder  along y: height size.y, cross-section diameters size.x and size.z
//   Capsule   along y: radius r = max(size.x, size.z) / 2, total height (caps
//             included) max(size.y, 2r)

#include <glm/vec3.hpp>

namespace duel {

enum class PrimitiveShape { Box, Sphere, Cylinder, Capsule };

// Half the primitive's extent on each of its own axes.
glm::vec3 PrimitiveHalfExtents(PrimitiveShape shape, const glm::vec3& size);

}  // namespace duel
