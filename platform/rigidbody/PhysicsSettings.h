#pragma once
// The physics world's settings as data (the asset assets/data/physics/world.json, type
// "PhysicsSettings", with "sleep" a "SleepSettings" record):
//
//   {"type": "PhysicsSettings", "gravity": [0, -9.81, 0], "solverIterations": 10,
//    "friction": 0.6, "fallFloor": -50,
//    "sleep": {"enabled": true, "linearSpeed": 0.15, "angularSpeed": 1, "time": 0.5,
//              "driveTargetTolerance": 0.05}}
//
// A field left out keeps the world's default (PhysicsWorldSettings). What each does,
// and its units: PhysicsWorldSettings.h and SleepSettings.h. PhysicsService::ApplySettings
// checks and applies it.

#include "platform/physics/PhysicsWorldSettings.h"
#include "platform/physics/SleepSettings.h"

#include <glm/vec3.hpp>

namespace duel {

struct PhysicsSettings {
    glm::vec3 gravity = PhysicsWorldSettings{}.gravity;
    int solverIterations = PhysicsWorldSettings{}.solverIterations;
    float friction = PhysicsWorldSettings{}.friction;
    SleepSettings sleep = PhysicsWorldSettings{}.sleep;
    float fallFloor = PhysicsWorldSettings{}.fallFloor;  // minus infinity: none
};

}  // namespace duel
