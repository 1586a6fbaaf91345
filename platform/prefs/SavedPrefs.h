#pragma once
// SavedPrefs: the World's save store, for components that keep their own entries in
// it (the level controller's stored indexes). The program that owns the store sets
// it; without one, a component falls back to a store of its own in memory.

#include "platform/core/WorldService.h"

namespace duel {

class PrefsStore;

class SavedPrefs : public WorldService {
  public:
    explicit SavedPrefs(World& /*world*/) {}
    PrefsStore* store = nullptr;  // owned by the program; outlives the World
};

}  // namespace duel
