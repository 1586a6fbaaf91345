#pragma once
// The plain record a physics body is made from. Defaults are those of a fresh body
// in the engine the game was written for; PhysicsWorld::CreateBody validates them
// (a mass that is not positive and finite becomes the smallest allowed, negative
// drags become 0, a maximum angular velocity that is not positive becomes the
// default, each with a warning).

#include "platform/physics/RigidbodyConstraints.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>

namespace duel {

struct BodySettings {
    // The body's origin in world space (its colliders' centres are relative to it).
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 velocity{0.0f};         // world units per second
    glm::vec3 angularVelocity{0.0f};  // radians per second, world axes

    float mass = 1.0f;  // kilograms; the centre of mass and inertia come from the solid colliders
    bool isKinematic = false;  // moved only by SetPosition/MovePosition; pushes dynamic bodies
    bool useGravity = true;
    float drag = 0.0f;  // per second: each step v *= 1 / (1 + drag * dt)
    float angularDrag = 0.05f;
    // Radians per second: the body never turns faster (checked as each step starts, after
    // the impulses given since the last one, and again as it ends). Infinity: no cap.
    float maxAngularVelocity = std::numeric_limits<float>::infinity();
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    bool detectCollisions = true;  // false: the body touches nothing but still moves
    // false: contacts are detected and reported but never push either side (for
    // projectiles that only report what they touch).
    bool contactResponse = true;
    // A kinematic body moved by MovePosition: its trigger colliders also touch whatever
    // they pass through between two steps, not only what they overlap where each step
    // leaves them, so a fast projectile cannot skip over a thin body.
    bool sweepTriggers = false;

    std::uint64_t userValue = 0;  // the owner's id, handed back in hits and contact events
};

}  // namespace duel
