#pragma once
// One point of a solid contact, as seen by the side receiving the event.

#include <glm/vec3.hpp>

namespace duel {

struct ContactPoint {
    glm::vec3 point{0.0f};    // world position, midway between the two surfaces
    glm::vec3 normal{0.0f};   // unit, from the other collider towards the receiver
    float separation = 0.0f;  // distance between the surfaces; negative when they overlap
};

}  // namespace duel
