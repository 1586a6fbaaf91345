#pragma once
// Everything one enemy's stats are computed from, as plain values.

#include <functional>

#include "game/flow/EnemyBalancingUpgrade.h"

namespace duel {

struct EnemyBalancingInput {
    int currentLevel = 1;              // N, counted from 1
    int dummyLevelCount = 0;           // D: the number of entries of the level rules' dummyLevels
    int levelsBetweenBossBattles = 0;  // L, from the level rules; below 0 counts as 0
    bool dummyLevel = false;           // the current level is a dummy level
    bool bossBattle = false;           // the stage being set up is a boss stage

    // The A/B switches the computation reads.
    bool adjustedBalancing = false;
    bool adjustedBalancingV2 = false;
    bool adjustedBalancingV3 = false;
    bool improvedBosses = true;

    EnemyBalancingUpgrade health;
    EnemyBalancingUpgrade power;

    // A uniform random number in [min, max], both ends included (the World's
    // Random::Range(float, float)). Called in the game's order: the split first,
    // then, only with AdjustedBalancingV3, the health draw and the power draw.
    // When empty every draw is the middle of its range.
    std::function<float(float min, float max)> randomRange;
};

}  // namespace duel
