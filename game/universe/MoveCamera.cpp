/*
 * Advances the object along its current forward direction, so turning it bends the path.
 */
#include "game/universe/MoveCamera.h"

#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace duel {

void MoveCamera::Update() {
    Transform& t = transform();
    t.SetPosition(t.position() + t.forward() * (kSpeed * world().time().deltaTime()));
}

}  // namespace duel
