#pragma once
// What a PhysicsWorld is created with. Each can be changed later through the world's
// setters (see PhysicsWorld.h); the game sets them from its data at start-up.

#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/SleepSettings.h"

#include <glm/vec3.hpp>

#include <limits>

namespace duel {

struct PhysicsWorldSettings {
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};  // metres per second squared
    int solverIterations = 10;              // constraint solver passes per step (1..255)
    float friction = 0.6f;  // of every collider (there are no surface materials yet), >= 0
    SleepSettings sleep{};
    // Height (world y, metres) below which a dynamic body's centre of mass counts as
    // fallen off the world: it is stopped and put to sleep (see PhysicsWorld.h, "Fall
    // floor"). Minus infinity: no floor.
    float fallFloor = -std::numeric_limits<float>::infinity();
    PhysicsLayers layers;
};

}  // namespace duel
