/*
 * Passes a spawn on to whatever calls are wired to it.
 */
#include "game/targets/PoolSpawnHandler.h"

namespace duel {

void PoolSpawnHandler::Spawned() {
    onSpawned.Invoke();
}

}  // namespace duel
