#pragma once
// Internal to the rigidbody module: what PhysicsService keeps per component in the
// simulation. The component holds its entry's index (slot_) and the service keeps
// it up to date when entries move; the pointers stay valid because every component
// leaves the service (OnDisable, or its destructor) before it dies.

#include "platform/rigidbody/PhysicsService.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

#include "platform/core/Object.h"

namespace duel {

// The component whose id key (Object::id().key()) is `key`, when it is still alive and a T.
template <class T>
T* ComponentFromKey(std::uint64_t key) {
    const ObjectId id{static_cast<std::uint32_t>(key & 0xffffffffu),
                      static_cast<std::uint32_t>(key >> 32)};
    return dynamic_cast<T*>(object_table::Resolve(id));
}

class Transform;

struct PhysicsService::BodyEntry {
    Rigidbody* component = nullptr;
    BodyHandle handle;
    // The transform's world pose as last pushed or written (exact bits: a difference
    // means code moved it).
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    int depth = 0;             // in the hierarchy: bodies are written parents first
    std::uint64_t serial = 0;  // order of arrival, ties between equal depths
    bool writeBack = false;    // a kinematic body moved through the Rigidbody this step
    bool asleep = false;       // asleep when its pose was last written
};

struct PhysicsService::ColliderEntry {
    Collider* component = nullptr;
    ColliderHandle handle;
    Rigidbody* body = nullptr;    // attached body (in the simulation), or null: static
    Transform* parent = nullptr;  // the object's parent when last placed
    // Static: the object's world pose. Part of a compound body on a child object: the
    // object's pose relative to the body. Same object as the body: unused.
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};  // the object's lossy scale when last placed
    int layer = 0;
};

}  // namespace duel
