#pragma once
// What a PhysicsWorld is created with. Fixed for the world's life except gravity and sleep.

#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/SleepSettings.h"

#include <glm/vec3.hpp>

namespace duel {

struct PhysicsWorldSettings {
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    int solverIterations = 10;  // constraint solver passes per step (1..255)
    float friction = 0.6f;      // of every collider (there are no surface materials yet)
    SleepSettings sleep{};
    PhysicsLayers layers;
};

}  // namespace duel
