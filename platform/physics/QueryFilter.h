#pragma once
// Which colliders a ray cast, sphere cast or overlap query sees.

#include "platform/physics/PhysicsLayers.h"

#include <cstdint>

namespace duel {

struct QueryFilter {
    // Bit i set: colliders on layer i are seen. The default skips only "Ignore Raycast".
    std::uint32_t layerMask = PhysicsLayers::kDefaultRaycastLayers;
    bool hitTriggers = true;  // as in the engine the game was written for, queries see triggers
};

}  // namespace duel
