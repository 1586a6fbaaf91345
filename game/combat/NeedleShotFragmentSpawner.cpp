/*
 * Asks the world's ObjectPool for one copy of the template at the component's current pose,
 * keeping no reference to it.
 */
#include "game/combat/NeedleShotFragmentSpawner.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/pool/ObjectPool.h"

namespace duel {

void NeedleShotFragmentSpawner::Spawn() {
    if (!spawnTemplate) return;
    world().Get<ObjectPool>().Spawn(spawnTemplate, transform().position(), transform().rotation());
}

}  // namespace duel
