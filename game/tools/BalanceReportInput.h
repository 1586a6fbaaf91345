#pragma once
// What the balance report is built from: the level range, the level rules' numbers,
// the balancing switches of one cohort, and the two upgrades' curves.

#include <string>
#include <vector>

#include "game/flow/EnemyBalancingUpgrade.h"

namespace duel {

struct BalanceReportInput {
    int fromLevel = 1;  // first level N reported (inclusive)
    int toLevel = 100;  // last level N reported (inclusive); below fromLevel: no rows

    std::vector<int> dummyLevels;      // the level rules' dummyLevels: D is their count
    int levelsBetweenBossBattles = 3;  // L

    // The cohort's balancing switches (ABTestManager's, after the cohort applied).
    std::string cohort;  // for the report's header only
    bool adjustedBalancing = false;
    bool adjustedBalancingV2 = false;
    bool adjustedBalancingV3 = false;
    bool improvedBosses = true;

    // The upgrades the enemies are balanced along. `power` is the one the game uses
    // under the cohort (the replacement power upgrade under the adjusted
    // balancings). `currentLevel` of each is the player's level, which only the
    // mirror balancing (AdjustedBalancingV3) reads. Both curves must be set.
    EnemyBalancingUpgrade health;
    EnemyBalancingUpgrade power;

    // The mirror balancing's player levels: false, the upgrades' `currentLevel`
    // (the player as saved) at every level; true, level N of both upgrades at
    // level N, the yardstick of the report's player columns.
    bool playerLevelsFollowTheLevel = false;
};

}  // namespace duel
