/*
 * Checks the parent's collider each frame and, once it is disabled, starts the spawner before
 * giving the object back to the pool.
 */
#include "game/combat/NeedleShotFragmentController.h"

#include "game/combat/NeedleShotFragmentSpawner.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/pool/ObjectPool.h"
#include "platform/rigidbody/Collider.h"

namespace duel {

void NeedleShotFragmentController::Start() {
    spawner = gameObject().GetComponent<NeedleShotFragmentSpawner>();
}

void NeedleShotFragmentController::Update() {
    Transform* parent = transform().parent();
    if (!parent) return;
    const Collider* collider = parent->gameObject().GetComponent<Collider>();
    // A parent without a Collider component keeps its fragment; only a present, disabled one ends
    // it.
    if (!collider || collider->enabled()) return;
    if (NeedleShotFragmentSpawner* s = spawner.Get()) s->Spawn();
    world().Get<ObjectPool>().Despawn(&gameObject());
}

}  // namespace duel
