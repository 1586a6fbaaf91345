#pragma once
// The plain record a collider is made from. A collider created with a body moves with
// it; without a body it is static and sits at `position`/`rotation`.
// PhysicsWorld::CreateCollider validates it: sizes that are not positive and finite
// become the smallest allowed and a layer outside 0..31 becomes 0, each with a warning.

#include "platform/physics/ColliderGeometry.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace duel {

struct ColliderSettings {
    ColliderGeometry geometry;
    // Static colliders only: the owner's world pose (the geometry's centre is relative to it).
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool isTrigger = false;  // reports enter/exit, never pushes or is pushed
    bool enabled = true;     // a disabled collider touches nothing and no query sees it
    int layer = 0;           // 0..31, see PhysicsLayers
    std::uint64_t userValue = 0;
};

}  // namespace duel
