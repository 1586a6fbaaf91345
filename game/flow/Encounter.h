#pragma once
// Encounter: one opponent encounter of a backdrop scene, a stop on the player's walk.
// Plain record, filled by scene data and held by the EncounterController.

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace duel {

struct Encounter {
    // The main enemy's spawn point; a SplinePath on it is the enemy's own walk in.
    Ref<GameObject> enemyPoint;
    // Spawn points of this encounter's extra enemies, by pool position.
    std::vector<Ref<GameObject>> otherEnemyPoints;
};

}  // namespace duel
