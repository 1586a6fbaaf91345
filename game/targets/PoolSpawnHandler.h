#pragma once
// PoolSpawnHandler: runs the wired `onSpawned` calls each time the pool hands its object
// out (debris put back together with DestroyedChunksController.Init, for instance).
// Spawned() is also callable from data.

#include "platform/core/Component.h"
#include "platform/events/EditorEvent.h"
#include "platform/pool/IPoolable.h"

namespace duel {

class PoolSpawnHandler : public Component, public IPoolable {
  public:
    EditorEvent onSpawned;

    void Spawned();
    void OnSpawn() override { Spawned(); }
};

}  // namespace duel
