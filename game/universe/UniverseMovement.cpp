/*
 * Steps the object against its forward direction, read afresh each frame, so turning it bends the
 * path; a negative speed moves it forwards.
 */
#include "game/universe/UniverseMovement.h"

#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace duel {

void UniverseMovement::Start() {
    universe = Ref<Universe>(gameObject().GetComponent<Universe>());
}

void UniverseMovement::Update() {
    Transform& t = transform();
    t.SetPosition(t.position() - t.forward() * speed * world().time().deltaTime());
}

}  // namespace duel
