/*
 * Scales the turn by frame time, so the rate stays the same at any frame rate.
 */
#include "game/universe/Rotator.h"

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"

namespace duel {

void Rotator::Update() {
    transform().Rotate(Euler(eulerAngles * speed * world().time().deltaTime()));
}

}  // namespace duel
