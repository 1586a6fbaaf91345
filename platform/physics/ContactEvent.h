#pragma once
// A trigger or collision notification produced by PhysicsWorld::Step. Each touch gives
// one event to each side: `self` receives it, `other` is what it touched.

#include "platform/physics/PhysicsHandle.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace duel {

struct ContactEvent {
    enum class Kind {
        TriggerEnter,    // a trigger and another collider started to overlap
        TriggerExit,     // they stopped overlapping, or one side was disabled or destroyed
        CollisionEnter,  // two solid colliders started to touch
    };
    struct Side {
        ColliderHandle collider;  // may be stale already for a TriggerExit caused by a destroy
        BodyHandle body;          // null for a static collider
        std::uint64_t colliderUserValue = 0;
        std::uint64_t bodyUserValue = 0;
    };

    Kind kind = Kind::TriggerEnter;
    Side self;
    Side other;
    // CollisionEnter only: the other body's velocity minus the receiver's, at the start of
    // the step (static sides count as still).
    glm::vec3 relativeVelocity{0.0f};
    // CollisionEnter only: the range of PhysicsWorld::Contacts() holding its points.
    std::uint32_t firstContact = 0;
    std::uint32_t contactCount = 0;
};

}  // namespace duel
