#pragma once
// The balance report as text: CSV (one line per row, a header line first) and JSON
// (the settings it was built from, then the rows). Numbers are written in their
// shortest exact form ("0.05", "110", "12.5").
//
// CSV columns: level, stage ("regular"/"boss"), dummy (0/1), D, L, l, growth,
// boss_factor, budget; then for each of low (s = -0.1, r = -1), mid (s = 0,
// r = 0) and high (s = +0.1, r = +1): <p>_s, <p>_r, <p>_health_budget,
// <p>_power_budget, <p>_health_level, <p>_power_level, <p>_health_at_level,
// <p>_power_at_level, <p>_health, <p>_power; last player_health, player_power.

#include <string>
#include <vector>

#include "game/tools/BalanceReportInput.h"
#include "game/tools/BalanceRow.h"

namespace duel {

std::string BalanceCsv(const std::vector<BalanceRow>& rows);

// {"cohort", "fromLevel", "toLevel", "dummyLevels", "levelsBetweenBossBattles",
//  "playerLevels" ("saved" or "level": what the mirror balancing read),
//  "switches": {"AdjustedBalancing", "AdjustedBalancingV2", "AdjustedBalancingV3",
//  "ImprovedBosses"}, "rows": [{"level", "stage", "dummyLevel", "D", "L", "l", "growth",
//  "bossFactor", "budget",
//            "player": {"health", "power"},
//            "outcomes": [{"s", "r", "healthBudget", "powerBudget", "healthLevel", "powerLevel",
//                          "healthAtLevel", "powerAtLevel", "health", "power"} x 3]}]}
// Pretty-printed with two spaces, ending in a newline.
std::string BalanceJson(const BalanceReportInput& input, const std::vector<BalanceRow>& rows);

}  // namespace duel
