#pragma once
// The decoration components as data names them: Universe (with its ObjectType
// records), UniverseModifier, UniverseMovement, Rotate (the class Rotator), BoolObserver,
// LightBulbToggle, MoveCamera, Controls, Light, Level_Up_FX and OpenSceneManager.
// Fields and methods go by their member names.

#include "platform/assets/TypeRegistry.h"

namespace duel {

void RegisterUniverseTypes(TypeRegistry& registry);

}  // namespace duel
