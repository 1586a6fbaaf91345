#pragma once
// Ray: a half-line from an origin along a unit direction (world space).

#include <glm/vec3.hpp>

namespace duel {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length when made by the camera

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace duel
