#pragma once
// The enemy balancing laid out level by level, for the designers' balance tool
// (`duel balance`): pure, data in and rows out.
//
// For each level N in [fromLevel, toLevel] there are two rows, a regular stage
// then a boss stage, each computed by the game's own BalanceEnemy with the random
// parts fixed at the middle and both ends of their ranges: the split s at -0.1,
// 0 and +0.1 (the mirror draws r at -1, 0 and +1 alongside). The game draws s
// uniformly, so every enemy of a level lies between the two ends.

#include <array>
#include <vector>

#include "game/tools/BalanceReportInput.h"
#include "game/tools/BalanceRow.h"

namespace duel {

// The fixed splits and mirror draws of a row's three outcomes, low to high.
inline constexpr std::array<float, 3> kBalanceSplits{-0.1f, 0.0f, 0.1f};
inline constexpr std::array<float, 3> kBalanceMirrorDraws{-1.0f, 0.0f, 1.0f};

std::vector<BalanceRow> BuildBalanceReport(const BalanceReportInput& input);

// The name of a stage kind in the report: "regular" or "boss".
const char* BalanceStageName(BalanceStage stage);

}  // namespace duel
