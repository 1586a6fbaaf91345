#pragma once
// Particle: one live particle of a ParticleSystem, in the system's simulation
// space (its object's local space, or the world).

#include <glm/vec3.hpp>

namespace duel {

struct Particle {
    glm::vec3 position{0.0f};  // metres
    glm::vec3 velocity{0.0f};  // metres per second
    float age = 0.0f;          // seconds since it was emitted
    float lifetime = 1.0f;     // seconds it lives in all (> 0)
    float size = 0.1f;         // diameter at birth, metres
};

}  // namespace duel
