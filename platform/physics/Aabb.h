#pragma once
// An axis-aligned box in world space.

#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace duel {

struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Extents() const { return (max - min) * 0.5f; }
    bool Contains(glm::vec3 p) const {
        return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y &&
               p.z <= max.z;
    }
    // The point of the box nearest to p (p itself when inside).
    glm::vec3 ClosestPoint(glm::vec3 p) const { return glm::clamp(p, min, max); }
};

}  // namespace duel
