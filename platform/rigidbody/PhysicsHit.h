#pragma once
// One hit of a PhysicsService ray or sphere cast. The pointers are valid until the
// components die (the end of the frame at the earliest); hold them with Ref<T> across
// frames.

#include <glm/vec3.hpp>

namespace duel {

class Collider;
class Rigidbody;
class Transform;

struct PhysicsHit {
    Collider* collider = nullptr;    // never null in a returned hit
    Rigidbody* rigidbody = nullptr;  // the collider's attached rigidbody, or null
    glm::vec3 point{0.0f};           // world point on the collider's surface
    glm::vec3 normal{0.0f};          // unit surface normal, facing the cast's origin
    float distance = 0.0f;           // along the cast, from its origin

    // The rigidbody's transform when there is one, else the collider's.
    Transform& transform() const;
};

}  // namespace duel
