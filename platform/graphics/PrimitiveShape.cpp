/*
 * Halves the absolute size on each axis; a capsule of size (1, 1, 3) gives (1.5, 1.5, 1.5).
 */
#include "platform/graphics/PrimitiveShape.h"

#include <glm/common.hpp>

#include <algorithm>

namespace duel {

glm::vec3 PrimitiveHalfExtents(PrimitiveShape shape, const glm::vec3& size) {
    const glm::vec3 half = glm::abs(size) * 0.5f;
    if (shape != PrimitiveShape::Capsule) return half;
    const float r = std::max(half.x, half.z);
    return {r, std::max(half.y, r), r};
}

}  // namespace duel
