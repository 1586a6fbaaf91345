#pragma once
// The encounters' pure rules: the boss's health stages from the stops ahead, the
// largest encounter and the pace of several enemies fighting together.

#include <vector>

#include "game/flow/Encounter.h"

namespace duel {

// The most health stages a fleeing boss gets.
inline constexpr int kMaxBossHealthStages = 3;

// A boss with `stopsAhead` triggers still ahead on its path: one health stage per stop
// plus the last, at most kMaxBossHealthStages.
int BossHealthStages(int stopsAhead);

// The largest number of enemies (main plus extras) any encounter needs; 0 without encounters.
int MaxPotentialEnemies(const std::vector<Encounter>& encounters);

struct EncounterEnemyPace {
    float shotWaitTimeMultiplier = 1.0f;
    float damageMultiplier = 1.0f;
};

// `enemyCount` enemies alive together fire about as often and hit as hard as one:
// each waits enemyCount times as long (1 below 2 enemies) and deals 1 / enemyCount.
// Requires enemyCount >= 1.
EncounterEnemyPace MultipleEnemyPace(int enemyCount);

}  // namespace duel
