#pragma once
// One hit of a ray cast or sphere cast.

#include "platform/physics/PhysicsHandle.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace duel {

struct RaycastHit {
    float distance = 0.0f;   // along the cast direction, from the origin
    glm::vec3 point{0.0f};   // on the collider's surface
    glm::vec3 normal{0.0f};  // unit surface normal at the point, facing the cast's origin
    ColliderHandle collider;
    BodyHandle body;  // null for a static collider
    std::uint64_t colliderUserValue = 0;
    std::uint64_t bodyUserValue = 0;
};

}  // namespace duel
