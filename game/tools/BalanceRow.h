#pragma once
// One row of the balance report: one level, one stage kind, the inputs of the enemy
// balancing and its results at the middle and both ends of the random split.

#include <array>

#include "game/tools/BalanceSplitOutcome.h"

namespace duel {

enum class BalanceStage { Regular, Boss };

struct BalanceRow {
    int level = 1;  // N
    BalanceStage stage = BalanceStage::Regular;
    bool dummyLevel = false;  // N is one of the dummy levels
    int D = 0;                // the number of dummy levels
    int L = 0;                // levels between boss battles
    int l = 0;                // N - D + 1
    float growth = 0.0f;      // g, added unless the mirror balancing is on
    float bossFactor = 0.0f;  // f on a boss stage, 0 on a regular one
    float budget = 0.0f;      // B (computed but unused by the mirror balancing)
    // [0]: s = -0.1 (r = -1), [1]: s = 0 (r = 0), [2]: s = +0.1 (r = +1).
    std::array<BalanceSplitOutcome, 3> outcomes{};
    // The player's health and power upgrade values at upgrade level N: where a
    // player who has bought one level of each per level stands.
    float playerHealth = 0.0f;
    float playerPower = 0.0f;

    const BalanceSplitOutcome& middle() const { return outcomes[1]; }
};

}  // namespace duel
