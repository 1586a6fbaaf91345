#pragma once
// What OnCollisionEnter receives: the other side of a new solid touch, seen from the
// receiving collider.
//
// Lifetime: the record and its contact list are valid only during the call; copy
// what must be kept (hold components through Ref<T>).

#include "platform/physics/ContactPoint.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <span>

namespace duel {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct Collision {
    Collider* collider = nullptr;      // the other collider (never null in a delivered record)
    Rigidbody* rigidbody = nullptr;    // its attached rigidbody, null for a static collider
    Collider* thisCollider = nullptr;  // the receiving side's collider
    // The other body's velocity minus the receiver's at the start of the step (static
    // sides count as still).
    glm::vec3 relativeVelocity{0.0f};
    // World points midway between the surfaces; normals unit, from the other collider
    // towards the receiver.
    std::span<const ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const {
        return contacts[static_cast<std::size_t>(index)];
    }
    // The other side's object: its rigidbody's when it has one, else its collider's.
    GameObject& gameObject() const;
    Transform& transform() const;
};

}  // namespace duel
